// What the saved progress opens in the phone menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/SharedEnums.h"
#include "platform/math/Color.h"

namespace twofold {

enum class PortalStatus { Hidden, Locked, Unlocked };

namespace MenuRules {

bool IsComplete(std::string_view world);
PortalStatus StatusOf(std::string_view world);
// One more than are complete, up to a limit. The menu points the way when it has grown.
int ReachableWorldCount();

// `level` counts from 0; the last one is the boss.
bool IsLevelOpen(std::string_view world, int level);
std::string LevelName(std::string_view world, int level);

// In the order of their hues.
std::vector<PlanetColor> AvailableColors();
// In degrees; 0 for any grey.
float GetHue(Color color);

}  // namespace MenuRules
}  // namespace twofold
