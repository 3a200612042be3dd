// The one seam to the machine: window, events, clock, sound output and the desktop around them. Only the engine layer
// talks to it; the game uses Screen, Application, FileDialog and Input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/FileDialog.h"
#include "platform/device/Screen.h"
#include "platform/input/Events.h"

namespace twofold {

struct DisplayState {
    IVec2 screenSize{1280, 720};
    Resolution display;
    bool fullScreen = false;
    bool focused = true;
};

struct DisplayRequest {
    std::optional<Resolution> resolution;  // empty: the display's own in full screen, else the window as it was
    bool fullScreen = false;
};

struct FramePacing {
    bool vsync = true;
    int targetFrameRate = 0;
};

class Device {
public:
    // There is one at a time. Throws when there is none.
    static Device& Get();

    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Waits until the next frame is due, applies a requested display change and hands over what has happened.
    virtual std::vector<DeviceEvent> BeginFrame() = 0;
    // Monotonic, from the device's creation.
    virtual double seconds() const = 0;
    // Makes the next frame see an event.
    void Post(const DeviceEvent& event);

    // Call before any GL call: the simulated device makes its OpenGL ES 3.0 context only when first asked.
    virtual void RequireGraphics() = 0;
    // False when nobody would see this frame, so that drawing it can be skipped.
    virtual bool wantsPicture() const = 0;
    // The GL framebuffer that stands for the screen in this frame, not always 0. It has a stencil buffer.
    virtual unsigned ScreenFramebuffer() = 0;
    virtual void Present() = 0;

    const DisplayState& displayState() const { return displayState_; }
    virtual std::vector<Resolution> resolutions() const = 0;
    std::optional<DisplayRequest> displayRequest;
    FramePacing pacing;

    virtual AudioOutputInfo audioOutput() const = 0;
    virtual const MachineInfo& machine() const = 0;

    virtual std::unique_ptr<FileDialog> ShowFileDialog(const FileRequest& request) = 0;
    // Hands a checked web address or an absolute folder path to the desktop.
    virtual bool OpenExternally(const std::string& target) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Empty while no text field has the keyboard.
    virtual void SetTextCaret(std::optional<Rect> caret) = 0;

protected:
    Device();

    std::vector<DeviceEvent> TakePosted() { return std::exchange(posted_, {}); }

    DisplayState displayState_;

private:
    std::vector<DeviceEvent> posted_;
};

}  // namespace twofold
