// What the floors of the open path hold, value by value: each floor, every object below it, and every component on
// those with its fields. Two builds of one level are alike when their records are.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/editing/FloorSpan.h"

namespace twofold::test {

struct RecordedValue {
    std::string name;
    std::variant<double, std::string> value;
    // Places and times that come from adding up the path.
    bool laidOut = false;
};

using FloorRecord = std::vector<RecordedValue>;

// One for each floor, and a last one for what the level keeps about them as a whole, its decorations among that. Fails
// the test on a component that it cannot describe. The tiles of the floors selected pulse, and only their colour is
// left out.
std::vector<FloorRecord> RecordFloors(FloorSpan selected);

// Such as "floor 12: Icon/UprightSprite#0.sprite is floors/rabbit, against floors/snail".
std::optional<std::string> FirstDifference(const std::vector<FloorRecord>& edited,
                                           const std::vector<FloorRecord>& fresh);

}  // namespace twofold::test
