#include "platform/ui/graphics/Graphic.h"

namespace twofold::ui {

// Position and size are rounded apart, so that the size holds while the box moves. The tolerance decides halves alike
// for boxes that lie on top of each other.
Rect PaintContext::Snapped(const Rect& local) const {
    constexpr float TOLERANCE_PIXELS = 0.01f;
    const Vec2 scale(toPixels[0].x, toPixels[1].y);
    const bool upright = toPixels[0].y == 0 && toPixels[1].x == 0 && toPixels[3].w == 1;
    if (!upright || scale.x * scale.y == 0) return local;

    const Vec2 origin(toPixels[3]);
    const Vec2 corner = (glm::round(local.min * scale + origin + TOLERANCE_PIXELS) - origin) / scale;
    const Vec2 pixels = glm::max(glm::round(local.size() * glm::abs(scale) + TOLERANCE_PIXELS), 1.0f);
    return Rect::FromSize(corner, pixels / glm::abs(scale));
}

}  // namespace twofold::ui
