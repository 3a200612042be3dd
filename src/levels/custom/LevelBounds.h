// What keeps a level from a stranger from hanging the game or filling its memory. Every bound lies far beyond what the
// editor lets an author type; docs/level-format.md lists them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace twofold::KORVAN {
class LevelData;
}

namespace twofold::LevelBounds {

inline constexpr std::size_t MAX_FLOORS = 100'000;
// Over the whole level, not counting each event's first effect.
inline constexpr int MAX_REPEATED_EFFECTS = 250'000;
// Beats a minute, of the song and of any floor.
inline constexpr float MIN_TEMPO = 0.001f;
inline constexpr float MAX_TEMPO = 1'000'000;

// None for a level that may be played.
std::optional<std::string> ReasonToRefuse(const KORVAN::LevelData& level);

// Brings every number within its bounds. Warns once of each property changed, and of events on no floor.
void Enforce(KORVAN::LevelData& level);

}  // namespace twofold::LevelBounds
