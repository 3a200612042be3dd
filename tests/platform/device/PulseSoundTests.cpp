// The game's own output on a real sound server whose null sinks are plugged in and unplugged as cards. The server's
// thread, the silent one and the main thread meet here.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/desktop/PulseSound.h"
#include "platform/sound/Mixer.h"
#include "support/ClockPace.h"
#include "support/SoundServer.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using test::SoundServer;

class PulseSoundTest : public testing::Test {
protected:
    // Reads the clock and the losses each frame, as the game does, until `done`.
    bool FollowUntil(PulseSound& sound, const std::function<bool()>& done) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            sound.ReportLosses();
            Mixer::Get().BeginFrame();
            EXPECT_GE(Mixer::Get().clock(), lastClock_) << "The clock ran backwards";
            lastClock_ = Mixer::Get().clock();
            if (done()) return true;
        }
        return false;
    }

    // Over a second of playing into a card, the clock moves on by about a second.
    void ExpectToPlayInto(PulseSound& sound, const std::string& card) {
        ASSERT_TRUE(FollowUntil(sound, [&] { return SoundServer::StreamsOn(card) == 1; }))
            << "Nothing plays into " << card;
        const double start = Mixer::Get().clock();
        const auto wallStart = std::chrono::steady_clock::now();
        ASSERT_TRUE(
            FollowUntil(sound, [&] { return std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(1); }));
        EXPECT_GT(Mixer::Get().clock(), start + 0.9);
        EXPECT_EQ(SoundServer::StreamsOn(card), 1);
    }

    SoundServer server;
    double lastClock_ = 0;
};

TEST_F(PulseSoundTest, FollowsTheOutputThroughLossesOfTheLastCardAndOfTheServer) {
    server.PlugIn();
    const auto sound = PulseSound::Connect();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);
    ExpectToPlayInto(*sound, "card");

    server.Unplug();
    ASSERT_EQ(SoundServer::DefaultOutput(), "");
    ASSERT_TRUE(FollowUntil(*sound, [] { return test::TimesLogged("no sound device") == 1; }));
    test::ExpectClockToKeepTime();

    server.PlugIn("headset");
    ExpectToPlayInto(*sound, "headset");

    server.Kill();
    ASSERT_TRUE(FollowUntil(*sound, [] { return test::TimesLogged("no sound device") == 2; }));
    test::ExpectClockToKeepTime();

    server.Restart();
    server.PlugIn();
    ExpectToPlayInto(*sound, "card");
    EXPECT_EQ(test::TimesLogged("no sound device"), 2);
}

TEST_F(PulseSoundTest, PlaysSilentlyInTimeOnAServerWithoutOutputs) {
    const auto sound = PulseSound::Connect();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
    test::ExpectClockToKeepTime();
}

TEST_F(PulseSoundTest, IsNotToBeHadWithoutAServer) {
    setenv("PULSE_SERVER", ("unix:" + (test::Home() / "nowhere").string()).c_str(), 1);
    EXPECT_EQ(PulseSound::Connect(), nullptr);
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);
}

}  // namespace
}  // namespace twofold
