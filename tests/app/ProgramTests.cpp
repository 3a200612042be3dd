#include <csignal>

#include <gmock/gmock.h>

#include "platform/media/Image.h"
#include "platform/system/Json.h"
#include "platform/system/Strings.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::HasSubstr;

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
    return std::min(red, blue) > picture.width() * picture.height() / 250;
}

TEST(GameProgram, SaysInOneLineThatThereIsNoDisplay) {
    unsetenv("XDG_RUNTIME_DIR");
    const test::Outcome outcome = test::RunProgram({test::ProgramPath("twofold-orbit")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(Lines(outcome.errors), testing::ElementsAre(HasSubstr("no display")));
}

TEST(GameProgram, ShowsTheSplashInARealWindowWithoutSoundAndQuitsWhenAsked) {
    const auto display = test::StartVirtualDisplay();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto game = Process::Start({test::ProgramPath("twofold-orbit")});
    ASSERT_EQ(test::RunProgram({"xdotool", "search", "--sync", "--name", "Twofold Orbit", "windowfocus", "key", "space",
                                "mousemove", "600", "300", "click", "1"})
                  .status,
              0);

    EXPECT_TRUE(test::Eventually([] { return ShowsTheLogo(test::PhotographVirtualDisplay()); }));

    kill(game->id(), SIGTERM);
    ASSERT_TRUE(test::Eventually([&] { return game->Poll().has_value(); }));
    EXPECT_EQ(game->Poll(), 0);
}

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
    EXPECT_EQ(logo["text"].AsString(), "Twofold Orbit");
    EXPECT_NEAR(logo["x"].AsNumber(), 400, 5);
    EXPECT_LT(logo["y"].AsNumber(), 300);
    EXPECT_TRUE(logo["fits"].AsBool());
    EXPECT_THAT(answers[2], HasSubstr("error"));

    const Image picture = Image::Load(png);
    EXPECT_EQ(picture.size(), IVec2(800, 600));
    EXPECT_TRUE(ShowsTheLogo(picture));
    constexpr int WAV_HEADER_BYTES = 44;
    EXPECT_EQ(std::filesystem::file_size(wav), WAV_HEADER_BYTES + 24000 * 2 * sizeof(std::int16_t));
}

TEST(DriveProgram, RefusesSwitchesThatMakeNoSense) {
    for (const char* bad : {"--scene=scnNowhere", "--build=toaster", "--fps=0", "--size=1280", "--size=0x720"}) {
        const test::Outcome outcome = test::RunProgram({test::ProgramPath("twofold-drive"), bad});
        EXPECT_THAT(outcome.status, testing::AllOf(testing::Gt(0), testing::Lt(128))) << bad;
        EXPECT_NE(outcome.errors, "") << bad;
    }
}

}  // namespace
}  // namespace twofold
