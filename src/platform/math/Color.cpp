/*
 * Converts between RGB and HSV by dividing the hue circle into six sectors.
 */
#include "platform/math/Color.h"

#include "platform/math/Math.h"

namespace twofold {

Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&](float sectorOffset) {
        const float sector = Wrap(sectorOffset + hsv.hue * 6, 6);
        return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Hsv Color::ToHsv() const {
    const float brightest = std::max({r, g, b});
    const float range = brightest - std::min({r, g, b});
    if (range <= 0 || brightest <= 0) return {0, 0, brightest};

    float sector = (r - g) / range + 4;
    if (brightest == r) {
        sector = (g - b) / range;
    } else if (brightest == g) {
        sector = (b - r) / range + 2;
    }
    // With red brightest and blue above green the sector is negative, and Wrap brings it back: -1
    // becomes 5/6 of a turn.
    return {Wrap(sector / 6, 1), range / brightest, brightest};
}

}  // namespace twofold
