#include "platform/device/sdl/SdlSound.h"

#include <string_view>

#include "platform/sound/Mixer.h"
#include "platform/sound/SilentOutput.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

SDL_AudioDeviceID OpenDefaultDevice() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) == "dummy") return 0;

    SDL_AudioSpec format{};
    format.freq = Mixer::SAMPLE_RATE_HZ;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::CHANNELS;
    format.samples = OUTPUT_BUFFER_FRAMES;
    format.callback = [](void*, Uint8* buffer, int bytes) {
        Mixer::Get().Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

}  // namespace

SdlSound::SdlSound() {
    Mixer::Get().SetRealTime(true);
    Start();
}

SdlSound::~SdlSound() {
    Stop();
}

void SdlSound::Follow(const SDL_Event& event) {
    // SDL may report a loss more than once; while none is open, playing silently goes on.
    const bool lost = event.type == SDL_AUDIODEVICEREMOVED && device_ != 0 && event.adevice.which == device_;
    const bool found = event.type == SDL_AUDIODEVICEADDED && device_ == 0;
    if (!(lost || found) || event.adevice.iscapture) return;
    if (lost) Stop();
    Start();
}

// Only one thread at a time may run the mixer, so the silent one ends before the device is unpaused.
void SdlSound::Start() {
    device_ = OpenDefaultDevice();
    if (device_ != 0) {
        silentOutput_ = {};
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    } else if (!silentOutput_.joinable()) {
        Log::Warning("There is no sound device: playing silently");
        silentOutput_ = std::jthread(PlaySilently);
    }
}

void SdlSound::Stop() {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
    silentOutput_ = {};
}

}  // namespace twofold
