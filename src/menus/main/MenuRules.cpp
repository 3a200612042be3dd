/*
 * Turns the saved progress into answers for the menu: which worlds show, which of their levels are
 * open, what the levels are called and which planet colours have been earned. Nothing is
 * remembered here. The progress is read from Persistence when a question is asked, so an answer
 * follows the save at once, and GCNS::worldIndex links a world's name to its place there.
 */
#include "menus/main/MenuRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/JXUtils.h"

namespace twofold::MenuRules {
namespace {

using enum PlanetColor;

constexpr int MOST_REACHABLE_WORLDS = 9;

// The index of the world that earns each colour.
constexpr std::pair<int, PlanetColor> COLOR_REWARDS[] = {
    {0, DefaultRed}, {0, DefaultBlue}, {1, Orange},    {1, LightBlue}, {2, Pink},   {2, Green}, {3, Purple},
    {3, Grass},      {4, TransBlue},   {4, TransPink}, {5, Black},     {5, White},  {6, Gold},  {7, Aqua},
    {7, Violet},     {8, Jungle},      {8, Vine},      {9, Crimson},   {9, Maroon}, {10, Cyan}, {10, Teal},
    {11, Jester},    {11, Stone},      {12, Rust},     {12, Metal}};

// World 1 needs nothing, so an empty save has a place to start. The rest go by the overall stage,
// by finished worlds or by a saved flag: 8 opens after 4 or 5, while 11 needs both 8 and 9. An
// unlisted name stays shut.
bool IsUnlocked(std::string_view world, int stage) {
    if (world == "1") return true;
    if (world == "2" || world == "3" || world == "4" || world == "5") return stage > 0;
    if (world == "6") return stage > 2;
    if (world == "7") return IsComplete("4");
    if (world == "8") return IsComplete("4") || IsComplete("5");
    if (world == "9") return IsComplete("2");
    if (world == "10") return IsComplete("5");
    if (world == "11") return IsComplete("8") && IsComplete("9");
    if (world == "12") return IsComplete("6");
    if (world == GCNS::BONUS_WORLD) return stage > 6;
    if (world == "XF") return Persistence::GetUnlockedXtra();
    if (world == "XC") return Persistence::GetUnlockedXC();
    return world == "XH" && Persistence::GetUnlockedXH();
}

}  // namespace

bool IsComplete(std::string_view world) {
    return Persistence::IsWorldComplete(GCNS::worldIndex(world));
}

// At stage 0 world 2 is hidden. At stage 1 it is unlocked, while 6 shows as locked until stage 3
// and XF stays hidden until its flag is saved.
PortalStatus StatusOf(std::string_view world) {
    const int stage = Persistence::GetOverallProgressStage();
    if (IsUnlocked(world, stage)) return PortalStatus::Unlocked;
    // The numbered worlds are announced; the others stay secret.
    return stage > 0 && JXUtils::IsDigitsOnly(world) ? PortalStatus::Locked : PortalStatus::Hidden;
}

int ReachableWorldCount() {
    // Three complete worlds give 4; eight or more give 9.
    return std::min(static_cast<int>(std::ranges::count_if(GCNS::allWorlds, IsComplete)) + 1, MOST_REACHABLE_WORLDS);
}

bool IsLevelOpen(std::string_view world, int level) {
    const int index = GCNS::worldIndex(world);
    // One counted attempt at the world, or its completion, opens all its levels whatever the
    // tutorial progress.
    return level == 0 || level <= Persistence::GetLevelTutorialProgress(index) ||
           Persistence::GetWorldAttempts(index) > 0 || Persistence::IsWorldComplete(index);
}

std::string LevelName(std::string_view world, int level) {
    // In a world "3" of seven levels, level 0 is "3-1" and level 6 is "3-X".
    const bool boss = level == GCNS::worldData(world).levelCount - 1;
    return boss ? fmt::format("{}-X", world) : fmt::format("{}-{}", world, level + 1);
}

std::vector<PlanetColor> AvailableColors() {
    std::vector<PlanetColor> colors;
    for (const auto& [world, color] : COLOR_REWARDS) {
        if (Persistence::IsWorldComplete(world)) colors.push_back(color);
    }
    // Stable, so colours of equal hue, the greys among them, keep the order of the table.
    std::ranges::stable_sort(colors, {}, [](PlanetColor color) { return GetHue(JXUtils::GetColor(color)); });
    return colors;
}

float GetHue(Color color) {
    // Snapped to steps of 1/255, so that tiny differences between channels do not give a grey a
    // hue: 0.5 and 0.501 both become 128/255.
    const auto rounded = [](float channel) { return std::nearbyint(channel * 255) / 255; };
    return 360 * Color{rounded(color.r), rounded(color.g), rounded(color.b)}.ToHsv().hue;
}

}  // namespace twofold::MenuRules
