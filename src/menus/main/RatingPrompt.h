// Asks for a rating in the store: after the first world, and then weekly. It never asks while there is no store page.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class RatingPrompt final : public KRVBase {
public:
    // Days since the start of 2020, by the local calendar.
    static int Today();

    bool shown() const { return ratingPromptCanvas->active(); }
    void PerformRatingCheck() const;
    void ShowRatingPrompt(bool show) const;
    void GoToReviewPage() const;

    Handle<SceneObject> ratingPromptCanvas;
};

}  // namespace twofold
