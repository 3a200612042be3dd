#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/sdl/SdlInput.h"
#include "platform/device/sdl/SdlPads.h"
#include "platform/device/sdl/SdlSound.h"
#include "platform/input/Input.h"
#include "platform/sound/Mixer.h"
#include "support/ClockPace.h"
#include "support/Programs.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

TEST(SdlKeys, EveryKeyboardKeyHasTheNameSdlGivesIt) {
    for (Key key = Key::A; key < Key::OtherKey; key = KeyAfter(key, 1)) {
        const std::string name(KeyName(key));
        EXPECT_EQ(KeyOf({SDL_GetScancodeFromName(name.c_str()), SDL_GetKeyFromName(name.c_str())}), key) << name;
    }
}

TEST(SdlKeys, OtherLayoutsKeepTheirLettersAndLoseNoKey) {
    EXPECT_EQ(KeyOf({SDL_SCANCODE_Y, SDLK_z}), Key::Z) << "German";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_S, U'ы'}), Key::S) << "Russian";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_6, SDLK_MINUS}), Key::Digit6) << "French";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS}), Key::OtherKey);
    EXPECT_EQ(KeyOf({SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP}), Key::None);
}

TEST(Viewport, MapsThePointerThroughBarsAndADenseDisplay) {
    const Viewport viewport{.windowSize = {1000, 500}, .surfaceSize = {2000, 1000}, .screenSize = {400, 250}};
    EXPECT_EQ(viewport.area(), (Rect{{200, 0}, {1800, 1000}}));
    EXPECT_EQ(viewport.ToScreen({100, 0}), Vec2(0, 250));
    EXPECT_EQ(viewport.ToScreen({900, 500}), Vec2(400, 0));
    EXPECT_EQ(viewport.ToWindow({100, 50}), Vec2(300, 400));
}

class SdlPadTest : public testing::Test {
protected:
    void Plug(SDL_JoystickType type, int buttons, int hats) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(type, 0, buttons, hats);
        Frame();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);
    }

    void Frame() {
        std::vector<DeviceEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) pads.Translate(event, events);
        Input::BeginFrame(events);
    }

    SdlPads pads;
    int index = 0;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlPadTest, AKnownPadPressesOnceAndItsDirectionsAreOnlyAxes) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    Frame();
    EXPECT_THAT(Input::presses(), testing::ElementsAre(Key::Pad1));
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), -1);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), 0);
}

TEST_F(SdlPadTest, ADrumOfUnknownLayoutStillPlays) {
    Plug(SDL_JOYSTICK_TYPE_DRUM_KIT, 30, 1);
    for (const int button : {12, 25}) SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    Frame();
    EXPECT_THAT(Input::presses(), testing::ElementsAre(Key::Pad12));
    EXPECT_EQ(Input::Axis(PadAxis::DPadY), 1);
}

