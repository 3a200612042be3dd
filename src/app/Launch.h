// How the game is started. The game's program and the driver share all of it.
#pragma once

#include <string>

#include "foundation/BuildSwitches.h"

namespace twofold {

class Engine;

struct LaunchOptions {
    std::string scene = "scnSplash";
    Build build = Build::Phone;
    bool developmentRun = false;
};

// Sets the build's switches and opens the first scene. Throws when there is no such scene.
void Launch(Engine& engine, const LaunchOptions& options);

}  // namespace twofold
