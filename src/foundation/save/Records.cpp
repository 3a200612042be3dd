// The records of worlds and custom levels.
#include <fmt/format.h>

#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/save/SaveKeys.h"

namespace twofold::Persistence {
namespace {

// The hash abc and the field Attempts give CustomWorld_abc_Attempts. The field words are part of
// the save format: with another spelling, stored records would no longer be found.
std::string CustomKey(std::string_view hash, std::string_view field) {
    return fmt::format("CustomWorld_{}_{}", hash, field);
}

}  // namespace

std::string dd(int number) {
    // 7 gives 07, 12 gives 12 and 100 gives 100: two digits are the least width, not a limit.
    return fmt::format("{:02}", number);
}

// MigrateToJSON looks up the old preferences through this function too, so a change of the form
// would miss both them and the saved records.
std::string WorldKey(std::string_view prefix, int world) {
    return std::string(prefix) + dd(world);
}

float GetPercentCompletion(int world) {
    // A world without a record reads as 0 and so counts as not complete.
    return PrefsJson::GetFloat(WorldKey(keyPercentCompletion, world));
}

void SetPercentCompletion(int world, float completion) {
    PrefsJson::SetFloat(WorldKey(keyPercentCompletion, world), completion);
}

float GetBestPercentAccuracy(int world) {
    return PrefsJson::GetFloat(WorldKey(keyBestPercentAccuracy, world));
}

void SetBestPercentAccuracy(int world, float accuracy) {
    // Stores the value as given, even if it is lower than the old one; keeping the best is up to
    // the caller.
    PrefsJson::SetFloat(WorldKey(keyBestPercentAccuracy, world), accuracy);
}

float GetBestSpeedMultiplier(int world) {
    return PrefsJson::GetFloat(WorldKey(keyBestSpeedMultiplier, world));
}

void SetBestSpeedMultiplier(int world, float multiplier) {
    PrefsJson::SetFloat(WorldKey(keyBestSpeedMultiplier, world), multiplier);
}

int GetWorldAttempts(int world) {
    return PrefsJson::GetInt(WorldKey(keyWorldAttempts, world));
}

void SetWorldAttempts(int world, int attempts) {
    PrefsJson::SetInt(WorldKey(keyWorldAttempts, world), attempts);
}

void IncrementWorldAttempts(int world) {
    // A missing or unusable count reads as 0, so the next attempt stores 1.
    SetWorldAttempts(world, GetWorldAttempts(world) + 1);
    Save();
}

int GetWorldAttemptsWithoutNewBest(int world) {
    return PrefsJson::GetInt(WorldKey(keyWorldAttemptsWithoutNewBest, world));
}

void SetWorldAttemptsWithoutNewBest(int world, int attempts) {
    PrefsJson::SetInt(WorldKey(keyWorldAttemptsWithoutNewBest, world), attempts);
}

void IncrementWorldAttemptsWithoutNewBest(int world) {
    SetWorldAttemptsWithoutNewBest(world, GetWorldAttemptsWithoutNewBest(world) + 1);
    Save();
}

int GetLevelTutorialProgress(int world) {
    return PrefsJson::GetInt(WorldKey(keyTutorialProgress, world));
}

void SetLevelTutorialProgress(int world, int level) {
    PrefsJson::SetInt(WorldKey(keyTutorialProgress, world), level);
}

bool GetIsHighestPossibleAcc(int world) {
    return PrefsJson::GetBool(WorldKey(keyIsHighestPossibleAcc, world));
}

void SetIsHighestPossibleAcc(int world, bool highest) {
    PrefsJson::SetBool(WorldKey(keyIsHighestPossibleAcc, world), highest);
    // The setters above leave saving to their callers. Where several keys change together, this
    // save needs a SaveBatch around it, or the file is written in between.
    Save();
}

float GetCustomWorldCompletion(std::string_view hash) {
    return PrefsJson::GetFloat(CustomKey(hash, "Completion"));
}

void SetCustomWorldCompletion(std::string_view hash, float completion) {
    PrefsJson::SetFloat(CustomKey(hash, "Completion"), completion);
}

int GetCustomWorldAttempts(std::string_view hash) {
    return PrefsJson::GetInt(CustomKey(hash, "Attempts"));
}

void SetCustomWorldAttempts(std::string_view hash, int attempts) {
    PrefsJson::SetInt(CustomKey(hash, "Attempts"), attempts);
}

void IncrementCustomWorldAttempts(std::string_view hash) {
    SetCustomWorldAttempts(hash, GetCustomWorldAttempts(hash) + 1);
    // Inside a SaveBatch this does nothing, and the new count is written when the batch ends.
    Save();
}

float GetCustomWorldAccuracy(std::string_view hash) {
    return PrefsJson::GetFloat(CustomKey(hash, "Accuracy"));
}

void SetCustomWorldAccuracy(std::string_view hash, float accuracy) {
    PrefsJson::SetFloat(CustomKey(hash, "Accuracy"), accuracy);
}

float GetCustomWorldSpeedTrial(std::string_view hash) {
    // The fallback is 1, not the 0 of the built-in worlds, so a level without a record reads like
    // one whose best is 1.
    return PrefsJson::GetFloat(CustomKey(hash, "SpeedTrial"), 1);
}

void SetCustomWorldSpeedTrial(std::string_view hash, float multiplier) {
    PrefsJson::SetFloat(CustomKey(hash, "SpeedTrial"), multiplier);
}

int GetCustomWorldMinDeaths(std::string_view hash) {
    // -1 keeps a level that was never won apart from one won with 0 deaths. A test for fewer
    // deaths must treat it separately, since no count is below -1.
    return PrefsJson::GetInt(CustomKey(hash, "MinDeaths"), -1);
}

void SetCustomWorldMinDeaths(std::string_view hash, int deaths) {
    PrefsJson::SetInt(CustomKey(hash, "MinDeaths"), deaths);
}

}  // namespace twofold::Persistence
