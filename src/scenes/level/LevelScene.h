// Builds the scenes of the built-in levels from the world files.
#pragma once

#include <string>
#include <vector>

#include "scenes/parts/PlayRig.h"

namespace twofold {

struct WorldLevel;

// Those of the world table, and "secret-X", whose worlds have a file.
std::vector<std::string> BuiltInLevelNames();
void RegisterLevelScenes();

PlayRig BuildLevelScene(const WorldLevel& level);

}  // namespace twofold
