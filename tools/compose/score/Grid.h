// Bars of steps, as chords, patterns and drums are written: "-" holds the step before, "." is silent, and a bar that
// is only "%" repeats the one before it.
#pragma once

#include <string>
#include <vector>

#include "levels/worlds/Statement.h"

namespace twofold::compose {

// Positions come from floor times, which are a little inexact.
inline constexpr double BEAT_TOLERANCE = 0.002;

using Bar = std::vector<std::string>;

std::vector<Bar> BarsOf(const Statement& statement);

struct Grid {
    struct Step {
        double beat = 0;
        double length = 0;
        std::string word;
    };

    std::vector<Step> steps;
    double beats = 0;

    // Each bar is shared evenly among its steps, unless the statement gives their length as step=.
    // In drums every character is a step.
    Grid(const Statement& statement, double meter);

    // Repeated from beat `from` up to `to`, where the last step is cut off.
    std::vector<Step> Repeated(double from, double to) const;
};

}  // namespace twofold::compose
