/*
 * Opens the window, switches it between windowed and full screen, and brings each frame's picture
 * to it. Measure stores the viewport that the other methods work from, so it comes before
 * ScreenFramebuffer and Present in a frame, and Apply converts sizes with the last one measured.
 * When the picture and the surface differ in size, the frame is drawn offscreen and Present
 * stretches it into the window; otherwise it is drawn straight into the window.
 */
#include "platform/device/sdl/SdlDisplay.h"

#include <stdexcept>

#include <epoxy/gl.h>

#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr int ASSUMED_REFRESH_HZ = 60;
// A new window leaves room for the desktop's panels and its own title bar.
constexpr float LARGEST_SHARE_OF_DISPLAY = 0.9f;

Resolution ResolutionOf(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : ASSUMED_REFRESH_HZ};
}

// Without a display SDL falls back on a driver that shows nothing, and says nothing.
GlWindow OpenWindow(const SdlSubsystem& video, const WindowOptions& options) {
    const std::string_view driver = video.running() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
    }

    // The size asked for stands if it fits or if the usable bounds are unknown. Otherwise both
    // sides shrink by the tighter ratio and then by the share above: 1920x1080 in a room of
    // 1600x1000 gives a ratio of 0.83 and a window of about 1440x810.
    IVec2 size = options.size;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) == 0 && (room.w < size.x || room.h < size.y)) {
        const Vec2 fit = Vec2(room.w, room.h) / Vec2(size);
        size = Vec2(size) * std::min(fit.x, fit.y) * LARGEST_SHARE_OF_DISPLAY;
    }
    return GlWindow(options.title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The surface borrows the icon's pixels, so the icon has to outlive it. SDL keeps its own copy for
// the window, which is why the surface can go at once.
void SetIcon(SDL_Window* window, Image icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                                              icon.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// video_ is declared before window_, so SDL's video part starts before the window opens and stops
// after it has closed.
SdlDisplay::SdlDisplay(const WindowOptions& options) : window_(OpenWindow(video_, options)) {
    SDL_SetWindowMinimumSize(window_.get(), options.smallestSize.x, options.smallestSize.y);
    if (!options.icon.empty()) SetIcon(window_.get(), options.icon);
}

void SdlDisplay::Apply(const DisplayRequest& request) {
    const std::optional<Resolution>& resolution = request.resolution;
    fullScreenSize_.reset();
    if (request.fullScreen) {
        if (resolution) fullScreenSize_ = IVec2(resolution->width, resolution->height);
        // A real mode switch is tried first. If it is not needed or fails, the window covers the
        // desktop and fullScreenSize_ makes Measure ask for a scaled picture.
        if (resolution && SwitchDisplayMode(*resolution)) return;
        if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning("Cannot go full screen: {}", SDL_GetError());
        }
        return;
    }

    SDL_SetWindowFullscreen(window_.get(), 0);
    if (!resolution) return;
    // Resolutions are in pixels but SDL sizes windows in its own units. With a window of 1280x720
    // on a surface of 2560x1440 the factor is 0.5, so 1920x1080 becomes a window of 960x540.
    const Vec2 unitsPerPixel = viewport_.windowSize / Vec2(viewport_.surfaceSize);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex());
    // A maximised or minimised window returns to normal first, so that the new size applies to it.
    SDL_RestoreWindow(window_.get());
    SDL_SetWindowSize(window_.get(), RoundToInt(resolution->width * unitsPerPixel.x),
                      RoundToInt(resolution->height * unitsPerPixel.y));
    SDL_SetWindowPosition(window_.get(), centred, centred);
}

DisplayState SdlDisplay::Measure() {
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    const bool fullScreen = flags & SDL_WINDOW_FULLSCREEN;

    IVec2 window;
    IVec2 surface;
    SDL_GetWindowSize(window_.get(), &window.x, &window.y);
    SDL_GL_GetDrawableSize(window_.get(), &surface.x, &surface.y);
    // At least one pixel each way, since these sizes are divided by and used for framebuffer
    // storage.
    surface = glm::max(surface, 1);
    viewport_ = {glm::max(window, 1), surface, fullScreen ? fullScreenSize_.value_or(surface) : surface};

    SDL_DisplayMode desktop{};
    SDL_DisplayMode current{};
    SDL_GetDesktopDisplayMode(displayIndex(), &desktop);
    SDL_GetCurrentDisplayMode(displayIndex(), &current);
    // The desktop's size is reported with the refresh rate that the display runs at now, which
    // differs after a mode switch.
    desktop.refresh_rate = current.refresh_rate;
    return {viewport_.screenSize, ResolutionOf(desktop), fullScreen, (flags & SDL_WINDOW_INPUT_FOCUS) != 0};
}

bool SdlDisplay::minimised() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

std::vector<Resolution> SdlDisplay::resolutions() const {
    std::vector<Resolution> offered;
    // A failed count is negative, so the list then stays empty.
    for (int i = 0; i < SDL_GetNumDisplayModes(displayIndex()); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(displayIndex(), i, &mode) == 0) offered.push_back(ResolutionOf(mode));
    }
    return offered;
}

unsigned SdlDisplay::ScreenFramebuffer() {
    return scaled() ? window_.OffscreenFramebuffer(viewport_.screenSize) : 0;
}

void SdlDisplay::Present(bool vsync) {
    // vsync_ starts empty, which differs from both values, so the first frame sets the interval
    // and later ones only on a change.
    if (std::exchange(vsync_, vsync) != vsync) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    if (scaled()) CopyToWindow();
    SDL_GL_SwapWindow(window_.get());
}

int SdlDisplay::displayIndex() const {
    // SDL answers with a negative number on failure; the first display stands in.
    return std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
}

// Only another refresh rate is worth the flicker of a real mode switch.
bool SdlDisplay::SwitchDisplayMode(const Resolution& resolution) {
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(displayIndex(), &desktop);
    // A desktop that reports no rate counts as 60 Hz here, so asking for 60 on it does not switch.
    if (resolution.refreshHz <= 0 || resolution.refreshHz == ResolutionOf(desktop).refreshHz) return false;

    const SDL_DisplayMode wanted{desktop.format, resolution.width, resolution.height, resolution.refreshHz, nullptr};
    return SDL_SetWindowDisplayMode(window_.get(), &wanted) == 0 &&
           SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN) == 0;
}

void SdlDisplay::CopyToWindow() {
    const IVec2 from = viewport_.screenSize;
    const Rect to = viewport_.area();
    constexpr GLfloat BLACK[] = {0, 0, 0, 1};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissoring would cut both the clear and the blit. The clear blackens the whole window,
    // including what the picture's area leaves free. Scissoring stays off and the window stays
    // bound for drawing afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, BLACK);
    glBlitFramebuffer(0, 0, from.x, from.y, RoundToInt(to.min.x), RoundToInt(to.min.y), RoundToInt(to.max.x),
                      RoundToInt(to.max.y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace twofold
