// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
#pragma once

#include <cstdint>

namespace twofold {

// FromHsv wraps the hue, so 1.25 turns means the same as 0.25.
struct Hsv {
    float hue = 0;  // in turns
    float saturation = 0;
    float value = 0;
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        // Shifts bind tighter than the mask: 0xFF8000 gives 1, 128 / 255 and 0. Bits above the
        // lowest 24 are ignored.
        return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }
    static Color FromHsv(Hsv hsv);

    // Drops alpha, and FromHsv returns an opaque colour, so a round trip has to restore it through
    // WithAlpha.
    Hsv ToHsv() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha too and do not clamp: White + White has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

}  // namespace twofold
