// The word for a judgement, shown beside the planet. These are pooled: showing one creates no object.
#pragma once

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"
#include "platform/tween/Tween.h"

namespace twofold {

class TextBlock;

// How the word moves and how long it lives. A subclass brings the text that draws it.
class HitText : public KRVBase {
public:
    // Leaves it hidden and free.
    void Init(HitMargin margin);
    // `angle` is the planet's distance from its target, in radians; the word leans by it.
    void Show(Vec3 position, float angle);

    // Free to be shown.
    bool dead = true;
    HitMargin hitMargin = HitMargin::Perfect;

    // The punch with which it appears.
    float startingSize = 1;
    float sizeUp = 0.25f;
    float duration = 0.3f;
    int vibrato = 5;
    float elasticity = 0.5f;

protected:
    static constexpr float FADE_DELAY_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.7f;

    void WriteWord(TextBlock& text) const;
    // Takes the width of the English word in the text's style, which the word may always have.
    void MeasureEnglish(const TextBlock& text, float worldUnitsPerTextUnit);

private:
    // The object that is moved, shown and hidden.
    virtual SceneObject& body() const = 0;
    virtual void Dress() = 0;
    // Makes the word opaque and returns the tween that fades it.
    virtual Tween Appear() = 0;
    // Sets the word within that many world units, if it can, and returns the scale that it needs to fit.
    virtual float FitWithin(float /*width*/) { return 1; }

    void OnUpdate() final;
    void StayOnScreen() const;
    void KillTweens() const;
    float AllowedWidth() const;

    Vec3 textPos_{0};
    float timer_ = 0;
    bool forceOnScreen_ = false;
    float minBorderDistance_ = 0;
    float englishWidth_ = 0;  // in world units
    Tween fade_;
    Tween punch_;
    Tween lean_;
};

}  // namespace twofold
