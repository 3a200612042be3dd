/*
 * Holds the chosen build and copies it into the switches in GCS and GCNS that other code reads.
 * Select assigns every one of them, so a second call leaves nothing over from the first.
 */
#include "foundation/BuildSwitches.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"

namespace twofold::BuildSwitches {
namespace {

Build selectedBuild = Build::Phone;
bool development = false;

}  // namespace

std::optional<Build> ParseBuild(std::string_view name) {
    // Names must match exactly: "Phone" gives nullopt.
    if (name == "phone") return Build::Phone;
    if (name == "desktop") return Build::Desktop;
    if (name == "web") return Build::Web;
    if (name == "lofi") return Build::Lofi;
    return std::nullopt;
}

void Select(Build build, bool developmentRun) {
    selectedBuild = build;
    development = developmentRun;
    GCS::webVersion = build == Build::Web;
    GCS::webGL = build == Build::Web;
    GCS::lofiVersion = build == Build::Lofi;
    GCNS::sceneLevelSelect = build == Build::Phone ? GCNS::sceneLevelSelectMobile : GCNS::sceneLevelSelectDesktop;
}

Build build() {
    return selectedBuild;
}

bool isDevelopmentRun() {
    return development;
}

}  // namespace twofold::BuildSwitches
