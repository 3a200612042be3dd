// Records the judgements of a run, rates it, and stores it when it beats the player's records.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"

namespace twofold {

class scrMistakesManager final : public KRVBase {
public:
    void AddHit(HitMargin margin);
    void CalculatePercentAcc();
    int GetHits(HitMargin margin) const;
    float GetTotalHits() const { return static_cast<float>(hitMargins.size()); }
    bool IsAllPurePerfect() const;

    EndLevelType Save(int world, bool won, float multiplier) const;
    EndLevelType SaveCustom(std::string_view hash, bool won, float multiplier) const;

    // Misses included.
    std::vector<HitMargin> hitMargins;
    // Fractions. Every exact hit adds a little to the accuracy, which can so exceed 1.
    float percentAcc = 0;
    float percentComplete = 0;
};

}  // namespace twofold
