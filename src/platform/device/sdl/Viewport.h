// Where the game's picture lies in the window: as large as fits, centred, with its shape kept.
#pragma once

#include "platform/math/Math.h"

namespace twofold {

struct Viewport {
    Vec2 windowSize{1};  // in the desktop's units, which a dense display makes larger than a pixel
    IVec2 surfaceSize{1};
    IVec2 screenSize{1};

    // In the surface's pixels.
    Rect area() const {
        const Vec2 room = Vec2(surfaceSize) / Vec2(screenSize);
        return Rect::Around(Vec2(surfaceSize) * 0.5f, Vec2(screenSize) * std::min(room.x, room.y));
    }

    // The window counts from its top left, the screen from its bottom left.
    Vec2 ToScreen(Vec2 inWindow) const {
        const Vec2 onSurface = Vec2(inWindow.x, windowSize.y - inWindow.y) * (Vec2(surfaceSize) / windowSize);
        return (onSurface - area().min) * (Vec2(screenSize) / area().size());
    }

    Vec2 ToWindow(Vec2 onScreen) const {
        const Vec2 onSurface = area().min + onScreen * (area().size() / Vec2(screenSize));
        const Vec2 fromBottom = onSurface * (windowSize / Vec2(surfaceSize));
        return {fromBottom.x, windowSize.y - fromBottom.y};
    }
};

}  // namespace twofold
