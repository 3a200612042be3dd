// What an author wants to know about a level, and the rules that every built-in level keeps.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "compose/Catalogue.h"

namespace twofold::compose {

struct LevelCheck {
    int floors = 0;
    double seconds = 0;  // from the first tap to the last
    int peakTapsPerSecond = 0;
    std::vector<int> hiddenFloors;
    std::vector<std::string> problems;

    // `all` are the worlds in which no other level may have this one's rhythm.
    LevelCheck(const WorldLevel& level, const ScoredWorld& home, std::span<const ScoredWorld> all);
};

// The path from above as an SVG drawing, with its sections, marks and hidden floors.
std::string DrawPath(const WorldLevel& level, std::span<const int> hiddenFloors);

}  // namespace twofold::compose
