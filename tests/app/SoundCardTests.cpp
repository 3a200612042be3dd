// The real program in a level, playing into a sound server's null sink that is then unloaded and loaded again, as a
// card that is unplugged and plugged back in.
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/media/Image.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

constexpr int RATE_HZ = 48000;

class SoundServer {
public:
    SoundServer() : socket_(test::Home() / "sound-server") {
        setenv("XDG_RUNTIME_DIR", test::Home().c_str(), 1);
        server_ = Process::Start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                  "--log-target=stderr", "--log-level=error", "-L",
                                  fmt::format("module-native-protocol-unix socket={}", socket_.string())});
        setenv("PULSE_SERVER", ("unix:" + socket_.string()).c_str(), 1);
        if (!server_ || !test::Eventually([] { return Control({"info"}); }))
            throw std::runtime_error("No sound server");
    }

    static bool Control(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"pactl"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return test::RunProgram(command).status == 0;
    }

    void PlugIn() { ASSERT_TRUE(Control({"load-module", "module-null-sink", "sink_name=card", "norewinds=1"})); }
    void Unplug() { ASSERT_TRUE(Control({"unload-module", "module-null-sink"})); }

    // The loudest sample that the card plays in about a second.
    static int Loudest() {
        auto recorder = Process::Start({"parec", "--device=card.monitor", "--raw", "--format=s16le", "--channels=2",
                                        fmt::format("--rate={}", RATE_HZ)});
        const bool heard = test::Eventually([&] {
            recorder->Poll();
            return recorder->output().size() >= RATE_HZ * 2 * sizeof(std::int16_t);
        });
        if (!heard) return -1;
        const std::string& samples = recorder->output();
        int loudest = 0;
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(samples[i]) |
                                                          static_cast<std::uint8_t>(samples[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

private:
    std::filesystem::path socket_;
    std::unique_ptr<Process> server_;
};

void Send(std::vector<std::string> input) {
    input.insert(input.begin(), "xdotool");
    ASSERT_EQ(test::RunProgram(input).status, 0);
}

int PixelsThatDiffer(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.at(x, y).r != b.at(x, y).r || a.at(x, y).g != b.at(x, y).g;
    }
    return differing;
}

// Moving planets change many pixels between two pictures a moment apart; a frozen game, none.
bool KeepsMoving() {
    const Image before = test::PhotographVirtualDisplay();
    Send({"sleep", "0.3"});
    return PixelsThatDiffer(before, test::PhotographVirtualDisplay()) > 200;
}

// A press starts the song, or starts a lost run again so that the next one does.
bool PressesUntilTheSongIsHeard() {
    return test::Eventually([] {
        Send({"key", "space", "sleep", "0.5"});
        return SoundServer::Loudest() > 1000;
    });
}

TEST(GameProgram, PlaysOnWhenTheSoundCardIsUnpluggedInALevelAndUsesItWhenItIsBack) {
    SoundServer sound;
    sound.PlugIn();
    const auto display = test::StartVirtualDisplay();
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    const std::filesystem::path log = test::Home() / "game.log";
    const auto game = Process::Start(
        {"sh", "-c", "exec \"$0\" --scene 1-1 2>\"$1\"", test::ProgramPath("twofold-orbit"), log.string()});
    Send({"search", "--sync", "--name", "Twofold Orbit", "windowfocus"});
    const auto logged = [&](std::string_view text) { return Strings::Contains(Files::ReadText(log), text); };
    ASSERT_TRUE(test::Eventually([&] { return logged("Version"); }));
    EXPECT_TRUE(PressesUntilTheSongIsHeard()) << "The song was not heard";

    // The run is lost by now; the next press starts it again, on no card.
    sound.Unplug();
    ASSERT_TRUE(test::Eventually([&] { return logged("no sound device"); }));
    Send({"key", "space", "sleep", "1", "key", "space", "sleep", "0.3"});
    EXPECT_TRUE(KeepsMoving());

    sound.PlugIn();
    EXPECT_TRUE(PressesUntilTheSongIsHeard()) << "The card that came back was not used";
    EXPECT_TRUE(KeepsMoving());

    EXPECT_FALSE(game->Poll().has_value()) << "The game ended";
    const std::string lines = Files::ReadText(log);
    EXPECT_THAT(lines, testing::Not(testing::HasSubstr("error")));
    // The server tells of the loss more than once; the player hears of it once.
    EXPECT_EQ(std::ranges::count_if(Strings::Split(lines, '\n'),
                                    [](std::string_view line) { return Strings::Contains(line, "no sound device"); }),
              1);
    EXPECT_EQ(test::TimesLogged("no sound device"), 0);
    kill(game->id(), SIGTERM);
    ASSERT_TRUE(test::Eventually([&] { return game->Poll().has_value(); }));
    EXPECT_EQ(game->Poll(), 0);
}

}  // namespace
}  // namespace twofold
