/*
 * Runs the built programs as separate processes and judges them by exit status, printed lines,
 * pixels and files on disk. The window test first rehearses a level in a simulated driver to learn
 * the gaps between presses, then replays those gaps through xdotool to the game on a virtual
 * display. The picture checks count strongly coloured pixels instead of comparing exact images.
 * The drive program is fed a script of commands and has its answers checked line by line.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "drive/TestPlayer.h"
#include "foundation/save/Persistence.h"
#include "platform/media/Image.h"
#include "platform/scene/Time.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Strings.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::HasSubstr;

// Trimming first keeps the newline at the end from adding an empty last entry, so "a\nb\n" gives
// two lines.
std::vector<std::string> Lines(std::string_view text) {
    return Strings::Split(Strings::Trim(text), '\n');
}

// The logo's halves: red to the left of the middle, blue to the right.
bool ShowsTheLogo(const Image& picture) {
    int red = 0;
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel p = picture.at(x, y);
            if (x < picture.width() / 2) {
                red += p.r > 240 && p.g < 140;
            } else {
                blue += p.b > 240 && p.r < 140;
            }
        }
    }
    // The smaller count decides, so one colour alone is never enough: at 800x600 each half needs
    // more than 960 matching pixels.
    return std::min(red, blue) > picture.width() * picture.height() / 500;
}

TEST(GameProgram, SaysInOneLineThatThereIsNoDisplay) {
    unsetenv("XDG_RUNTIME_DIR");
    const test::Outcome outcome = test::RunProgram({test::ProgramPath("twofold-orbit")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(Lines(outcome.errors), testing::ElementsAre(HasSubstr("no display")));
}

// The assertion returns from this function only, so a caller goes on after a failed command unless
// it checks for itself.
void Send(std::vector<std::string> input) {
    input.insert(input.begin(), "xdotool");
    ASSERT_EQ(test::RunProgram(input).status, 0);
}

// Floors to the left of the middle have been walked.
bool ShowsFloorsBehindThePlanets(const Image& picture) {
    // Only the middle row is read, over its left three eighths: in a picture 1280 wide, more than
    // 128 of the first 480 pixels must be bright.
    int bright = 0;
    for (int x = 0; x < picture.width() * 3 / 8; ++x) {
        const Pixel p = picture.at(x, picture.height() / 2);
        bright += p.r > 200 && p.g > 190 && p.b > 120;
    }
    return bright > picture.width() / 10;
}

// The test cannot hear the song, so it rehearses the first level on the simulated machine.
std::vector<double> SecondsBetweenPresses(int floors) {
    Driver game({.scene = "1-1"}, {.framesPerSecond = 240});
    TestPlayer player(game);
    player.WaitForPrompt();
    // The clock is read before the run begins, so the first gap reaches from the start to the
    // first tapped floor, and each later one from tap to tap.
    double last = Time::unscaledNow();
    player.Begin();
    std::vector<double> gaps;
    while (std::ssize(gaps) < floors) {
        player.TapNextFloor();
        gaps.push_back(Time::unscaledNow() - last);
        last = Time::unscaledNow();
    }
    return gaps;
}

// The package's check points this at the installed game; otherwise it is the one beside the tests.
std::string GameUnderTest() {
    const char* installed = std::getenv("TWOFOLD_GAME_UNDER_TEST");
    return installed && *installed ? installed : test::ProgramPath("twofold-orbit");
}

class RealWindow : public testing::TestWithParam<bool> {};

TEST_P(RealWindow, LeadsFromTheMenuIntoALevelThatIsPlayedAndQuitsWhenAsked) {
    const std::array press = GetParam() ? std::array{"click", "1"} : std::array{"key", "Return"};
    const std::vector<double> gaps = SecondsBetweenPresses(6);
    const std::filesystem::path save = Persistence::DataPath() / "data.sav";
    Files::CreateFolder(save.parent_path());
    // The save must be in place before the game starts, and it does not hold "1-1", so finding
    // that text later shows that the game wrote it.
    Files::Write(save, R"({"version": 64, "passedTutorial": true})");

    const auto display = test::StartVirtualDisplay();
    // The game inherits the environment as it is when started, so this has to come before the
    // start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto game = Process::Start({GameUnderTest()});
    Send({"search", "--sync", "--name", "Twofold Orbit", "windowfocus"});
    ASSERT_TRUE(test::Eventually([] { return ShowsTheLogo(test::PhotographVirtualDisplay()); }));

    // In turn on "Play", which the portal then covers, and on the first level's button, until that level is saved.
    int presses = 0;
    ASSERT_TRUE(test::Eventually([&] {
        // Odd turns aim at "Play" and even ones at the level's button, so a press that came too
        // early is made up for two turns later.
        ++presses % 2 ? Send({"mousemove", "640", "448"}) : Send({"mousemove", "218", "624"});
        Send({press[0], press[1], "sleep", "0.8"});
        return Strings::Contains(Files::ReadText(save), "1-1");
    }));

    // The whole run goes to one xdotool process, since starting one for each press would add its
    // start-up time to every gap. Six gaps make seven presses.
    std::vector<std::string> run{"sleep", "1", press[0], "--delay", "0", press[1]};
    // A click rests for a tenth of a second unless told otherwise.
    for (const double gap : gaps)
        run.insert(run.end(), {"sleep", fmt::format("{}", gap), press[0], "--delay", "0", press[1]});
    EXPECT_TRUE(test::Eventually([&] {
        Send(run);
        if (ShowsFloorsBehindThePlanets(test::PhotographVirtualDisplay())) return true;
        // A busy machine spoilt the run: wait until it is lost, and ask for another.
        Send({"sleep", "4", press[0], press[1]});
        return false;
    }));

    kill(game->id(), SIGTERM);
    ASSERT_TRUE(test::Eventually([&] { return game->Poll().has_value(); }));
    EXPECT_EQ(game->Poll(), 0);
}

INSTANTIATE_TEST_SUITE_P(GameProgram, RealWindow, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByMouse" : "ByKey"; });

TEST(DriveProgram, AnswersEachLineAndWritesPicturesAndSound) {
    const std::filesystem::path png = test::Home() / "a picture.png";
    const std::filesystem::path wav = test::Home() / "sound.wav";
    const test::Outcome outcome = test::RunProgram(
        {test::ProgramPath("twofold-drive"), "--size", "800x600", "--fps", "50"},
        fmt::format("state\ntexts\ndance\nrecord {}\nscreenshot {}\nstep 24\n", wav.string(), png.string()));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<std::string> answers = Lines(outcome.output);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0], R"({"scene":"scnSplash","errors":0})");
    const Json logo = Json::Parse(answers[1])["texts"][std::size_t{0}];
    EXPECT_EQ(logo["text"].AsString(), "Twofold");
    EXPECT_NEAR(logo["x"].AsNumber(), 300, 30);
    EXPECT_LT(logo["y"].AsNumber(), 300);
    EXPECT_TRUE(logo["fits"].AsBool());
    EXPECT_THAT(answers[2], HasSubstr("error"));

    const Image picture = Image::Load(png);
    EXPECT_EQ(picture.size(), IVec2(800, 600));
    EXPECT_TRUE(ShowsTheLogo(picture));
    constexpr int WAV_HEADER_BYTES = 44;
    // The exact size is checked: 44 + 2 * 2 * 24000 = 96044 bytes.
    EXPECT_EQ(std::filesystem::file_size(wav), WAV_HEADER_BYTES + sizeof(std::int16_t) * 2 * 24000);
}

TEST(DriveProgram, RefusesSwitchesThatMakeNoSense) {
    for (const char* bad : {"--scene=scnNowhere", "--build=toaster", "--fps=0", "--size=1280", "--size=0x720"}) {
        const test::Outcome outcome = test::RunProgram({test::ProgramPath("twofold-drive"), bad});
        // A status of 128 or more is by convention a death by signal, so the range accepts a
        // refusal but not a crash.
        EXPECT_THAT(outcome.status, testing::AllOf(testing::Gt(0), testing::Lt(128))) << bad;
        EXPECT_NE(outcome.errors, "") << bad;
    }
}

}  // namespace
}  // namespace twofold
