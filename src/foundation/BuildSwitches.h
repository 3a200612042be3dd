// Which build of the game this process is, and whether it is a development run. Chosen once, before start-up.
#pragma once

#include <optional>
#include <string_view>

namespace twofold {

enum class Build { Phone, Desktop, Web, Lofi };

namespace BuildSwitches {

// From "phone", "desktop", "web" or "lofi".
std::optional<Build> ParseBuild(std::string_view name);

// Sets the process switches that belong to the build.
void Select(Build build, bool developmentRun = false);

Build build();
bool isDevelopmentRun();

}  // namespace BuildSwitches
}  // namespace twofold
