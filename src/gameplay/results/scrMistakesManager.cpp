/*
 * Keeps the list of judgements and the two fractions derived from it, and passes them to
 * RunRecords when the run ends. Each hit refreshes the fractions, and saving uses them as they
 * stand.
 */
#include "gameplay/results/scrMistakesManager.h"

#include <algorithm>

#include "gameplay/control/scrController.h"
#include "gameplay/results/RunRecords.h"
#include "levels/custom/CustomLevel.h"

namespace twofold {

void scrMistakesManager::AddHit(HitMargin margin) {
    hitMargins.push_back(margin);
    CalculatePercentAcc();
}

// Works from the whole list, not from a running sum, so it must be called again after hitMargins
// is changed directly.
void scrMistakesManager::CalculatePercentAcc() {
    percentAcc = RunRecords::Accuracy(hitMargins);
    percentComplete = scrController::percentComplete();
}

int scrMistakesManager::GetHits(HitMargin margin) const {
    return static_cast<int>(std::ranges::count(hitMargins, margin));
}

// A run without judgements passes, as 0 equals 0. One begun at a checkpoint never does, since it
// skipped part of the level.
bool scrMistakesManager::IsAllPurePerfect() const {
    return !controller().startedFromCheckpoint && GetHits(HitMargin::Perfect) == std::ssize(hitMargins);
}

EndLevelType scrMistakesManager::Save(int world, bool won, float multiplier) const {
    return RunRecords::StoreForWorld(world, {won, multiplier, percentAcc, percentComplete, IsAllPurePerfect()});
}

EndLevelType scrMistakesManager::SaveCustom(std::string_view hash, bool won, float multiplier) const {
    return RunRecords::StoreForCustomLevel(
        hash, {won, multiplier, percentAcc, percentComplete, IsAllPurePerfect(), customLevel().checkpointsUsed});
}

}  // namespace twofold
