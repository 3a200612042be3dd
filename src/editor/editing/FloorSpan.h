// A stretch of the path, by floor numbers.
#pragma once

namespace twofold {

// Both ends belong to it. It is empty when they are the wrong way round.
struct FloorSpan {
    int first = 0;
    int last = -1;

    static FloorSpan Of(int floor) { return {floor, floor}; }

    bool empty() const { return last < first; }
    int size() const { return empty() ? 0 : last - first + 1; }
    bool Contains(int floor) const { return floor >= first && floor <= last; }
    // Floor 0 has no character in the path, so it cannot be removed.
    FloorSpan WithoutFloorZero() const { return {first < 1 ? 1 : first, last}; }

    bool operator==(const FloorSpan&) const = default;
};

}  // namespace twofold
