// The player's progress and settings, by name. A change reaches the disk with the next Save, unless its function is
// marked as saving. `world` is a world's index (GCNS::worldIndex), `hash` a custom level's.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/SharedEnums.h"
#include "foundation/strings/SystemLanguage.h"
#include "platform/math/Color.h"

namespace twofold::Persistence {

// Reads the save file, or makes one from an older release's preferences, and brings it up to this release.
void Load();
void MigrateToJSON();
void Save();

// Holds back every Save while it exists and saves once at its end, so that a change of many keys reaches the file
// whole or not at all.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

std::filesystem::path DataPath();
// With at least two digits, as in the save keys.
std::string dd(int number);

// Records of the built-in worlds. Completion and accuracy are fractions.
float GetPercentCompletion(int world);
void SetPercentCompletion(int world, float completion);
float GetBestPercentAccuracy(int world);
void SetBestPercentAccuracy(int world, float accuracy);
float GetBestSpeedMultiplier(int world);
void SetBestSpeedMultiplier(int world, float multiplier);
int GetWorldAttempts(int world);
void SetWorldAttempts(int world, int attempts);
void IncrementWorldAttempts(int world);  // saves
int GetWorldAttemptsWithoutNewBest(int world);
void SetWorldAttemptsWithoutNewBest(int world, int attempts);
void IncrementWorldAttemptsWithoutNewBest(int world);  // saves
int GetLevelTutorialProgress(int world);
void SetLevelTutorialProgress(int world, int level);
bool GetIsHighestPossibleAcc(int world);
void SetIsHighestPossibleAcc(int world, bool highest);  // saves

// Records of custom levels.
float GetCustomWorldCompletion(std::string_view hash);
void SetCustomWorldCompletion(std::string_view hash, float completion);
int GetCustomWorldAttempts(std::string_view hash);
void SetCustomWorldAttempts(std::string_view hash, int attempts);
void IncrementCustomWorldAttempts(std::string_view hash);  // saves
float GetCustomWorldAccuracy(std::string_view hash);
void SetCustomWorldAccuracy(std::string_view hash, float accuracy);
float GetCustomWorldSpeedTrial(std::string_view hash);
void SetCustomWorldSpeedTrial(std::string_view hash, float multiplier);
int GetCustomWorldMinDeaths(std::string_view hash);  // -1 until it is won
void SetCustomWorldMinDeaths(std::string_view hash, int deaths);

// How far the player has come.
int bonusWorldIndex();
bool IsWorldComplete(int world);
bool IsWorldPerfect(int world);
float GetSpeedTrialAimForWorld(std::string_view worldKey);
bool IsSpeedTrialComplete(int world);
bool hasBeatBonusLevel();
// -1 on the very first level, 0 after it, 1 with the first world, 3 with the first five, 5 with the sixth, 7 with their
// six speed trials, 8 with the bonus world too, 9 with all six perfect, 10 with the highest possible accuracy.
int GetOverallProgressStage();
bool ShouldShowSpeedTrials();

// Resets and completions, for the settings page and the debug commands. All of them save.
void ResetWorldProgress(int world);
void CompleteWorld(int world, bool includingSpeedTrials);
void CompleteFirst();
void CompleteFirst5();
void CompleteAllMainLevels();
void CompleteAllMainLevelsAndSpeedTrials();
void Complete100();
void UnlockXtra();
// Keeps settings, calibration and the records of custom levels.
void ClearData();
void ClearDataAll();

// Achievements belong to a storefront, and this platform has none.
inline void GiveAchievements() {}
inline void SetOverallProgressStage(int /*stage*/) {}
void GiveAchievementsAndSave();

// The menus' memory.
std::string GetSavedCurrentLevel();
void SetSavedCurrentLevel(std::string_view level);  // saves
bool GetPassedMobileTutorial();
void SetPassedMobileTutorial(bool passed);
bool GetUnlockedXtra();  // never at an exhibition booth
void SetUnlockedXtra(bool unlocked);
bool GetUnlockedXC();
void SetUnlockedXC(bool unlocked);
bool GetUnlockedXH();
void SetUnlockedXH(bool unlocked);
bool HasAcceptedAgreement();
void SetAcceptedAgreement(bool accepted);
bool GetDisplayedCLSIntro();
void SetDisplayedCLSIntro(bool displayed);
int GetNextRatingPromptDay();
void SetNextRatingPromptDay(int day);
bool HasRatedGame();
void SetRatedGame(bool rated);

// The planets' looks. A colour is a tint or one of PlanetLooks.
Color GetPlayerColor(bool red);
void SetPlayerColor(Color color, bool red);
bool GetSamuraiMode(bool red);
void SetSamuraiMode(bool enabled, bool red);

// Settings.
int GetGlobalVolume();  // in tenths
void SetGlobalVolume(int tenths);
bool GetVibration();
void SetVibration(bool enabled);
VisualQuality GetVisualQuality();
void SetVisualQuality(VisualQuality quality);
VisualEffects GetVisualEffects();  // always Full in the editor scene
VisualEffects GetStoredVisualEffects();
void SetVisualEffects(VisualEffects effects);
std::string GetLanguage();  // the name of a SystemLanguage; the machine's until one is chosen
void SetLanguage(SystemLanguage language);
int GetVSync();
void SetVSync(int count);
bool GetPerfectsOnlyMode();
void SetPerfectsOnlyMode(bool enabled);
int GetTargetFramerate();                      // the display's highest refresh rate, and at least 60
void SetTargetFramerate(int framesPerSecond);  // applies at once

// Values of this machine, kept in its preferences rather than in the save file.
std::filesystem::path GetLastUsedFolder();
void UpdateLastUsedFolder(const std::filesystem::path& levelPath);
std::filesystem::path GetLastOpenedLevel();
void UpdateLastOpenedLevel(const std::filesystem::path& levelPath);
float GetEditorScale();
void SetEditorScale(float scale);
inline constexpr float inputOffsetNotSet = 999;
float GetInputOffset();  // seconds; only releases before the calibration presets wrote it
void SetVisualOffset(float seconds);
float GetVisualOffset();  // the one that such a release left in the save file

}  // namespace twofold::Persistence
