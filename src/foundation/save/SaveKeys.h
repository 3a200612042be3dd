// The names under which values are stored. Players' files hold them, so none may change, misspelt or not.
#pragma once

#include <string>
#include <string_view>

namespace twofold::Persistence {

// Followed by the world's index: see WorldKey.
inline constexpr std::string_view keyPercentCompletion = "percentCompletion";
// The keys down to keyIsHighestPossibleAcc are prefixes too: WorldKey completes each of them with
// a world's index.
inline constexpr std::string_view keyBestPercentAccuracy = "bestPercentAccuracy";
inline constexpr std::string_view keyBestSpeedMultiplier = "bestSpeedMultiplier";
inline constexpr std::string_view keyWorldAttempts = "worldAttempts";
inline constexpr std::string_view keyWorldAttemptsWithoutNewBest = "worldAttemptsWithoutNewBest";
inline constexpr std::string_view keyTutorialProgress = "tutorialProgress";
inline constexpr std::string_view keyIsHighestPossibleAcc = "isHighestPossibleAcc";

// In the save file.
inline constexpr std::string_view keyVersion = "version";
inline constexpr std::string_view keyCalibrationPresets = "calibrationPresets";
inline constexpr std::string_view keyCurrentLevel = "currentLevel";
// WebProgress.cpp spells out the same name for its own number in the machine's preferences, a
// separate store, so an edit here does not reach it.
inline constexpr std::string_view keyMaxLevel = "maxlevel";
inline constexpr std::string_view keyPassedTutorial = "passedTutorial";
inline constexpr std::string_view keyUnlockedXtra = "unlockedXtra";
inline constexpr std::string_view keyUnlockedXC = "unlockedXC";
inline constexpr std::string_view keyUnlockedXH = "unlockedXH";
inline constexpr std::string_view keyAcceptedAgreement = "acceptedAgreement";
inline constexpr std::string_view keyDisplayedCLSIntro = "displayedCLSIntro";
// Under any other spelling the day already in a player's file would not be found, and
// GetNextRatingPromptDay would answer -1.
inline constexpr std::string_view keyNextRatingPromptDay = "nextRatingromptDay";
inline constexpr std::string_view keyRatedGame = "ratedGame";
// Holds either the name of a special look, such as "gold", or a colour in hex digits.
inline constexpr std::string_view keyColorRed = "colorRed";
inline constexpr std::string_view keyColorBlue = "colorBlue";
// Holds the text "True" or "False", not a boolean.
inline constexpr std::string_view keySamuraiRed = "samuraiRed";
inline constexpr std::string_view keySamuraiBlue = "samuraiBlue";
inline constexpr std::string_view keyGlobalVolume = "globalVolume";
inline constexpr std::string_view keyVibrate = "vibrate";
// Holds the enumerator's number, as keyVisualEffects does, so renumbering either enum would change
// what players have chosen.
inline constexpr std::string_view keyVisualQuality = "visualQuality";
inline constexpr std::string_view keyVisualEffects = "visualEffects";
// Holds the name of the language's enumerator. JXString falls back to English for a name it does
// not offer.
inline constexpr std::string_view keyLanguage = "language";
inline constexpr std::string_view keyVSync = "vSyncKey";
inline constexpr std::string_view keyPerfectsOnlyMode = "perfectsOnlyMode";
inline constexpr std::string_view keyTargetFramerate = "targetFramerate";

// In the machine's preferences.
inline constexpr std::string_view keyLastUsedFolder = "lastUsedFolder";
inline constexpr std::string_view keyLastOpenedLevel = "lastOpenedLevel";
inline constexpr std::string_view keyEditorScale = "editorScaleY";
inline constexpr std::string_view keyInputOffset = "offset";
inline constexpr std::string_view keyVisualOffset = "offset_v";

// The current level for a player who has none stored.
inline constexpr std::string_view FIRST_LEVEL = "1-1";

std::string WorldKey(std::string_view prefix, int world);

}  // namespace twofold::Persistence
