/*
 * Checks a level's design from its laid-out path and its tap times. The constructor stores each
 * measurement in a field, compares it with the limits above and adds a sentence to the problems
 * for each breach, without stopping at the first. Last, it compares the rhythm with that of the
 * other levels in all the worlds given.
 */
#include "compose/check/LevelCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "compose/score/Arranger.h"

namespace twofold::compose {
namespace {

constexpr int FEWEST_FLOORS = 16;
constexpr int FEWEST_BOSS_FLOORS = 120;
constexpr double SHORTEST_BOSS_SECONDS = 60;
constexpr double LONGEST_BOSS_SECONDS = 150;
constexpr double TIME_TOLERANCE_SECONDS = 0.001;

// The first world is for beginners, and the quartet is played with several fingers.
int AllowedTapsPerSecond(std::string_view world) {
    return world == "1" ? 4 : world == "XO" ? 20 : 10;
}

int PeakTapsPerSecond(const std::vector<double>& taps) {
    std::ptrdiff_t peak = 0;
    for (auto tap = taps.begin(); tap != taps.end(); ++tap) {
        // Counts the taps in the second that starts at each tap, which needs them in ascending
        // order. With taps every 0.25 s the one a full second later is left out, giving 4; the
        // tolerance keeps a rounding error from making it 5.
        peak = std::max(peak, std::lower_bound(tap, taps.end(), *tap + 1 - TIME_TOLERANCE_SECONDS) - tap);
    }
    return static_cast<int>(peak);
}

// The two arms of a sharp corner overlap and still read well; a mid-spin returns to the floor before it by design.
std::vector<int> HiddenFloors(const std::vector<PathFloor>& floors) {
    constexpr float CLEARANCE = 0.7f;
    constexpr float CORNER_CLEARANCE = 0.45f;
    std::vector<int> hidden;
    for (int later = 2; later < std::ssize(floors); ++later) {
        if (floors[later - 1].midSpin) continue;
        // Direct neighbours are not compared, since they adjoin along the path.
        for (int earlier = 0; earlier < later - 1; ++earlier) {
            const float distance = glm::distance(floors[earlier].position, floors[later].position);
            // At a distance of 0.5, floors 3 and 5 pass as a corner, but floors 3 and 6 do not.
            if (distance < (later - earlier == 2 ? CORNER_CLEARANCE : CLEARANCE)) {
                hidden.push_back(later);
                // One overlap is enough, so each floor is listed once.
                break;
            }
        }
    }
    return hidden;
}

// Whatever their tempos.
bool SameRhythm(const std::vector<double>& a, const std::vector<double>& b) {
    // Stretches b to the length of a: 0, 0.5, 1 matches 0, 1, 2 with a scale of 2. Neither list
    // may be empty, and lists of different lengths never match.
    const double scale = (a.back() - a.front()) / (b.back() - b.front());
    return std::ranges::equal(a, b, [&](double x, double y) {
        return std::abs(x - a.front() - (y - b.front()) * scale) < TIME_TOLERANCE_SECONDS;
    });
}

}  // namespace

LevelCheck::LevelCheck(const WorldLevel& level, const ScoredWorld& home, std::span<const ScoredWorld> all) {
    const std::vector<PathFloor> path = level.LayOut(1);
    const std::vector<double> taps = TapSeconds(level);
    floors = static_cast<int>(path.size());
    seconds = taps.back() - taps.front();
    peakTapsPerSecond = PeakTapsPerSecond(taps);
    hiddenFloors = HiddenFloors(path);
    // This assignment replaces the whole list, so it has to come before the checks that append.
    problems = BrokenBars(home.score.SongFor(level.name), level);

    // A name such as "1-X" marks a boss level, which needs more floors and has limits on its
    // length.
    const bool boss = level.name.ends_with("-X");
    if (const int fewest = boss ? FEWEST_BOSS_FLOORS : FEWEST_FLOORS; floors < fewest) {
        problems.push_back(fmt::format("fewer than {} floors", fewest));
    }
    if (boss && (seconds < SHORTEST_BOSS_SECONDS || seconds > LONGEST_BOSS_SECONDS)) {
        problems.push_back(fmt::format("a boss level lasts {} to {} s", SHORTEST_BOSS_SECONDS, LONGEST_BOSS_SECONDS));
    }
    if (const int allowed = AllowedTapsPerSecond(home.world.key); peakTapsPerSecond > allowed) {
        problems.push_back(fmt::format("more than {} taps a second", allowed));
    }
    if (!hiddenFloors.empty()) {
        problems.push_back(fmt::format("floors under earlier ones: {}", fmt::join(hiddenFloors, " ")));
    }
    for (const ScoredWorld& scored : all) {
        for (const WorldLevel& other : scored.world.levels) {
            // Levels are told apart by name, so `all` may include the level being checked.
            if (other.name != level.name && SameRhythm(taps, TapSeconds(other))) {
                problems.push_back("the same rhythm as " + other.name);
            }
        }
    }
}

}  // namespace twofold::compose
