// A machine for tests and the driver: a clock that moves one frame at a time, exactly that frame's worth of sound, an
// offscreen picture, and input that is posted by hand. It needs no display and no sound card.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/device/Device.h"

namespace twofold {

class SimulatedDevice final : public Device {
public:
    struct Options {
        IVec2 size{1280, 720};
        int framesPerSecond = 60;
        bool drawEveryFrame = false;
    };

    explicit SimulatedDevice(const Options& options);
    ~SimulatedDevice() override;

    std::vector<DeviceEvent> BeginFrame() override;
    double seconds() const override;

    void RequireGraphics() override;
    bool wantsPicture() const override { return options_.drawEveryFrame || pictureRequested_; }
    unsigned ScreenFramebuffer() override;
    void Present() override;
    std::vector<Resolution> resolutions() const override;

    AudioOutputInfo audioOutput() const override { return output; }
    const MachineInfo& machine() const override { return machineInfo; }

    std::unique_ptr<FileDialog> ShowFileDialog(const FileRequest& request) override;
    bool OpenExternally(const std::string& target) override;
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    std::string clipboardText() const override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void SetTextCaret(std::optional<Rect> caret) override { textCaret = caret; }

    // Has the next frame drawn.
    void RequestPicture() { pictureRequested_ = true; }
    // The last frame drawn, as opaque RGBA bytes with the top row first.
    std::vector<std::uint8_t> ReadPixels();

    // What the machine is like.
    AudioOutputInfo output{AudioOutputKind::Speaker, "Simulated speaker"};
    MachineInfo machineInfo;
    // The next dialog takes this answer. Empty cancels it.
    std::vector<std::filesystem::path> dialogAnswer;
    // Hears each frame's interleaved stereo samples.
    std::function<void(std::span<const float>)> onSound;

    // What the game has asked of it.
    std::vector<FileRequest> dialogsShown;
    std::vector<std::string> opened;
    std::vector<int> vibrations;
    std::optional<Rect> textCaret;

private:
    struct Graphics;

    void ApplyDisplayRequest();
    void RenderSound();

    Options options_;
    IVec2 windowSize_;
    std::int64_t frames_ = 0;
    std::int64_t samplesRendered_ = 0;
    std::vector<float> samples_;
    bool pictureRequested_ = false;
    std::string clipboard_;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace twofold
