// The game's window: its size, full screen, and getting the picture into it.
#pragma once

#include <optional>
#include <vector>

#include "platform/device/SdlDevice.h"
#include "platform/device/sdl/GlWindow.h"
#include "platform/device/sdl/Viewport.h"

namespace twofold {

class SdlDisplay {
public:
    explicit SdlDisplay(const WindowOptions& options);

    void Apply(const DisplayRequest& request);
    // Takes the window as it is now for the whole of a frame.
    DisplayState Measure();
    const Viewport& viewport() const { return viewport_; }
    bool minimised() const;
    std::vector<Resolution> resolutions() const;

    unsigned ScreenFramebuffer();
    void Present(bool vsync);

private:
    int displayIndex() const;
    bool scaled() const { return viewport_.screenSize != viewport_.surfaceSize; }
    bool SwitchDisplayMode(const Resolution& resolution);
    void CopyToWindow();

    SdlSubsystem video_{SDL_INIT_VIDEO};
    GlWindow window_;
    Viewport viewport_;
    // In full screen the display keeps its own size, and the picture is scaled to it.
    std::optional<IVec2> fullScreenSize_;
    std::optional<bool> vsync_;
};

}  // namespace twofold
