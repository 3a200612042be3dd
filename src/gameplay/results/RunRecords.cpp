/*
 * Rates a run from its judgements and merges a finished run into the saved records. The two Store
 * functions pick a win or a loss routine, which compares the run with what Persistence holds,
 * updates it, and names the kind of improvement for the end screen. Old values are read before
 * they are overwritten, since the result depends on them. The save comes last, so it includes the
 * new records.
 */
#include "gameplay/results/RunRecords.h"

#include <algorithm>

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"

namespace twofold::RunRecords {
namespace {

using namespace Persistence;

// A hundred exact hits add 0.01, one point of a percentage.
constexpr float BONUS_PER_EXACT_HIT = 0.0001f;

EndLevelType StoreWorldWin(int world, const RunResult& run) {
    // Must be read before the next line sets the completion to 1, or no win would count as the
    // first. Only a run at exactly normal speed qualifies.
    const bool firstWin = run.multiplier == 1 && GetPercentCompletion(world) < 1;
    SetPercentCompletion(world, 1);
    if (run.accuracy > GetBestPercentAccuracy(world)) SetBestPercentAccuracy(world, run.accuracy);
    if (run.allPurePerfect) SetIsHighestPossibleAcc(world, true);
    if (firstWin) return EndLevelType::FirstWin;

    // Equalling the best speed is no record: with a best of 1.2, another win at 1.2 gives None.
    if (!GCS::speedTrialMode || run.multiplier < 1 || run.multiplier <= GetBestSpeedMultiplier(world)) {
        return EndLevelType::None;
    }
    // Asked before and after the new speed is stored, so only the run that completes the trial
    // reports it.
    const bool trialWasComplete = IsSpeedTrialComplete(world);
    SetBestSpeedMultiplier(world, run.multiplier);
    return IsSpeedTrialComplete(world) && !trialWasComplete ? EndLevelType::FirstWinSpeedTrial
                                                            : EndLevelType::NewBestMult;
}

EndLevelType StoreWorldLoss(int world, const RunResult& run) {
    // Equal progress is no new best and leaves the count of attempts as it is.
    if (run.completion <= GetPercentCompletion(world)) return EndLevelType::None;
    // Read before the reset below wipes the count.
    const bool longAwaited = GetWorldAttemptsWithoutNewBest(world) > GCNS::newBestAfterLongTimeValue;
    SetWorldAttemptsWithoutNewBest(world, 0);
    SetPercentCompletion(world, run.completion);
    return longAwaited ? EndLevelType::NewBestAfterLongTime : EndLevelType::NewBest;
}

EndLevelType StoreCustomWin(std::string_view hash, const RunResult& run) {
    const bool firstWin = run.multiplier == 1 && GetCustomWorldCompletion(hash) < 1;
    SetCustomWorldCompletion(hash, 1);
    if (run.accuracy > GetCustomWorldAccuracy(hash)) SetCustomWorldAccuracy(hash, run.accuracy);
    const int fewestDeaths = GetCustomWorldMinDeaths(hash);
    // A count of -1 means that none is stored yet, so the first win stores its own whatever it is.
    if (fewestDeaths == -1 || run.checkpointsUsed < fewestDeaths) SetCustomWorldMinDeaths(hash, run.checkpointsUsed);
    if (firstWin) return EndLevelType::FirstWin;

    if (!GCS::speedTrialMode || run.multiplier <= GetCustomWorldSpeedTrial(hash)) return EndLevelType::None;
    SetCustomWorldSpeedTrial(hash, run.multiplier);
    return EndLevelType::FirstWinSpeedTrial;
}

EndLevelType StoreCustomLoss(std::string_view hash, const RunResult& run) {
    if (run.completion <= GetCustomWorldCompletion(hash)) return EndLevelType::None;
    SetCustomWorldCompletion(hash, run.completion);
    return EndLevelType::NewBest;
}

}  // namespace

// Perfect, EarlyPerfect and LatePerfect count as good. Ten judgements with six Perfect, two
// EarlyPerfect and two misses give 0.8 + 0.0006 = 0.8006. An empty run rates 1, which also avoids
// dividing by zero.
float Accuracy(std::span<const HitMargin> judgements) {
    if (judgements.empty()) return 1;
    const auto count = [&](HitMargin margin) { return static_cast<float>(std::ranges::count(judgements, margin)); };
    const float exact = count(HitMargin::Perfect);
    const float good = exact + count(HitMargin::EarlyPerfect) + count(HitMargin::LatePerfect);
    return good / static_cast<float>(judgements.size()) + BONUS_PER_EXACT_HIT * exact;
}

EndLevelType StoreForWorld(int world, const RunResult& run) {
    const EndLevelType result = run.won ? StoreWorldWin(world, run) : StoreWorldLoss(world, run);
    // Not tied to the result, because a win can raise the accuracy and still return None.
    GiveAchievementsAndSave();
    return result;
}

EndLevelType StoreForCustomLevel(std::string_view hash, const RunResult& run) {
    // Runs below normal speed leave no trace in the records. Written as a negation, the test also
    // turns away a NaN.
    if (!(run.multiplier >= 1)) return EndLevelType::None;
    const EndLevelType result = run.won ? StoreCustomWin(hash, run) : StoreCustomLoss(hash, run);
    Save();
    return result;
}

}  // namespace twofold::RunRecords
