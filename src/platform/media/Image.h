// Pictures in memory, and the files they come from and go to. Needs no graphics context.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel FromColor(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    Pixel Premultiplied() const;
    Pixel Unpremultiplied() const;
    bool operator==(const Pixel&) const = default;
};

// A picture that is malformed, too large or unreadable.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Eight bits a channel with straight alpha, in rows from the top.
class Image {
public:
    static constexpr int MAX_SIDE_PIXELS = 16384;
    static constexpr std::int64_t MAX_AREA_PIXELS = std::int64_t{8192} * 8192;

    Image() = default;
    // Throws ImageError when a side is not positive or the limits are passed.
    explicit Image(IVec2 size, Pixel fill = {});

    // PNG, JPEG or the first frame of a GIF, told apart by content. Both throw ImageError.
    static Image Decode(std::string_view bytes);
    static Image Load(const std::filesystem::path& file);
    static void CheckSize(std::int64_t width, std::int64_t height);

    std::string EncodePng() const;
    // Bilinear; when shrinking, every source pixel still counts.
    Image Resized(IVec2 size) const;

    IVec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool empty() const { return pixels_.empty(); }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

private:
    IVec2 size_{0};
    std::vector<Pixel> pixels_;
};

}  // namespace twofold
