// Keeps the mixer running in real time: through the default sound device or, while there is none, into nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/device/sdl/GlWindow.h"

namespace twofold {

// SDL's driver for the sound server.
constexpr std::string_view SDL_SERVER_DRIVER = "pulseaudio";

// The names of the sound drivers that this SDL has, in the order in which it tries them.
std::vector<std::string> SdlAudioDrivers();

// The driver that SDL tries first when SDL_AUDIODRIVER is `setting`, as `drivers` spell it: the first name of the
// comma-separated list that is one of them in any case, or "pulse", which SDL also takes for SDL_SERVER_DRIVER. Names
// of no driver are passed over. Empty when none is left, and SDL then has no sound at all.
std::string FirstAudioDriverAskedFor(std::string_view setting, const std::vector<std::string>& drivers);

class SdlSound {
public:
    SdlSound();
    // Waits a moment at most for the device to close: its thread may wait for ever on a sound server that has stopped
    // answering.
    ~SdlSound();

    // Notices devices coming and going.
    void Follow(const SDL_Event& event);

    // False while it plays silently.
    bool hasDevice() const { return device_ != 0; }

private:
    class Feed;

    static SDL_AudioDeviceID OpenDefaultDevice(Feed& feed);
    void Start();
    void Stop();
    void Close();

    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    // What the device's thread renders through, for as long as SDL may call it.
    std::shared_ptr<Feed> feed_;
    std::jthread silentOutput_;
};

}  // namespace twofold
