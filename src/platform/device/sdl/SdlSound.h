// Keeps the mixer running in real time: through the default sound device or, while there is none or it is still
// opening, into nothing.
//
// The device opens on a thread of its own, since an open can wait half a minute for a sound server that does not
// answer. It is started on the owner's thread, never by the one that opened it.
#pragma once

#include <functional>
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

// The driver that SDL starts when SDL_AUDIODRIVER is `setting`, as `drivers` spell it: the first name of the
// comma-separated list that is one of them in any case, or "pulse", which SDL also takes for SDL_SERVER_DRIVER, and
// that `starts`. Names of no driver are passed over. Empty when none is left, and SDL then has no sound at all.
std::string FirstAudioDriverAskedFor(
    std::string_view setting, const std::vector<std::string>& drivers,
    const std::function<bool(const std::string&)>& starts = [](const std::string&) { return true; });

// Whether SDL's audio starts with this driver; only while it is not running. It starts it and ends it again.
bool SdlAudioDriverStarts(const std::string& driver);

class SdlSound {
public:
    // Gives a device that opens at once a moment to do so, so that the first sound already goes out on it.
    SdlSound();
    // Waits a moment at most for the device to close, and not at all for one still opening: either may wait for ever on
    // a sound server that has stopped answering.
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Notices devices coming and going.
    void Follow(const SDL_Event& event);
    // Starts the device once its open is done. Called by the owner's thread, each frame.
    void Poll();

    // False while it plays silently, also while the device is still opening.
    bool hasDevice() const { return device_ != 0; }

private:
    class Feed;
    class Opening;

    static SDL_AudioDeviceID OpenDefaultDevice(Feed& feed);
    void Start();
    void Adopt(SDL_AudioDeviceID device);
    void PlaySilentlyUntilADeviceComes();
    void Stop();
    void Close();
    void LeaveTheOpen();

    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    // What the device's thread renders through, for as long as SDL may call it.
    std::shared_ptr<Feed> feed_;
    // Shared with the thread that opens the device, while it does.
    std::shared_ptr<Opening> opening_;
    // A device came while another opened, and is tried if that open fails.
    bool foundWhileOpening_ = false;
    // The silence has been told, and no device has played since.
    bool silenceTold_ = false;
    std::jthread silentOutput_;
};

}  // namespace twofold
