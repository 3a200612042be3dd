/*
 * Keeps the browser build's progress as a count of levels won, in the machine's preferences.
 * Levels lays all the worlds' levels out in one row, and a level's place in that row is compared
 * with the count, so the next level to play is the one whose place equals it.
 */
#include "foundation/save/WebProgress.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "platform/system/Preferences.h"

namespace twofold::WebProgress {
namespace {

constexpr std::string_view KEY = "maxlevel";

// A world's levelCount includes its X level, so the numbers stop one short of it: a count of 7
// gives 1 to 6 and then X.
std::vector<std::string> Levels() {
    std::vector<std::string> levels;
    for (const std::string_view world : WORLDS) {
        for (int number = 1; number < GCNS::worldData(world).levelCount; ++number) {
            levels.push_back(fmt::format("{}-{}", world, number));
        }
        levels.push_back(fmt::format("{}-X", world));
    }
    return levels;
}

// From 0; LEVEL_COUNT for a level that is not among them.
int PlaceOf(std::string_view level) {
    const std::vector<std::string> levels = Levels();
    return static_cast<int>(std::ranges::find(levels, level) - levels.begin());
}

int LevelsWon() {
    return std::max(Preferences::GetInt(KEY, 0), 0);
}

// Sets the copy in GCS and the stored number together, so that the two agree, and flushes at once.
void Store(int levelsWon) {
    GCS::maxLevel = levelsWon;
    Preferences::SetInt(KEY, levelsWon);
    Preferences::Flush();
}

}  // namespace

std::string NextLevelIn(std::string_view world) {
    const std::string first = fmt::format("{}-1", world);
    const int won = LevelsWon();
    if (won < PlaceOf(first)) return {};
    // If world 1 has 7 levels, 1-X is at place 6 and 2-1 at place 7. With 7 won, world 1 starts
    // over at 1-1 and world 2 goes on at 2-1.
    return won > PlaceOf(fmt::format("{}-X", world)) ? first : Levels().at(won);
}

void RecordWin(std::string_view level) {
    // Winning an earlier level again must not lower the count: with 5 won, place 2 changes
    // nothing, while place 5 stores 6.
    if (const int place = PlaceOf(level); place < LEVEL_COUNT && place >= LevelsWon()) Store(place + 1);
}

void Erase() {
    Store(0);
}

}  // namespace twofold::WebProgress
