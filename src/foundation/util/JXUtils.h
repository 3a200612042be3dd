// Small conversions of colours, numbers and text that the whole game shares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SharedEnums.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold::JXUtils {

// From RRGGBB or RRGGBBAA, without "#". A shorter text gives black; a malformed one throws std::invalid_argument.
Color HexToColor(std::string_view hex);
// "#RRGGBB", each channel by ToByte.
std::string ToHex(Color color);
// "RRGGBB" with each channel rounded, so that it reads back as the same colour.
std::string ToRoundedHex(Color color);
std::uint8_t ToByte(float channel);
Color GetColor(PlanetColor planetColor);
// A random colour of a fixed palette, other than the given one.
Color CycleColor(Color current);

// Both are true for the empty text.
bool IsHex(std::string_view text);
bool IsDigitsOnly(std::string_view text);

// From "(x, y)" or "x,y". Throws std::invalid_argument when it holds no two numbers.
Vec2 StringToVector2(std::string_view text);

std::string RemoveRichTags(std::string_view text);
// Puts a backslash before every angle bracket after the first character.
std::string BreakRichText(std::string_view text);

// Whether the world key names one of the extra worlds.
bool IsXtra(std::string_view worldKey);

// The path itself, or followed by the first number from 0 at which nothing exists yet. Creates nothing.
std::filesystem::path GetAvailableDirectoryName(const std::filesystem::path& directoryPath);

// Whether a process of that name runs on this machine.
bool CheckForProcess(std::string_view processName);

// Unlike std::clamp, defined when `min` exceeds `max`: the answer is then `max`.
constexpr int Clamp(int value, int min, int max) {
    return std::min(std::max(value, min), max);
}

constexpr int Clamp01(int value) {
    return Clamp(value, 0, 1);
}

constexpr float OutQuad(float time, float duration) {
    const float left = 1 - time / duration;
    return 1 - left * left;
}

inline bool WithinSmallMargin(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

// Rounds up, except that a value within a small margin of a multiple snaps to it.
float CeilToNearestMultiple(float value, float multiple);

template <typename T>
T Pop(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Pop from an empty list");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <typename T, typename Items>
void Add(std::vector<T>& list, const Items& items) {
    list.insert(list.end(), std::begin(items), std::end(items));
}

}  // namespace twofold::JXUtils
