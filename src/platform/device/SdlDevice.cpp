#include "platform/device/SdlDevice.h"

#include <chrono>
#include <optional>
#include <thread>

#include "platform/device/Process.h"
#include "platform/device/desktop/DesktopDialog.h"
#include "platform/device/desktop/Machine.h"
#include "platform/device/desktop/OutputWatcher.h"
#include "platform/device/desktop/PulseSound.h"
#include "platform/device/desktop/ServerConnection.h"
#include "platform/device/sdl/SdlDisplay.h"
#include "platform/device/sdl/SdlInput.h"
#include "platform/device/sdl/SdlPads.h"
#include "platform/device/sdl/SdlSound.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

using Clock = std::chrono::steady_clock;

// With vertical sync the display sets the pace. Our own limit then stays just above it, for when the swap does not
// wait: on a hidden window, or with a driver that ignores the request.
constexpr double VSYNC_HEADROOM = 1.05;

void SetHints(const std::string& title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    // Looking for a Wayland desktop where there is none prints errors of its own.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Input works out for itself when a finger is the mouse and when the mouse is a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL has the sound server queue a single buffer, which runs dry whenever the machine is busy. Calibration absorbs
    // a little more delay; it cannot absorb drop-outs.
    SDL_setenv("PULSE_LATENCY_MSEC", "20", /*overwrite=*/0);
}

// The game's own output whenever there is a sound server, even one that is slow or does not answer yet, so that SDL
// never starts its audio and its watch over the server's outputs, which does not survive the last one going, and never
// holds up the start waiting for the server. SDL's for machines without a server, and when SDL_AUDIODRIVER has SDL try
// another driver first. A game that found neither a server nor a device looks for a server now and then, and takes it.
class SoundOutput {
public:
    SoundOutput() {
        if (mayUseOwn_) own_ = PulseSound::Connect();
        if (!own_) sdl_.emplace();
    }

    void Follow(const SDL_Event& event) {
        if (sdl_) sdl_->Follow(event);
    }

    void BeginFrame() {
        if (own_) return own_->ReportLosses();
        sdl_->Poll();
        if (!mayUseOwn_ || sdl_->hasDevice() || Clock::now() < nextLook_) return;
        // Looking costs one refused connection on this machine.
        nextLook_ = Clock::now() + RETRY_PERIOD;
        if (!SoundServerIsThere()) return;
        // SDL's silent thread ends before the new output's starts: only one may run the mixer. SDL has told of the
        // silence already, unless its device is still opening, which is then left to end by itself.
        sdl_.reset();
        own_ = PulseSound::Connect(PulseSound::Joining::AfterSilence);
        if (!own_) sdl_.emplace();
    }

private:
    // SDL_AUDIODRIVER as SDL reads it, which is as a hint too. Unset, the game chooses. SDL passes over the drivers
    // that do not start, and so does the game; but it does not try SDL's driver for the server, which connects to the
    // server as it starts and waits half a minute for one that does not answer.
    static bool MayUseOwn() {
        const char* setting = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (!setting || !*setting) return true;
        const auto startsUnlessTheServers = [](const std::string& driver) {
            return driver == SDL_SERVER_DRIVER || SdlAudioDriverStarts(driver);
        };
        return FirstAudioDriverAskedFor(setting, SdlAudioDrivers(), startsUnlessTheServers) == SDL_SERVER_DRIVER;
    }

    bool mayUseOwn_ = MayUseOwn();
    std::unique_ptr<PulseSound> own_;
    std::optional<SdlSound> sdl_;
    Clock::time_point nextLook_;
};

// Releases and moves still pass while a dialog is open, so that nothing stays held.
bool StartsAnAction(const DeviceEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down;
    if (const auto* finger = std::get_if<FingerEvent>(&event)) return finger->action == FingerEvent::Action::Down;
    return std::holds_alternative<TextEvent>(event) || std::holds_alternative<WheelEvent>(event);
}

