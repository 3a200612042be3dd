// A drawing of our own in SVG. Not for files from strangers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Image.h"

namespace twofold {

class Svg {
public:
    // Reads only the root tag, so it is cheap. Throws ImageError when that gives no size.
    explicit Svg(std::string text);

    // The root's width and height, or else those of its viewBox.
    Vec2 size() const { return size_; }
    // The numbers in an attribute of the root; none when it is absent.
    std::vector<float> RootNumbers(std::string_view attribute) const;
    // Stretches the drawing over `pixels`. Throws ImageError when the text is malformed.
    Image Rasterise(IVec2 pixels) const;

private:
    std::string text_;
    Vec2 size_{0};
};

}  // namespace twofold
