// The game's own output and its watch over the outputs on a real sound server whose null sinks are plugged in and
// unplugged as cards. The server's threads, the silent one and the main thread meet here.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/device/desktop/OutputWatcher.h"
#include "platform/device/desktop/PulseSound.h"
#include "platform/device/desktop/ServerConnection.h"
#include "platform/sound/Mixer.h"
#include "support/ClockPace.h"
#include "support/Programs.h"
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
    ASSERT_TRUE(FollowUntil(*sound, [] { return test::TimesLogged("no sound device") == 1; }));
    test::ExpectClockToKeepTime();
}

// A game that played silently on another output has told of it already. A server without outputs changes nothing for
// it; only the loss of an output that then played is news.
TEST_F(PulseSoundTest, TakingOverASilenceTellsOnlyOfLossesAfterItPlayed) {
    const auto sound = PulseSound::Connect(PulseSound::Joining::AfterSilence);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(FollowUntil(*sound, [] { return SoundServer::ClientsOf(program_invocation_short_name) == 1; }));
    // The server is asked for its default output once in each retry period.
    const auto connected = std::chrono::steady_clock::now();
    ASSERT_TRUE(FollowUntil(*sound, [&] { return std::chrono::steady_clock::now() - connected > 3 * RETRY_PERIOD; }));
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);

    server.PlugIn();
    ExpectToPlayInto(*sound, "card");
    server.Unplug();
    ASSERT_TRUE(FollowUntil(*sound, [] { return test::TimesLogged("no sound device") == 1; }));
    server.PlugIn("headset");
    ExpectToPlayInto(*sound, "headset");
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
}

// A stopped server still takes connections, as one that is busy starting does, and answers nothing.
TEST_F(PulseSoundTest, PlaysSilentlyInTimeUntilTheServerAnswersThenOnItsOutput) {
    server.PlugIn();
    server.Freeze();
    const auto sound = PulseSound::Connect();
    ASSERT_NE(sound, nullptr) << "A server that does not answer yet is a server all the same";
    test::ExpectClockToKeepTime();

    server.Thaw();
    ExpectToPlayInto(*sound, "card");
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);
}

// The address of a server that has gone, or that nobody ever listened on.
TEST_F(PulseSoundTest, IsNotToBeHadWithoutAServer) {
    const std::filesystem::path abandoned = test::Home() / "abandoned";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    abandoned.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(socket);

    for (const std::filesystem::path& path : {test::Home() / "nowhere", abandoned}) {
        setenv("PULSE_SERVER", ("unix:" + path.string()).c_str(), 1);
        EXPECT_EQ(PulseSound::Connect(), nullptr) << path;
    }
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);
}

// The watcher shares the output's way to the server, and must come back with it.
class OutputWatcherOnAServer : public testing::Test {
protected:
    static bool Names(const OutputWatcher& watcher, const std::string& card) {
        return test::Eventually([&] { return watcher.output().name == card; });
    }

    SoundServer server;
};

TEST_F(OutputWatcherOnAServer, FollowsTheDefaultOutputThroughRestartsOfTheServer) {
    server.PlugIn("headset");
    const OutputWatcher watcher;
    ASSERT_TRUE(Names(watcher, "headset"));

    for (const std::string next : {"card", "headset"}) {
        server.Kill();
        ASSERT_TRUE(Names(watcher, "")) << "The loss of the server went unseen";
        EXPECT_EQ(watcher.output(), AudioOutputInfo{});
        server.Restart();
        server.PlugIn(next);
        EXPECT_TRUE(Names(watcher, next)) << "The server that came back was not asked";
    }
}

TEST_F(OutputWatcherOnAServer, HearsAServerThatAnswersLate) {
    server.PlugIn();
    server.Freeze();
    const OutputWatcher watcher;
    EXPECT_EQ(watcher.output(), AudioOutputInfo{});
    server.Thaw();
    EXPECT_TRUE(Names(watcher, "card"));
}

}  // namespace
}  // namespace twofold
