/*
 * Runs the engine frame by frame on a test device and checks what reaches behaviours, the screen,
 * the desktop and the sound output. Quits and screen changes are only requested between frames and
 * take effect when a later one runs. The device keeps the addresses it was asked to open and hands
 * over the samples of each frame, so the tests can compare them.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Preferences.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

class Witness : public Behaviour {
    void OnUpdate() override { heard.push_back(Input::WentDown(Key::Space) ? "update with Space" : "update"); }
    void OnLateUpdate() override { heard.push_back("late"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "away" : "back"); }
    void OnQuit() override {
        heard.push_back("quit");
        Preferences::SetInt("last word", 7);
    }
};

using EngineFrame = test::EngineTest;

TEST_F(EngineFrame, BehavioursHearInputPausesAndOneQuit) {
    SceneObject::Create("Witness").Add<Witness>();
    Press(Key::Space);
    // Posted after the key press, yet "away" is heard before the update that sees Space.
    device.Post(BackgroundEvent{true});
    Step();
    Application::Quit();
    Application::Quit();
    // Two requests bring one OnQuit, and none of these three frames brings another update.
    Step(3);

    EXPECT_THAT(heard, ElementsAre("away", "update with Space", "late", "quit"));
    EXPECT_FALSE(engine.running());
    // The value set in OnQuit must survive this, so preferences have to be stored after the
    // behaviours have heard of the quit.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("last word"), 7);
}

TEST_F(EngineFrame, TheScreenChangesWithTheNextFrameAndRemembersItsWindow) {
    Screen::SetResolution(800, 400, false);
    EXPECT_EQ(Screen::size(), IVec2(1280, 720));
    Step();
    EXPECT_EQ(Screen::size(), IVec2(800, 400));

    Screen::SetFullScreen(true);
    Step();
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::size(), Screen::displaySize());

    // No size is given here, so 800x400 from before full screen has to come back.
    Screen::SetFullScreen(false);
    EXPECT_EQ(Draw().size, IVec2(800, 400));
}

TEST_F(EngineFrame, OnlyWebAddressesAndFoldersReachTheDesktop) {
    for (const char* address : {"", "http", "http://", "file:///etc/passwd", "javascript:go('http://localhost')",
                                "-http://localhost", " http://localhost", "http://localhost/\nid", "/bin/sh"}) {
        EXPECT_FALSE(Application::OpenAddress(address)) << address;
    }
    EXPECT_FALSE(Application::Reveal(test::Home() / "missing/file"));

    EXPECT_TRUE(Application::OpenAddress("HTTPS://localhost/?a=1&b=$(id)"));
    // A file is not opened itself: the desktop gets its folder, "levels".
    EXPECT_TRUE(Application::Reveal(test::WriteFile("levels/run-me.desktop", "")));
    EXPECT_THAT(device.opened, ElementsAre("HTTPS://localhost/?a=1&b=$(id)", test::Home() / "levels"));
}

class AwkwardFrameRate : public test::EngineTest {
protected:
    AwkwardFrameRate() : EngineTest({.framesPerSecond = 144}) {}
};

TEST_F(AwkwardFrameRate, SoundAndFrameClockDoNotDriftApart) {
    std::size_t samples = 0;
    device.onSound = [&](std::span<const float> frame) { samples += frame.size(); };
    Step(144 * 10);
    // A frame need not hold a whole number of samples (48000 Hz would make 333 1/3 at this rate),
    // so only the sum over 1440 frames, ten seconds, is exact. The span counts floats, hence the
    // factor for channels.
    EXPECT_EQ(samples, 10u * Mixer::SAMPLE_RATE_HZ * Mixer::CHANNELS);
    EXPECT_DOUBLE_EQ(Mixer::Get().clock(), 10);
    EXPECT_NEAR(Time::now(), 10, 1e-5);
}

}  // namespace
}  // namespace twofold
