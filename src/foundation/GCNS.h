// The release, the scene names and the table of worlds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace twofold::GCNS {

inline constexpr int releaseNumber = 64;
inline std::string buildDate;

inline constexpr float practiceSpeedMultiplier = 0.9f;
inline constexpr float LongTileRadius = 1.5f;
inline constexpr int newBestAfterLongTimeValue = 10;

inline constexpr std::string_view sceneLevelSelectDesktop = "scnNewIntro";
inline constexpr std::string_view sceneLevelSelectMobile = "scnMobileMenu";
inline constexpr std::string_view sceneIntro = "scnIntro";
inline constexpr std::string_view sceneLoading = "scnLoading";
inline constexpr std::string_view sceneCalibration = "scnCalibration";
inline constexpr std::string_view sceneEditor = "scnEditor";
inline constexpr std::string_view sceneCustomLevelSelect = "scnCLS";
inline std::string sceneLevelSelect{sceneLevelSelectMobile};

struct WorldData {
    int index;       // names the world in the save keys
    int levelCount;  // the boss level included
    float trialAim;  // the multiplier that its speed trial must reach
    IVec2 jumpPortalPosition;
    IVec2 trialPortalPosition;
};

inline constexpr int numOfWorlds = 18;
inline constexpr std::string_view BONUS_WORLD = "B";
// The one extra world whose key does not begin with "X".
inline constexpr std::string_view SOLSTICE_WORLD = "S";

// The world keys, in menu order.
extern const std::array<std::string_view, numOfWorlds> allWorlds;

// Null when no world has that key.
const WorldData* FindWorld(std::string_view key);

// These throw std::out_of_range when there is no such world.
const WorldData& worldData(std::string_view key);
int worldIndex(std::string_view key);
std::string_view WorldKeyOfIndex(int index);

}  // namespace twofold::GCNS
