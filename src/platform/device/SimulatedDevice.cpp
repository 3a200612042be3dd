/*
 * Stands in for a real device by counting frames: BeginFrame moves the count on, and both the
 * clock and the amount of sound due are worked out from it. Window and GL context are opened only
 * when something first asks for graphics, so a run that draws nothing needs neither. Requests from
 * the game are recorded in public lists, and a display request is applied to displayState at the
 * start of the next frame.
 */
#include "platform/device/SimulatedDevice.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/device/desktop/Machine.h"
#include "platform/device/sdl/GlWindow.h"
#include "platform/sound/Mixer.h"
#include "platform/system/BackgroundJob.h"

namespace twofold {
namespace {

constexpr int REFRESH_HZ = 60;
constexpr int BYTES_PER_PIXEL = 4;

class AnsweredDialog final : public FileDialog {
public:
    // The answer is in place from the start, so the first Poll already reports the dialog as
    // closed.
    explicit AnsweredDialog(std::vector<std::filesystem::path> answer) { paths_ = std::move(answer); }

    bool Poll() override { return true; }
};

}  // namespace

// The window needs SDL's video running, so video is declared first; members are destroyed in
// reverse, which closes the window before video ends.
struct SimulatedDevice::Graphics {
    SdlSubsystem video{SDL_INIT_VIDEO};
    GlWindow window{"", {1, 1}, SDL_WINDOW_HIDDEN};
};

SimulatedDevice::SimulatedDevice(const Options& options)
    : machineInfo{.operatingSystem = "Linux", .model = "Simulated", .languageTag = UserLanguageTag()},
      options_(options),
      windowSize_(options.size) {
    displayState_ = {.screenSize = options.size, .display = {options.size.x, options.size.y, REFRESH_HZ}};
    Mixer::Get().SetRealTime(false);
    BackgroundJobs::SetDeterministic(true);
}

// Defaulted here because unique_ptr can delete Graphics only where the type is complete.
SimulatedDevice::~SimulatedDevice() = default;

std::vector<DeviceEvent> SimulatedDevice::BeginFrame() {
    // Counted before anything else, so the sound rendered below and seconds() already belong to
    // the new frame.
    ++frames_;
    RenderSound();
    if (displayRequest) ApplyDisplayRequest();

    std::vector<DeviceEvent> events = TakePosted();
    for (const DeviceEvent& event : events) {
        // The event is still passed on; displayState merely follows it.
        if (const auto* focus = std::get_if<FocusEvent>(&event)) displayState_.focused = focus->focused;
    }
    return events;
}

double SimulatedDevice::seconds() const {
    // 90 frames at 60 a second make 1.5 seconds, however long they took to run.
    return static_cast<double>(frames_) / options_.framesPerSecond;
}

void SimulatedDevice::RequireGraphics() {
    if (graphics_) return;
    // Override priority makes this win over an SDL_VIDEODRIVER set in the environment. It must be
    // set before Graphics starts SDL's video.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so Ctrl+C must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    graphics_ = std::make_unique<Graphics>();
}

unsigned SimulatedDevice::ScreenFramebuffer() {
    RequireGraphics();
    return graphics_->window.OffscreenFramebuffer(displayState_.screenSize);
}

std::vector<Resolution> SimulatedDevice::resolutions() const {
    std::vector<Resolution> offered;
    // The size in the options acts as the display, so 1280 by 720 offers the first three of these.
    for (const IVec2 size : {IVec2(640, 360), IVec2(960, 540), IVec2(1280, 720), IVec2(1920, 1080)}) {
        if (size.x <= options_.size.x && size.y <= options_.size.y) offered.push_back({size.x, size.y, REFRESH_HZ});
    }
    return offered;
}

std::unique_ptr<FileDialog> SimulatedDevice::ShowFileDialog(const FileRequest& request) {
    dialogsShown.push_back(request);
    // The exchange empties dialogAnswer, so one answer serves one dialog and the next is cancelled
    // unless a new answer is set.
    return std::make_unique<AnsweredDialog>(std::exchange(dialogAnswer, {}));
}

bool SimulatedDevice::OpenExternally(const std::string& target) {
    opened.push_back(target);
    return true;
}

// A window's swap hands the frame to the driver. Offscreen nothing else would, and a software driver keeps every
// frame's work, and what it frees, until it is told to finish.
void SimulatedDevice::Present() {
    glFlush();
    pictureRequested_ = false;
}

std::vector<std::uint8_t> SimulatedDevice::ReadPixels() {
    const IVec2 size = displayState_.screenSize;
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(size.x) * BYTES_PER_PIXEL;
    std::vector<std::uint8_t> rgba(rowBytes * size.y);
    // Fetched before any GL call here, since it opens the graphics if nothing has done so yet.
    const unsigned framebuffer = ScreenFramebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    // OpenGL gives the bottom row first. Rows are swapped from both ends towards the middle; with
    // an odd height the middle row stays where it is.
    const auto row = [&](int y) { return rgba.begin() + y * rowBytes; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (std::size_t alpha = BYTES_PER_PIXEL - 1; alpha < rgba.size(); alpha += BYTES_PER_PIXEL) rgba[alpha] = 0xFF;
    return rgba;
}

void SimulatedDevice::ApplyDisplayRequest() {
    const auto [resolution, fullScreen] = *std::exchange(displayRequest, std::nullopt);
    // windowSize_ changes only for a windowed request, so full screen can return to it. With
    // options of 1280 by 720, a window set to 800 by 600 goes to 1280 by 720 in full screen and
    // back to 800 by 600 afterwards.
    IVec2 size = fullScreen ? options_.size : windowSize_;
    if (resolution) size = {resolution->width, resolution->height};
    if (!fullScreen) windowSize_ = size;
    displayState_.screenSize = size;
    displayState_.fullScreen = fullScreen;
}

// Counted from the start, so that a rate that does not divide the sample rate gathers no error.
void SimulatedDevice::RenderSound() {
    // At 144 frames a second, a sample rate of 48000 would give frames of 333, 333 and 334
    // samples, exactly 1000 for the three.
    const std::int64_t due = frames_ * Mixer::SAMPLE_RATE_HZ / options_.framesPerSecond;
    samples_.resize((due - std::exchange(samplesRendered_, due)) * Mixer::CHANNELS);
    Mixer::Get().Render(samples_);
    if (onSound) onSound(samples_);
}

}  // namespace twofold