// SDL reads a comma-separated list in any case, passes over names that it has no driver for, and takes "pulse" for its
// pulseaudio driver. These are the drivers of Debian's SDL.
TEST(SdlAudioDriver, IsTheFirstOfTheListThatSdlHas) {
    const std::vector<std::string> drivers{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    const std::vector<std::pair<std::string_view, std::string_view>> settings{
        {"pulseaudio", "pulseaudio"},
        {"pulse", "pulseaudio"},
        {"PulseAudio", "pulseaudio"},
        {"PULSE", "pulseaudio"},
        {"pulseaudio,alsa", "pulseaudio"},
        {"jack,pulse", "pulseaudio"},
        {",,Pulse,", "pulseaudio"},
        {"alsa", "alsa"},
        {"ALSA,pulse", "alsa"},
        {"pipewire,pulseaudio", "pipewire"},
        {"dummy,pulse", "dummy"},
        // Blanks belong to the names, and only commas part them.
        {" pulse", ""},
        {"pulse ", ""},
        {"alsa ,pulse", "pulseaudio"},
        {"pulse;alsa", ""},
        {"pulseaudi", ""},
        {"pulses", ""},
        {"nonsense", ""},
        {",", ""},
    };
    for (const auto& [setting, first] : settings) {
        EXPECT_EQ(FirstAudioDriverAskedFor(setting, drivers), first) << setting;
    }
    EXPECT_EQ(FirstAudioDriverAskedFor("pulse,alsa", {"alsa"}), "alsa") << "An SDL without the server's driver";
}

// The same reading as SDL's own, with drivers that start on any machine and drivers that find nothing to play on here,
// which SDL passes over.
TEST(SdlAudioDriver, IsTheOneThatSdlStarts) {
    for (const char* setting : {"Dummy", "nonsense,DISK,dummy", ",dummy", "dummy,disk", "jack,disk", "dummy ",
                                "dsp,disk", "pipewire,dummy", "sndio,dsp,dummy"}) {
        const std::string expected = FirstAudioDriverAskedFor(setting, SdlAudioDrivers(), SdlAudioDriverStarts);
        setenv("SDL_AUDIODRIVER", setting, 1);
        const SdlSubsystem audio{SDL_INIT_AUDIO};
        const char* started = SDL_GetCurrentAudioDriver();
        EXPECT_EQ(started ? started : "", expected) << setting;
    }
}

TEST(SdlSound, KeepsTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlSound sound;
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
    test::ExpectClockToKeepTime();
}

TEST(SdlSound, KeepsTimeAfterTheDeviceIsUnplugged) {
    const std::filesystem::path plug = test::WriteFile("socket/output.raw", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", plug.c_str(), 1);
    SdlSound sound;
    ASSERT_EQ(test::TimesLogged("no sound device"), 0);

    std::filesystem::remove_all(plug.parent_path());
    // SDL numbers the first device it opens 2.
    sound.Follow({.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = 2}});
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
    test::ExpectClockToKeepTime();
}

// The device that SDL itself finds broken: its output file's disk fills up, and a write fails. The game hears of it as
// of an unplugged card, plays on silently while no device can be had, and takes the next one that comes.
class SdlSoundOnASmallDisk : public testing::Test {
protected:
    static std::uintmax_t Written(const std::filesystem::path& file) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        return missing ? 0 : size;
    }

    // Passes SDL's events to the sound, as the window's loop does, until `done`.
    bool FollowUntil(SdlSound& sound, const std::function<bool()>& done) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < end; SDL_Delay(5)) {
            for (SDL_Event event; SDL_PollEvent(&event);) sound.Follow(event);
            Mixer::Get().BeginFrame();
            EXPECT_GE(Mixer::Get().clock(), lastClock_) << "The clock ran backwards";
            lastClock_ = Mixer::Get().clock();
            if (done()) return true;
        }
        return false;
    }

    test::SmallDisk disk{test::Home() / "card", 512};
    const std::filesystem::path output = disk.folder() / "output.raw";
    SdlSubsystem events{SDL_INIT_EVENTS};
    double lastClock_ = 0;
};

TEST_F(SdlSoundOnASmallDisk, PlaysOnWhenSdlLosesTheDeviceAndTakesTheNextOne) {
    SKIP_WITHOUT_MOUNTS(disk);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SdlSound sound;
    ASSERT_TRUE(FollowUntil(sound, [&] { return Written(output) > 0; }));

    // No device is to be had while this names nowhere.
    setenv("SDL_DISKAUDIOFILE", (test::Home() / "unplugged/output.raw").c_str(), 1);
    disk.FillUp();
    ASSERT_TRUE(FollowUntil(sound, [] { return test::TimesLogged("no sound device") == 1; }));
    const double lost = Mixer::Get().clock();
    test::ExpectClockToKeepTime();
    EXPECT_GT(Mixer::Get().clock(), lost + 0.9);

    disk.MakeRoom();
    std::filesystem::remove(output);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    SDL_Event plugged{.adevice = {.type = SDL_AUDIODEVICEADDED, .which = 0}};
    SDL_PushEvent(&plugged);
    EXPECT_TRUE(FollowUntil(sound, [&] { return Written(output) > 0; }));
    // This device's own pace is SDL's: a file takes its buffers only a little slower than a card would.
    const double found = Mixer::Get().clock();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(FollowUntil(sound, [&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(1); }));
    EXPECT_GT(Mixer::Get().clock(), found + 0.9);
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
}

