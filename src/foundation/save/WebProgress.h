// The browser build's progress: one number, the last level won of the 18 that its three worlds have together.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace twofold::WebProgress {

inline constexpr std::array<std::string_view, 3> WORLDS{"1", "2", "3"};
inline constexpr int LEVEL_COUNT = 18;

// Where the player goes on in that world: its first level once it is finished, and empty while it is out of reach.
std::string NextLevelIn(std::string_view world);

// Both save. A level of any other world is not counted.
void RecordWin(std::string_view level);
void Erase();

}  // namespace twofold::WebProgress
