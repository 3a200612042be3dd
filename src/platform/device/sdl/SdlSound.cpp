#include "platform/device/sdl/SdlSound.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "platform/sound/Mixer.h"
#include "platform/sound/SilentOutput.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

constexpr std::string_view SERVER_DRIVER_SHORT_NAME = "pulse";

// A device opens within a few milliseconds, unless a sound server behind it does not answer: then the open waits for
// the connect's time-out, half a minute. The calibration is chosen at start-up, on the output in use.
constexpr std::chrono::milliseconds OPEN_PATIENCE{500};
// Closing waits for SDL's audio thread, which is done within a buffer or two unless a sound server behind the device
// has stopped answering: then it waits for ever. Quitting must not.
constexpr std::chrono::milliseconds CLOSE_PATIENCE{500};
// Of at most 15 characters. A thread left opening shows under this name in a list of the game's threads.
constexpr const char* OPENING_THREAD_NAME = "sound opening";

}  // namespace

std::vector<std::string> SdlAudioDrivers() {
    std::vector<std::string> drivers(static_cast<std::size_t>(std::max(SDL_GetNumAudioDrivers(), 0)));
    for (std::size_t i = 0; i < drivers.size(); ++i) drivers[i] = SDL_GetAudioDriver(static_cast<int>(i));
    return drivers;
}

std::string FirstAudioDriverAskedFor(std::string_view setting, const std::vector<std::string>& drivers,
                                     const std::function<bool(const std::string&)>& starts) {
    for (const std::string& asked : Strings::Split(setting, ',')) {
        const std::string_view name =
            Strings::EqualIgnoringCase(asked, SERVER_DRIVER_SHORT_NAME) ? SDL_SERVER_DRIVER : asked;
        const auto driver = std::ranges::find_if(
            drivers, [&](const std::string& known) { return Strings::EqualIgnoringCase(known, name); });
        if (driver != drivers.end() && starts(*driver)) return *driver;
    }
    return {};
}

bool SdlAudioDriverStarts(const std::string& driver) {
    if (SDL_AudioInit(driver.c_str()) != 0) return false;
    SDL_AudioQuit();
    return true;
}

// Once cut, it renders silence, so that a device that could not be closed, or that was left opening, never runs the
// mixer beside the next output, nor after the mixer has gone.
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

// The open of SDL's default device, on a thread of its own that shares this with the owner. The device it opens is the
// owner's to take until the owner gives up on it; after that, the thread closes the device itself, however long that
// takes, and keeps the feed until SDL is done with it.
class SdlSound::Opening {
public:
    // On a thread of SDL's, since SDL keeps an error text for each thread that calls it, and frees it only when one of
    // its own threads ends. A thread that cannot be had leaves the open to this one.
    static std::shared_ptr<Opening> Begin() {
        auto opening = std::make_shared<Opening>();
        auto shared = std::make_unique<std::shared_ptr<Opening>>(opening);
        const auto run = [](void* data) {
            const std::unique_ptr<std::shared_ptr<Opening>> owned(static_cast<std::shared_ptr<Opening>*>(data));
            (*owned)->Open();
            return 0;
        };
        if (SDL_Thread* thread = SDL_CreateThread(run, OPENING_THREAD_NAME, shared.get())) {
            static_cast<void>(shared.release());
            SDL_DetachThread(thread);
        } else {
            opening->Open();
        }
        return opening;
    }

    const std::shared_ptr<Feed>& feed() const { return feed_; }

    // The device, or 0 when it could not be opened; empty while it is still opening.
    std::optional<SDL_AudioDeviceID> Await(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, patience, [this] { return device_.has_value(); });
        return device_;
    }

    // Empty when the open was still going on: the thread then closes what it opens. Otherwise what it opened.
    std::optional<SDL_AudioDeviceID> GiveUp() {
        const std::scoped_lock lock(mutex_);
        if (!device_) {
            givenUp_ = true;
            feed_->Cut();
        }
        return device_;
    }

private:
    void Open() {
        const SDL_AudioDeviceID device = OpenDefaultDevice(*feed_);
        std::unique_lock lock(mutex_);
        if (!givenUp_) {
            device_ = device;
            opened_.notify_all();
            return;
        }
        lock.unlock();
        // Nobody starts it, and its feed is cut: it never runs the mixer.
        if (device != 0) SDL_CloseAudioDevice(device);
    }

    const std::shared_ptr<Feed> feed_ = std::make_shared<Feed>();
    std::mutex mutex_;
    std::condition_variable opened_;
    std::optional<SDL_AudioDeviceID> device_;
    bool givenUp_ = false;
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
    if (opening_) LeaveTheOpen();
    Stop();
}

// One open at a time: a device that comes meanwhile is tried once it fails. A device lost meanwhile can only be the
// one being opened, since no other is open then; SDL may tell of it before the open has returned its number, and the
// loss is seen when the device is taken.
void SdlSound::Follow(const SDL_Event& event) {
    if (event.type != SDL_AUDIODEVICEADDED && event.type != SDL_AUDIODEVICEREMOVED) return;
    if (event.adevice.iscapture) return;
    if (opening_) {
        foundWhileOpening_ |= event.type == SDL_AUDIODEVICEADDED;
        return;
    }
    // SDL may report a loss more than once; while none is open, playing silently goes on.
    const bool lost = event.type == SDL_AUDIODEVICEREMOVED && device_ != 0 && event.adevice.which == device_;
    const bool found = event.type == SDL_AUDIODEVICEADDED && device_ == 0;
    if (!(lost || found)) return;
    if (lost) Stop();
    Start();
}

void SdlSound::Poll() {
    if (!opening_) return;
    if (const auto device = opening_->Await(std::chrono::milliseconds::zero())) Adopt(*device);
}

// A device that opens at once plays the first sound, as if it had opened on this thread; another is waited for while
// the mixer plays silently.
void SdlSound::Start() {
    opening_ = Opening::Begin();
    feed_ = opening_->feed();
    if (const auto device = opening_->Await(OPEN_PATIENCE)) return Adopt(*device);
    if (!silentOutput_.joinable()) silentOutput_ = std::jthread(PlaySilently);
}

// Only one thread at a time may run the mixer, so the silent one ends before the device is unpaused.
void SdlSound::Adopt(SDL_AudioDeviceID device) {
    opening_.reset();
    device_ = device;
    // A device lost while it opened is told of before its number is known here, so Follow passed over the loss.
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) Close();
    if (device_ == 0) return PlaySilentlyUntilADeviceComes();
    foundWhileOpening_ = false;
    silentOutput_ = {};
    silenceTold_ = false;
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

// The silence is told once for each device lost, or for none found, however often opening fails.
void SdlSound::PlaySilentlyUntilADeviceComes() {
    if (!std::exchange(silenceTold_, true)) Log::Warning("There is no sound device: playing silently");
    if (!silentOutput_.joinable()) silentOutput_ = std::jthread(PlaySilently);
    if (std::exchange(foundWhileOpening_, false)) Start();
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

// An open that is over leaves its device to be closed as any other. One still going on is left to end with the
// process, and so is SDL's audio, whose end would wait for it.
void SdlSound::LeaveTheOpen() {
    if (const auto device = std::exchange(opening_, nullptr)->GiveUp()) {
        device_ = *device;
        return;
    }
    Log::Warning("The sound device is still opening: it is left to open and close with the game");
    subsystem_.KeepToTheEnd();
}

}  // namespace twofold
