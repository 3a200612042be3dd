// The real machine: a window, the player's keys, pads and sound output, and the desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/device/Device.h"
#include "platform/media/Image.h"

namespace twofold {

struct WindowOptions {
    std::string title;
    Image icon;
    IVec2 size{1280, 720};
    IVec2 smallestSize{640, 360};
};

// Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.0.
std::unique_ptr<Device> OpenSdlDevice(const WindowOptions& options);

}  // namespace twofold
