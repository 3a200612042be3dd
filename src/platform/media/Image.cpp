/*
 * Converts pixels between float, straight and premultiplied forms, and resizes images in two
 * passes. Resized works out the weights for columns and rows once, blends the source rows into one
 * row of floats, then blends that row across. Colours stay multiplied by their alpha between
 * Weighted and Unweighted.
 */
#include "platform/media/Image.h"

#include <cmath>

#include <fmt/format.h>

namespace twofold {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

// The source pixels that make one resized pixel along an axis.
struct Taps {
    // Index of the source pixel that weights[0] belongs to; the others follow it one by one.
    int first = 0;
    std::vector<float> weights;
};

// A tent filter, widened when shrinking so that no source pixel is skipped.
std::vector<Taps> TentTaps(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float radius = std::max(step, 1.0f);
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        // Pixel centres lie at half positions. From 4 pixels to 2, step and radius are 2 and the
        // first centre is 0.5, so sources 0 to 2 get the weights 1.5, 1.5 and 0.5 before they are
        // normalised.
        const float centre = (i + 0.5f) * step - 0.5f;
        Taps& taps = all[i];
        taps.first = std::max(0, CeilToInt(centre - radius));
        const int last = std::min(from - 1, FloorToInt(centre + radius));
        float total = 0;
        for (int source = taps.first; source <= last; ++source) {
            total += taps.weights.emplace_back(std::max(0.0f, radius - std::abs(source - centre)));
        }
        // Taps cut off at the border would sum to less, and the edges would fade.
        for (float& weight : taps.weights) weight /= total;
    }
    return all;
}

// Colours are weighted by their opacity, or hidden ones would bleed into the edges.
Vec4 Weighted(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, 1) * static_cast<float>(pixel.a);
}

Pixel Unweighted(Vec4 sum) {
    // Fully transparent sources leave no colour to recover, and dividing by their alpha would be a
    // division by zero.
    if (sum.a <= 0) return {};
    const Vec3 rgb = Vec3(sum) / (sum.a * 255);
    return Pixel::FromColor({rgb.r, rgb.g, rgb.b, sum.a / 255});
}

}  // namespace

Pixel Pixel::FromColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixel Pixel::Premultiplied() const {
    if (a == 255) return *this;
    // Adding 127 rounds to nearest: 100 at alpha 128 becomes 50, and Unpremultiplied turns 50 back
    // into 100.
    const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scale(r), scale(g), scale(b), a};
}

Pixel Pixel::Unpremultiplied() const {
    if (a == 255 || a == 0) return *this;
    const auto scale = [this](int channel) {
        // The cap matters for a channel greater than its alpha, which would not fit in a byte.
        return static_cast<std::uint8_t>(std::min((channel * 255 + a / 2) / a, 255));
    };
    return {scale(r), scale(g), scale(b), a};
}

Image::Image(IVec2 size, Pixel fill) : size_(size) {
    // Comes before the allocation, so a negative side cannot turn into a huge count.
    CheckSize(size.x, size.y);
    pixels_.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

void Image::CheckSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) throw ImageError(fmt::format("An image of {} x {} pixels is empty", width, height));
    if (width > MAX_SIDE_PIXELS || height > MAX_SIDE_PIXELS || width * height > MAX_AREA_PIXELS) {
        throw ImageError(fmt::format("An image of {} x {} pixels is too large", width, height));
    }
}

Image Image::Resized(IVec2 size) const {
    // Refuses an empty source; the constructor below checks the target size.
    CheckSize(width(), height());
    Image resized(size);
    const std::vector<Taps> columns = TentTaps(width(), size.x);
    const std::vector<Taps> rows = TentTaps(height(), size.y);
    std::vector<Vec4> blendedRow;
    for (int y = 0; y < size.y; ++y) {
        blendedRow.assign(width(), Vec4(0));
        for (int sourceY = rows[y].first; const float weight : rows[y].weights) {
            for (int x = 0; x < width(); ++x) blendedRow[x] += Weighted(at(x, sourceY)) * weight;
            ++sourceY;
        }
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (int sourceX = columns[x].first; const float weight : columns[x].weights) {
                sum += blendedRow[sourceX++] * weight;
            }
            resized.at(x, y) = Unweighted(sum);
        }
    }
    return resized;
}

}  // namespace twofold