// SDL's disk driver opens its file as ALSA opens its output through a sound server that does not answer: a pipe that
// nobody reads holds the open up until someone does.
class SdlSoundOpeningSlowly : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkfifo(pipe_.c_str(), S_IRUSR | S_IWUSR), 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1);
        // A device left to the process may write on after the pipe is closed here.
        std::signal(SIGPIPE, SIG_IGN);
    }

    void TearDown() override {
        drain_ = {};
        if (reader_ >= 0) close(reader_);
    }

    // Runs `step`, and lets the open go on if the step has not ended within a moment, so that a step that waits for the
    // open fails the test rather than holds it up. True when it ended within the moment. The step runs on this thread,
    // as the game's do: SDL keeps for each thread that calls it an error text, which it frees only for threads of its
    // own, and the leak search would find that of another thread.
    bool EndsWithoutTheOpen(const std::function<void()>& step) {
        std::mutex mutex;
        std::condition_variable endedChanged;
        bool ended = false;
        std::jthread watch([&] {
            std::unique_lock lock(mutex);
            if (!endedChanged.wait_for(lock, STEP_PATIENCE, [&] { return ended; })) Read();
        });
        const auto started = std::chrono::steady_clock::now();
        step();
        const bool atOnce = std::chrono::steady_clock::now() - started < STEP_PATIENCE;
        {
            const std::scoped_lock lock(mutex);
            ended = true;
        }
        endedChanged.notify_one();
        return atOnce;
    }

    // Lets the open go on, and reads all that comes. Opened for writing too, so that it never waits for the writer.
    void Read() {
        if (reader_ >= 0) return;
        reader_ = open(pipe_.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(reader_, 0);
        drain_ = std::jthread([this](const std::stop_token& stop) {
            std::vector<char> buffer(BUFFER_BYTES);
            for (pollfd readable{reader_, POLLIN, 0}; !stop.stop_requested();) {
                if (poll(&readable, 1, POLL_MILLISECONDS) > 0) read(reader_, buffer.data(), buffer.size());
            }
        });
    }

    // The names of this process's threads. The system tells a size of 0 for the files that hold them.
    static std::vector<std::string> Threads() {
        std::vector<std::string> names;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::getline(std::ifstream(task.path() / "comm"), names.emplace_back());
        }
        return names;
    }

    static int ThreadsNamed(std::string_view start) {
        return static_cast<int>(
            std::ranges::count_if(Threads(), [&](const std::string& name) { return name.starts_with(start); }));
    }

    // SDL names the thread of each playback device it has open "SDLAudioP" and the device's number.
    static int DevicesPlaying() { return ThreadsNamed("SDLAudioP"); }
    static int OpensGoingOn() { return ThreadsNamed("sound opening"); }

    // The audio clock, which reaches all that has been rendered within a few buffers of the last one.
    static double ClockNow() {
        Mixer::Get().BeginFrame();
        return Mixer::Get().clock();
    }

    // Far more than a start or an end takes, even on a busy machine, unless it waits for the open.
    static constexpr std::chrono::seconds STEP_PATIENCE{2};
    static constexpr std::chrono::milliseconds CLOCK_CATCHES_UP{200};
    static constexpr std::size_t BUFFER_BYTES = 65536;
    static constexpr int POLL_MILLISECONDS = 10;
    const std::filesystem::path pipe_ = test::Home() / "output.pipe";
    int reader_ = -1;
    std::jthread drain_;
};

TEST_F(SdlSoundOpeningSlowly, PlaysSilentlyWhileTheDeviceOpensAndThenOnIt) {
    std::optional<SdlSound> sound;
    ASSERT_TRUE(EndsWithoutTheOpen([&] { sound.emplace(); })) << "The start waited for the open";
    EXPECT_FALSE(sound->hasDevice());
    // SDL tells of the devices that it finds as it starts; none starts another open beside this one.
    sound->Follow({.adevice = {.type = SDL_AUDIODEVICEADDED, .which = 0}});
    test::ExpectClockToKeepTime();

    Read();
    ASSERT_TRUE(test::Eventually([&] {
        sound->Poll();
        return sound->hasDevice();
    }));
    const double found = ClockNow();
    EXPECT_TRUE(test::Eventually([&] { return ClockNow() > found + 0.5; })) << "The device did not run the mixer";
    EXPECT_EQ(DevicesPlaying(), 1) << testing::PrintToString(Threads());
    EXPECT_EQ(test::TimesLogged("no sound device"), 0) << "A device that opened late was told as lost";
}

// The device that opens after all is closed by the thread that opened it, and never runs the mixer. SDL's audio is left
// running, as it is when the game quits.
TEST_F(SdlSoundOpeningSlowly, EndsWithoutWaitingForTheOpenAndTheDeviceThatOpensLateNeverRunsTheMixer) {
    std::optional<SdlSound> sound;
    ASSERT_TRUE(EndsWithoutTheOpen([&] { sound.emplace(); })) << "The start waited for the open";
    ASSERT_FALSE(sound->hasDevice());

    ASSERT_TRUE(EndsWithoutTheOpen([&] { sound.reset(); })) << "The end waited for the open";
    EXPECT_EQ(test::TimesLogged("still opening"), 1);
    ASSERT_EQ(OpensGoingOn(), 1) << testing::PrintToString(Threads());
    std::this_thread::sleep_for(CLOCK_CATCHES_UP);
    const double mixed = ClockNow();
    Read();

    // The open returns a device, since nothing keeps the pipe from opening now. The thread that opened it closes it.
    EXPECT_TRUE(test::Eventually([&] { return OpensGoingOn() == 0 && DevicesPlaying() == 0; }))
        << testing::PrintToString(Threads());
    std::this_thread::sleep_for(CLOCK_CATCHES_UP);
    EXPECT_EQ(ClockNow(), mixed) << "A device that opened after the end ran the mixer";
}

}  // namespace
}  // namespace twofold
