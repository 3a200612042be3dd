// Lays a song's sections out in time and decides every note. Errors are thrown as StatementError.
#pragma once

#include <string>
#include <vector>

#include "compose/score/Score.h"
#include "levels/worlds/World.h"

namespace twofold::compose {

// When the player taps, in seconds of the level's song.
std::vector<double> TapSeconds(const WorldLevel& level);

// The level's sections in its order, with the motifs on its floors.
Performance Arrange(const Song& song, const WorldLevel& level);

// A song without a level, whose heading gives its tempo and its sections.
Performance Arrange(const Song& song);

// The level's sections that end inside a bar.
std::vector<std::string> BrokenBars(const Song& song, const WorldLevel& level);

}  // namespace twofold::compose
