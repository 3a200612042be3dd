#include "platform/device/sdl/SdlSound.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/sound/Mixer.h"
#include "platform/sound/SilentOutput.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

constexpr std::string_view SERVER_DRIVER_SHORT_NAME = "pulse";

// Closing waits for SDL's audio thread, which is done within a buffer or two unless a sound server behind the device
// has stopped answering: then it waits for ever. Quitting must not.
constexpr std::chrono::milliseconds CLOSE_PATIENCE{500};

}  // namespace

std::vector<std::string> SdlAudioDrivers() {
    std::vector<std::string> drivers(static_cast<std::size_t>(std::max(SDL_GetNumAudioDrivers(), 0)));
    for (std::size_t i = 0; i < drivers.size(); ++i) drivers[i] = SDL_GetAudioDriver(static_cast<int>(i));
    return drivers;
}

std::string FirstAudioDriverAskedFor(std::string_view setting, const std::vector<std::string>& drivers) {
    for (const std::string& asked : Strings::Split(setting, ',')) {
        const std::string_view name =
            Strings::EqualIgnoringCase(asked, SERVER_DRIVER_SHORT_NAME) ? SDL_SERVER_DRIVER : asked;
        const auto driver = std::ranges::find_if(
            drivers, [&](const std::string& known) { return Strings::EqualIgnoringCase(known, name); });
        if (driver != drivers.end()) return *driver;
    }
    return {};
}

// Once cut, it renders silence, so that a device that could not be closed never runs the mixer beside the next output,
// nor after the mixer has gone.
class SdlSound::Feed {
public:
    void Render(std::span<float> interleavedStereo) {
        const std::scoped_lock lock(mutex_);
        if (cut_) {
            std::ranges::fill(interleavedStereo, 0.0F);
        } else {
            Mixer::Get().Render(interleavedStereo);
        }
    }

    void Cut() {
        const std::scoped_lock lock(mutex_);
        cut_ = true;
    }

private:
    std::mutex mutex_;
    bool cut_ = false;
};

SDL_AudioDeviceID SdlSound::OpenDefaultDevice(Feed& feed) {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) == "dummy") return 0;

    SDL_AudioSpec format{};
    format.freq = Mixer::SAMPLE_RATE_HZ;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::CHANNELS;
    format.samples = OUTPUT_BUFFER_FRAMES;
    format.callback = [](void* userdata, Uint8* buffer, int bytes) {
        static_cast<Feed*>(userdata)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    format.userdata = &feed;
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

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
    feed_ = std::make_shared<Feed>();
    device_ = OpenDefaultDevice(*feed_);
    if (device_ != 0) {
        silentOutput_ = {};
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    } else if (!silentOutput_.joinable()) {
        Log::Warning("There is no sound device: playing silently");
        silentOutput_ = std::jthread(PlaySilently);
    }
}

void SdlSound::Stop() {
    if (device_ != 0) Close();
    silentOutput_ = {};
}

// Nothing more is rendered from the moment the feed is cut, however long the close then takes. A close that takes too
// long is left to finish with the process, and so is SDL's audio, whose end would wait the same.
void SdlSound::Close() {
    feed_->Cut();
    // SDL may call the feed until the close is done.
    std::packaged_task<void()> close(
        [device = std::exchange(device_, 0), feed = feed_] { SDL_CloseAudioDevice(device); });
    const std::future<void> closed = close.get_future();
    std::thread closing(std::move(close));
    if (closed.wait_for(CLOSE_PATIENCE) == std::future_status::ready) return closing.join();

    Log::Warning("The sound device did not close in time: it is left to close with the game");
    closing.detach();
    subsystem_.KeepToTheEnd();
}

}  // namespace twofold
