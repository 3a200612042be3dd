// Copies of values with one part changed, nearest points, and text with named placeholders.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold::ExtensionMethods {

constexpr Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
inline Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}
inline Vec3 WithZ(Vec2 v, float z) {
    return {v.x, v.y, z};
}

// An axis is a line through the origin.
Vec3 NearestPointOnAxis(Vec3 direction, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

// The length counts characters, not bytes.
std::string Truncate(std::string_view text, std::size_t maxLength);

using NamedValues = std::map<std::string, std::variant<int, double, std::string>, std::less<>>;

// Fills in "{name}" and "{name:.2f}". A placeholder whose name is unknown stays as it is; a format that does not suit
// its value throws.
std::string ToString(const NamedValues& values, std::string_view format);

}  // namespace twofold::ExtensionMethods