class SdlDevice final : public Device {
public:
    explicit SdlDevice(const WindowOptions& options) : display_(options) {
        SDL_StopTextInput();
        displayState_ = display_.Measure();
    }

    std::vector<DeviceEvent> BeginFrame() override {
        WaitForFrame();
        if (displayRequest) display_.Apply(*std::exchange(displayRequest, std::nullopt));

        std::vector<DeviceEvent> events = TakePosted();
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
        sound_.BeginFrame();
        if (!openDialog_.expired()) std::erase_if(events, StartsAnAction);

        displayState_ = display_.Measure();
        if (std::exchange(minimised_, display_.minimised()) != display_.minimised()) {
            events.push_back(BackgroundEvent{minimised_});
        }
        return events;
    }

    double seconds() const override { return std::chrono::duration<double>(Clock::now() - created_).count(); }

    void RequireGraphics() override {}
    bool wantsPicture() const override { return !minimised_; }
    unsigned ScreenFramebuffer() override { return display_.ScreenFramebuffer(); }
    void Present() override { display_.Present(pacing.vsync); }
    std::vector<Resolution> resolutions() const override { return display_.resolutions(); }

    AudioOutputInfo audioOutput() const override { return outputWatcher_.output(); }
    const MachineInfo& machine() const override { return machine_; }

    std::unique_ptr<FileDialog> ShowFileDialog(const FileRequest& request) override {
        auto dialog = std::make_unique<DesktopDialog>(request);
        openDialog_ = dialog->helper();
        return dialog;
    }

    bool OpenExternally(const std::string& target) override {
        const bool started = Process::Launch({"xdg-open", target});
        if (!started) Log::Error("Cannot open {}: xdg-open is not installed", target);
        return started;
    }

    void Vibrate(int milliseconds) override { pads_.Rumble(milliseconds); }

    std::string clipboardText() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void SetTextCaret(std::optional<Rect> caret) override {
        if (!caret) return SDL_StopTextInput();
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        const Vec2 topLeft = display_.viewport().ToWindow({caret->min.x, caret->max.y});
        const Vec2 size = display_.viewport().ToWindow({caret->max.x, caret->min.y}) - topLeft;
        const SDL_Rect area{RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
        SDL_SetTextInputRect(&area);
    }

private:
    // 0 is no limit.
    double FrameRateLimit() const {
        const int refreshHz = displayState_.display.refreshHz;
        const bool targetIsSlower = pacing.targetFrameRate > 0 && pacing.targetFrameRate < refreshHz;
        if ((pacing.vsync || minimised_) && !targetIsSlower) return refreshHz * VSYNC_HEADROOM;
        return std::max(pacing.targetFrameRate, 0);
    }

    // The wait comes before the events are read, so that a press is as fresh as it can be when it is judged.
    void WaitForFrame() {
        const double limit = FrameRateLimit();
        const std::chrono::duration<double> period(limit > 0 ? 1 / limit : 0);
        frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(frameDue_);
    }

    void Translate(const SDL_Event& event, std::vector<DeviceEvent>& events) {
        TranslateInput(event, display_.viewport(), events);
        pads_.Translate(event, events);
        sound_.Follow(event);
        if (event.type == SDL_QUIT) events.push_back(QuitEvent{});
        if (event.type != SDL_WINDOWEVENT) return;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back(FocusEvent{true});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back(FocusEvent{false});
    }

    SdlDisplay display_;
    SdlPads pads_;
    SoundOutput sound_;
    OutputWatcher outputWatcher_;
    MachineInfo machine_ = DescribeMachine();
    std::weak_ptr<const Process> openDialog_;
    Clock::time_point created_ = Clock::now();
    Clock::time_point frameDue_;
    bool minimised_ = false;
};

}  // namespace

std::unique_ptr<Device> OpenSdlDevice(const WindowOptions& options) {
    SetHints(options.title);
    return std::make_unique<SdlDevice>(options);
}

}  // namespace twofold
