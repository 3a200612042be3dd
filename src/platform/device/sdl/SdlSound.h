// Keeps the mixer running in real time: through the default sound device or, while there is none, into nothing.
#pragma once

#include <thread>

#include "platform/device/sdl/GlWindow.h"

namespace twofold {

class SdlSound {
public:
    SdlSound();
    ~SdlSound();

    // Notices devices coming and going.
    void Follow(const SDL_Event& event);

    // False while it plays silently.
    bool hasDevice() const { return device_ != 0; }

private:
    void Start();
    void Stop();

    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    std::jthread silentOutput_;
};

}  // namespace twofold
