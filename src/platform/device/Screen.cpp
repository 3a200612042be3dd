/*
 * Free functions that read and change the game's picture by way of the one Device. Sizes, refresh
 * rate and full screen are read from its displayState, and a change to them is left in
 * displayRequest for the device to take up when a frame begins, so a value read straight after a
 * change is still the old one. Vertical sync and the frame limit go directly into pacing and read
 * back at once.
 */
#include "platform/device/Screen.h"

#include <algorithm>

#include "platform/device/Device.h"

namespace twofold::Screen {
namespace {

constexpr int LARGEST_SIDE_PIXELS = 8192;

// 0 and negative sides become 1, and 10000 becomes 8192.
int SupportedSide(int pixels) {
    return std::clamp(pixels, 1, LARGEST_SIDE_PIXELS);
}

}  // namespace

IVec2 size() {
    return Device::Get().displayState().screenSize;
}

IVec2 displaySize() {
    const Resolution& display = Device::Get().displayState().display;
    return {display.width, display.height};
}

int refreshHz() {
    return Device::Get().displayState().display.refreshHz;
}

std::vector<Resolution> resolutions() {
    std::vector<Resolution> offered = Device::Get().resolutions();
    // The display's present mode goes in as well, which keeps the list from being empty when the
    // device offers nothing.
    offered.push_back(Device::Get().displayState().display);
    std::ranges::sort(offered);
    // std::unique drops only equal neighbours, so the sort has to come first.
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    return offered;
}

bool fullScreen() {
    return Device::Get().displayState().fullScreen;
}

void SetResolution(int width, int height, bool fullScreen, int refreshHz) {
    // There is one slot for requests: a second call before the device takes it replaces the first.
    Device::Get().displayRequest = {Resolution{SupportedSide(width), SupportedSide(height), refreshHz}, fullScreen};
}

void SetFullScreen(bool fullScreen) {
    // No resolution in the request leaves the choice of size to the device.
    Device::Get().displayRequest = {std::nullopt, fullScreen};
}

bool vsync() {
    return Device::Get().pacing.vsync;
}

void SetVsync(bool enabled) {
    Device::Get().pacing.vsync = enabled;
}

int targetFrameRate() {
    return Device::Get().pacing.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Device::Get().pacing.targetFrameRate = framesPerSecond;
}

}  // namespace twofold::Screen
