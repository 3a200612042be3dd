// The picture that the game draws, and the display it is shown on. Sizes are in pixels.
#pragma once

#include <compare>
#include <vector>

#include "platform/math/Math.h"

namespace twofold {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshHz = 0;

    auto operator<=>(const Resolution&) const = default;
};

namespace Screen {

// What the game draws: the window's inside or, in full screen, the chosen resolution. Changes between frames only.
IVec2 size();
inline int width() {
    return size().x;
}
inline int height() {
    return size().y;
}
inline float aspect() {
    return static_cast<float>(width()) / static_cast<float>(height());
}

// The display's own size, whatever the game draws.
IVec2 displaySize();
int refreshHz();
// What the display offers, ascending and never empty.
std::vector<Resolution> resolutions();

bool fullScreen();
// Both take effect with the next frame. A refresh rate of 0 keeps the display's own.
void SetResolution(int width, int height, bool fullScreen, int refreshHz = 0);
// Full screen at the display's size, or back to the window as it was.
void SetFullScreen(bool fullScreen);

bool vsync();
void SetVsync(bool enabled);

// The most frames a second; 0 or less is no limit.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
}  // namespace twofold
