// How far the player has come, and the commands that erase or fill in that progress.
#include <algorithm>

#include "foundation/Diagnostics.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/Services.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/save/SaveKeys.h"

namespace twofold::Persistence {
namespace {

constexpr int MAIN_WORLDS = 6;
constexpr int LAST_MAIN_WORLD = MAIN_WORLDS - 1;
// With an aim of 1.3, a best of 1.295 still counts, since it lies above 1.29.
constexpr float TRIAL_AIM_TOLERANCE = 0.01f;

// Tests the worlds from index 0 up and stops at the first that fails; for 0 worlds the answer is
// true.
bool HoldsForFirst(int worlds, bool (&test)(int world)) {
    for (int world = 0; world < worlds; ++world) {
        if (!test(world)) return false;
    }
    return true;
}

void CompleteOnlyFirst(int worlds, bool includingSpeedTrials) {
    const SaveBatch batch;
    // Clears the later worlds as well, so that none of them keeps an earlier record.
    for (int world = 0; world < GCNS::numOfWorlds; ++world) ResetWorldProgress(world);
    for (int world = 0; world < worlds; ++world) CompleteWorld(world, includingSpeedTrials);
}

}  // namespace

int bonusWorldIndex() {
    return GCNS::worldIndex(GCNS::BONUS_WORLD);
}

bool IsWorldComplete(int world) {
    return GetPercentCompletion(world) >= 1;
}

bool IsWorldPerfect(int world) {
    // Accuracy can exceed 1, as the 1.1 that CompleteWorld stores, so this cannot be a test for
    // equality.
    return GetBestPercentAccuracy(world) >= 1;
}

float GetSpeedTrialAimForWorld(std::string_view worldKey) {
    return GCNS::worldData(worldKey).trialAim;
}

bool IsSpeedTrialComplete(int world) {
    return GetBestSpeedMultiplier(world) > GetSpeedTrialAimForWorld(GCNS::WorldKeyOfIndex(world)) - TRIAL_AIM_TOLERANCE;
}

bool hasBeatBonusLevel() {
    return IsWorldComplete(bonusWorldIndex());
}

int GetOverallProgressStage() {
    // Stages are tested from the highest down and the first match wins. Speed trials are not asked
    // for here: six perfect worlds and a beaten bonus level give 9 without them.
    if (hasBeatBonusLevel() && HoldsForFirst(MAIN_WORLDS, IsWorldPerfect)) {
        return HoldsForFirst(MAIN_WORLDS, GetIsHighestPossibleAcc) && GetIsHighestPossibleAcc(bonusWorldIndex()) ? 10
                                                                                                                 : 9;
    }
    if (HoldsForFirst(MAIN_WORLDS, IsSpeedTrialComplete)) return hasBeatBonusLevel() ? 8 : 7;
    // The sixth world alone is enough, even if an earlier one is incomplete, so this must precede
    // the test of the first five.
    if (IsWorldComplete(LAST_MAIN_WORLD)) return 5;
    if (HoldsForFirst(MAIN_WORLDS - 1, IsWorldComplete)) return 3;
    if (IsWorldComplete(0)) return 1;
    return GetSavedCurrentLevel() == FIRST_LEVEL ? -1 : 0;
}

bool ShouldShowSpeedTrials() {
    // Stage 4 is never returned, so in effect the trials show from stage 5 on.
    return GetOverallProgressStage() > 4;
}

void ResetWorldProgress(int world) {
    // SetIsHighestPossibleAcc saves by itself; without the batch the file would be written with
    // the world half reset.
    const SaveBatch batch;
    SetPercentCompletion(world, 0);
    SetBestSpeedMultiplier(world, 0);
    SetBestPercentAccuracy(world, 0);
    SetIsHighestPossibleAcc(world, false);
    SetWorldAttempts(world, 0);
    SetWorldAttemptsWithoutNewBest(world, 0);
    SetLevelTutorialProgress(world, 0);
}

void CompleteWorld(int world, bool includingSpeedTrials) {
    const SaveBatch batch;
    SetPercentCompletion(world, 1);
    SetBestSpeedMultiplier(world, 1);
    SetBestPercentAccuracy(world, 1.1f);
    SetIsHighestPossibleAcc(world, true);
    SetWorldAttempts(world, 1);
    SetWorldAttemptsWithoutNewBest(world, 0);
    SetLevelTutorialProgress(world, 99);
    // 2 passes IsSpeedTrialComplete for any aim up to 2.
    if (includingSpeedTrials) SetBestSpeedMultiplier(world, 2);
}

void CompleteFirst() {
    CompleteOnlyFirst(1, false);
}

void CompleteFirst5() {
    CompleteOnlyFirst(5, true);
}

void CompleteAllMainLevels() {
    CompleteOnlyFirst(MAIN_WORLDS, false);
}

void CompleteAllMainLevelsAndSpeedTrials() {
    CompleteOnlyFirst(MAIN_WORLDS, true);
}

void Complete100() {
    const SaveBatch batch;
    for (const std::string_view key : GCNS::allWorlds) CompleteWorld(GCNS::worldIndex(key), false);
    SetUnlockedXtra(true);
    SetUnlockedXC(true);
}

void UnlockXtra() {
    SetUnlockedXtra(true);
    Save();
}

void ClearData() {
    const SaveBatch batch;
    printe("cleared data");
    GCS::maxLevel = 0;
    PrefsJson::SetInt(keyMaxLevel, 0);
    // Replaced below; it gives a store without a current level that key in the place where earlier releases put it.
    PrefsJson::SetInt(keyCurrentLevel, 0);
    SetPassedMobileTutorial(false);
    // This setter saves, but the batch holds that back until everything is cleared.
    SetSavedCurrentLevel(FIRST_LEVEL);
    SetUnlockedXtra(false);
    SetUnlockedXC(false);
    SetUnlockedXH(false);
    SetAcceptedAgreement(false);
    // The colours are removed, not set to a default, so the save then holds none.
    PrefsJson::dict.Remove(keyColorRed);
    PrefsJson::dict.Remove(keyColorBlue);
    for (const std::string_view key : GCNS::allWorlds) ResetWorldProgress(GCNS::worldIndex(key));

    // These are variables of the running game, which changes to the dictionary do not reach.
    GCS::worldEntrance.clear();
    GCS::lastLevelPlayed = 0;
    GCS::checkpointNum = 0;
    if (Services::menu) Services::menu->ForgetProgress();
}

void ClearDataAll() {
    PrefsJson::dict = {};
    // Save puts the presets and the release stamp back in, so the dictionary is not empty when it
    // is written. With a calibration service present, its user presets survive.
    Save();
}

void GiveAchievementsAndSave() {
    // GiveAchievements has an empty body on this platform, so saving is all that remains.
    Save();
}

}  // namespace twofold::Persistence
