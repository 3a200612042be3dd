// When the planet arrives on each floor, and how far it turns there.
#pragma once

#include <span>
#include <vector>

#include "levels/path/Path.h"

namespace twofold::Path {

// The conductor's values that floor times depend on.
struct Tempo {
    float bpm = 100;
    int countdownTicks = 4;
    double crotchet = 60 / bpm;
    double crotchetAtStart = crotchet;

    bool operator==(const Tempo&) const = default;
};

// The song position at which each floor is entered: 0 for floor 0, and one countdown for a floor 1 straight ahead.
// In the song's audio that is the level's offset later.
std::vector<double> EntryTimes(std::span<const FloorSweep> floors, const Tempo& tempo);
// The entry time of the floor after the one numbered `index`, which is entered at `entryTime`.
double NextEntryTime(const FloorSweep& floor, std::size_t index, double entryTime, const Tempo& tempo);

// The angle swept on any floor between the first and the last. Leaving the way it came in is a full turn, or none on
// a mid-spin floor.
double AngleLength(const FloorSweep& floor);

// The first floor is entered from the left, and its sweep includes the countdown.
double FirstAngleLength(const FloorSweep& floor, int countdownTicks);

}  // namespace twofold::Path
