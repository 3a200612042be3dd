// The real program in a level, playing into a sound server's null sinks that are then unloaded and loaded again, as
// cards that are unplugged and plugged back in.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "foundation/save/Persistence.h"
#include "platform/media/Image.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Strings.h"
#include "support/Programs.h"
#include "support/SoundServer.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using test::SoundServer;

using Clock = std::chrono::steady_clock;

// The game asks a server that has no output for one every half second; this is time for a few of those.
constexpr std::chrono::milliseconds A_FEW_ASKS{1500};
// How long ALSA's plug-in for the sound server waits for a server that does not answer, and how long a quit may take.
constexpr double SERVER_CONNECT_TIME_OUT_SECONDS = 30;
constexpr double QUIT_PATIENCE_SECONDS = 2;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
bool PressesUntilTheSongIsHeard(const std::string& card = "card") {
    return test::Eventually([&] {
        Send({"key", "space", "sleep", "0.5"});
        return SoundServer::Loudest(card) > 1000;
    });
}

// The game in level 1-1 on the test's display, its log in a file.
class GameWithSound {
public:
    // With no driver named, the game chooses between its own output and SDL's.
    void Start(const char* sdlDriver = "pulseaudio") {
        display_ = test::StartVirtualDisplay();
        if (sdlDriver) {
            setenv("SDL_AUDIODRIVER", sdlDriver, 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        game_ = Process::Start(
            {"sh", "-c", "exec \"$0\" --scene 1-1 2>\"$1\"", test::ProgramPath("twofold-orbit"), log_.string()});
        Send({"search", "--sync", "--name", "Twofold Orbit", "windowfocus"});
        ASSERT_TRUE(test::Eventually([&] { return Logged("Version"); }));
    }

    bool Logged(std::string_view text) const { return Strings::Contains(Files::ReadText(log_), text); }
    const std::filesystem::path& log() const { return log_; }

    int LossesLogged() const {
        return static_cast<int>(
            std::ranges::count_if(Strings::Split(Files::ReadText(log_), '\n'),
                                  [](std::string_view line) { return Strings::Contains(line, "no sound device"); }));
    }

    // The game still runs, logged no error (nor did a sanitizer, which writes in capitals) and told of just these
    // losses of its output, and ends when asked to.
    void ExpectToEndWell(int losses) {
        EXPECT_FALSE(game_->Poll().has_value()) << "The game ended";
        EXPECT_THAT(Strings::Lower(Files::ReadText(log_)), testing::Not(testing::HasSubstr("error")))
            << Files::ReadText(log_);
        EXPECT_EQ(LossesLogged(), losses) << Files::ReadText(log_);
        EXPECT_EQ(Quit(), 0);
    }

    // Asks the game to quit, as the desktop does, and gives its exit status: empty when it does not end.
    std::optional<int> Quit() {
        kill(game_->id(), SIGTERM);
        if (!test::Eventually([&] { return game_->Poll().has_value(); })) return std::nullopt;
        return game_->Poll();
    }

private:
    std::unique_ptr<Process> display_;
    std::unique_ptr<Process> game_;
    std::filesystem::path log_ = test::Home() / "game.log";
};

TEST(GameProgram, PlaysOnWhenTheSoundCardIsUnpluggedInALevelAndUsesItWhenItIsBack) {
    SoundServer sound;
    sound.PlugIn();
    GameWithSound game;
    game.Start();
    EXPECT_TRUE(PressesUntilTheSongIsHeard()) << "The song was not heard";

    // The run is lost by now; the next press starts it again, on no card.
    sound.Unplug();
    ASSERT_TRUE(test::Eventually([&] { return game.Logged("no sound device"); }));
    Send({"key", "space", "sleep", "1", "key", "space", "sleep", "0.3"});
    EXPECT_TRUE(KeepsMoving());

    sound.PlugIn();
    EXPECT_TRUE(PressesUntilTheSongIsHeard()) << "The card that came back was not used";
    EXPECT_TRUE(KeepsMoving());
    // The server tells of the loss more than once; the player hears of it once.
    EXPECT_EQ(game.LossesLogged(), 1);
    game.ExpectToEndWell(1);
}

// Each time the only card goes, the server is left with no default output to name, and the game hears of it once.
TEST(GameProgram, NoticesEachLossOfTheLastCardAndTakesTheOneThatComesNext) {
    SoundServer sound;
    sound.PlugIn();
    GameWithSound game;
    game.Start();
    ASSERT_TRUE(PressesUntilTheSongIsHeard()) << "The song was not heard";

    for (const std::string next : {"headset", "card", "headset"}) {
        const int losses = game.LossesLogged();
        sound.Unplug();
        ASSERT_EQ(SoundServer::DefaultOutput(), "");
        ASSERT_TRUE(test::Eventually([&] { return game.LossesLogged() == losses + 1; })) << "The loss went unseen";
        EXPECT_TRUE(KeepsMoving());

        sound.PlugIn(next);
        EXPECT_TRUE(PressesUntilTheSongIsHeard(next)) << "The game did not take " << next;
    }
    EXPECT_EQ(game.LossesLogged(), 3);
    game.ExpectToEndWell(3);
}

// A server that crashes takes every output with it; the game plays on and takes the one that the next server has.
TEST(GameProgram, PlaysOnThroughTheSoundServerCrashingAndUsesTheNextOne) {
    SoundServer sound;
    sound.PlugIn();
    GameWithSound game;
    game.Start();
    ASSERT_TRUE(PressesUntilTheSongIsHeard()) << "The song was not heard";

    sound.Kill();
    ASSERT_TRUE(test::Eventually([&] { return game.LossesLogged() == 1; })) << "The loss went unseen";
    EXPECT_TRUE(KeepsMoving());

    sound.Restart();
    sound.PlugIn();
    EXPECT_TRUE(PressesUntilTheSongIsHeard()) << "The next server was not used";
    EXPECT_EQ(game.LossesLogged(), 1);
    game.ExpectToEndWell(1);
}

bool PlaysItsOwnStreamOn(const std::string& card) {
    return test::Eventually(
        [&] { return SoundServer::StreamNamesOn(card) == std::vector<std::string>{"Twofold Orbit"}; });
}

// A server that is stopped takes connections and answers nothing, as one that is slow to start does. The game starts
// all the same, plays silently, and then on the server; it never leaves the server to SDL, whose output would not
// survive the server going.
TEST(GameProgram, StartsWithoutWaitingForASoundServerThatDoesNotAnswerAndPlaysOnItOnceItDoes) {
    SoundServer sound;
    sound.PlugIn();
    sound.Freeze();
    GameWithSound game;
    game.Start(nullptr);
    Send({"key", "space"});
    // The first frames may take a while on a busy machine; a game that waits on the server never moves at all.
    EXPECT_TRUE(test::Eventually(KeepsMoving));

    sound.Thaw();
    EXPECT_TRUE(PlaysItsOwnStreamOn("card")) << "The server was left to another output";
    EXPECT_TRUE(PressesUntilTheSongIsHeard());

    sound.Kill();
    sound.Restart();
    sound.PlugIn();
    EXPECT_TRUE(PlaysItsOwnStreamOn("card")) << "The server that came back was not used";
    game.ExpectToEndWell(1);
}

// Every setting of SDL_AUDIODRIVER with which SDL would come to its driver for the server before a driver that starts
// gives the game's own output; one with which another driver starts first leaves the sound to SDL.
TEST(GameProgram, PlaysOnItsOwnOutputForEveryNameOfSdlsDriverForTheServer) {
    SoundServer sound;
    sound.PlugIn();
    const std::vector<std::pair<const char*, std::string>> streams{{"pulse", "Twofold Orbit"},
                                                                   {"PulseAudio", "Twofold Orbit"},
                                                                   {"pulseaudio,alsa", "Twofold Orbit"},
                                                                   {"jack,pulse", "Twofold Orbit"},
                                                                   // The first finds nothing to play on here.
                                                                   {"pipewire,pulseaudio", "Twofold Orbit"},
                                                                   {"alsa,pulseaudio", "ALSA Playback"}};
    for (const auto& [driver, stream] : streams) {
        GameWithSound game;
        game.Start(driver);
        EXPECT_TRUE(test::Eventually([&] { return SoundServer::StreamNamesOn("card") == std::vector{stream}; }))
            << driver << " gave " << testing::PrintToString(SoundServer::StreamNamesOn("card"));
        game.ExpectToEndWell(0);
    }
}

// SDL's output closes only once its audio thread has ended, and that thread waits for ever on a server that has
// stopped answering: ALSA's default output goes through the server.
TEST(GameProgram, QuitsWithItsSaveWrittenWhileTheServerBehindSdlsOutputDoesNotAnswer) {
    const std::filesystem::path save = Persistence::DataPath() / "data.sav";
    SoundServer sound;
    sound.PlugIn();
    GameWithSound game;
    game.Start("alsa");
    ASSERT_TRUE(test::Eventually(
        [&] { return SoundServer::StreamNamesOn("card") == std::vector<std::string>{"ALSA Playback"}; }));
    sound.Freeze();
    // SDL's thread has a few buffers' worth of sound in the server, and then waits for it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::filesystem::remove(save);

    EXPECT_EQ(game.Quit(), 0);
    EXPECT_TRUE(Files::Exists(save)) << "The game quit without saving";
    sound.Thaw();
}

// A save that was written whole is the JSON object that the game keeps, with the version of its layout.
bool IsWholeSave(const std::filesystem::path& save) {
    if (!Files::Exists(save)) return false;
    try {
        const Json saved = Json::Parse(Files::ReadText(save));
        return saved.isObject() && saved.Find("version") && saved["version"].isInt();
    } catch (const JsonError&) {
        return false;
    }
}

// SDL opens its output on a server that does not answer for as long as the connect to it waits: half a minute with
// ALSA, whose default output goes through the server. The game draws and plays silently meanwhile, and a quit waits
// neither for the open nor for its thread.
TEST(GameProgram, QuitsAtOnceWithItsSaveWrittenWhileSdlsOutputStillConnectsToAServerThatDoesNotAnswer) {
    const std::filesystem::path save = Persistence::DataPath() / "data.sav";
    SoundServer sound;
    sound.PlugIn();
    sound.Freeze();
    const auto started = Clock::now();
    GameWithSound game;
    game.Start("alsa");
    // Half the connect's time-out leaves the quit well inside it, however slowly a busy machine starts the game.
    ASSERT_LT(SecondsSince(started), SERVER_CONNECT_TIME_OUT_SECONDS / 2) << "The start waited for the connect";
    Send({"key", "space"});
    // The first frames may take a while on a busy machine; a game that waits on the open never moves at all.
    EXPECT_TRUE(test::Eventually(KeepsMoving)) << "The game did not draw while its output connected";
    std::filesystem::remove(save);

    ASSERT_LT(SecondsSince(started), SERVER_CONNECT_TIME_OUT_SECONDS / 2)
        << "The connect may be over: nothing is tested";
    ASSERT_FALSE(game.Logged("no sound device")) << "The output's open ended before the quit";
    const auto asked = Clock::now();
    EXPECT_EQ(game.Quit(), 0);
    EXPECT_LT(SecondsSince(asked), QUIT_PATIENCE_SECONDS) << "The quit waited for the connect";
    EXPECT_TRUE(game.Logged("still opening")) << "The quit came after the open";
    EXPECT_TRUE(IsWholeSave(save)) << "The save was not written whole: " << Files::ReadText(save);
    EXPECT_THAT(Strings::Lower(Files::ReadText(game.log())), testing::Not(testing::HasSubstr("error")));
}

// Nothing to play into at first: no server, and no device for SDL either. The server's output comes a moment after the
// server, as that of one that loads its modules does: the game has told of its silence already, and tells again only
// of a loss.
TEST(GameProgram, TakesASoundServerThatStartsAfterItAndTellsOnlyOfLosses) {
    setenv("XDG_RUNTIME_DIR", test::Home().c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + (test::Home() / "sound-server").string()).c_str(), 1);
    setenv("ALSA_CONFIG_PATH", test::WriteFile("alsa.conf", "").c_str(), 1);
    GameWithSound game;
    game.Start(nullptr);
    ASSERT_TRUE(test::Eventually([&] { return game.LossesLogged() == 1; }));

    SoundServer sound;
    // The game's output and its watch over the outputs.
    ASSERT_TRUE(test::Eventually([] { return SoundServer::ClientsOf("twofold-orbit") == 2; }));
    std::this_thread::sleep_for(A_FEW_ASKS);
    sound.PlugIn();
    EXPECT_TRUE(PlaysItsOwnStreamOn("card")) << "The server that started later was not used";
    EXPECT_TRUE(PressesUntilTheSongIsHeard());
    EXPECT_EQ(game.LossesLogged(), 1) << "An output that came was told as lost";

    sound.Unplug();
    EXPECT_TRUE(test::Eventually([&] { return game.LossesLogged() == 2; })) << "The loss went unseen";
    sound.PlugIn();
    EXPECT_TRUE(PlaysItsOwnStreamOn("card"));
    EXPECT_EQ(game.LossesLogged(), 2);
    game.ExpectToEndWell(2);
}

}  // namespace
}  // namespace twofold
