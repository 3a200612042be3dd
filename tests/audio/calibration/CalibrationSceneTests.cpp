/*
 * Plays the calibration scene as a person would: taps are timed against the sound that the
 * simulated device puts out, and the outcome is read from messages, visible texts, stored presets
 * and uploaded forms. A test calls Open first, then PlayRun, which lasts from the starting tap
 * until the scene stops listening for taps. The tests of TapStatistics at the end need no scene
 * and pin down the arithmetic behind the results.
 */
#include <cmath>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "audio/calibration/Calibration.h"
#include "audio/calibration/scrCalibrationPlanet.h"
#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/results/scrMistakesManager.h"
#include "platform/scene/Stage.h"
#include "platform/system/Preferences.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using Message = scrCalibrationPlanet::Message;
using testing::ElementsAre;
using testing::Pair;

// A tap's distance from the player's habit, in standard deviations.
constexpr std::array SCATTER{0.3, -1.2, 0.9, 1.6, -0.4, -0.9, 0.1, -1.7, 1.2, 0.6, -0.7, 0.2};

struct Player {
    // Mean lateness in seconds. The SCATTER values add up to zero, so a full cycle of them does
    // not shift this mean.
    double late = 0.080;
    // Seconds per unit of SCATTER: with 0.008 the entry 1.6 makes a tap 12.8 ms later than the
    // player's habit.
    double scatter = 0.008;
};

class CalibrationScene : public testing::Test {
protected:
    // Launches the game, which is held in an optional because the build and frame rate differ
    // between tests. The other helpers dereference game_, so this has to come first.
    void Open(Build build = Build::Phone, int fps = 60) {
        fps_ = fps;
        game_.emplace(LaunchOptions{.scene = "scnCalibration", .build = build},
                      SimulatedDevice::Options{.framesPerSecond = fps});
        Stage::Get().RegisterScene(GCNS::sceneLevelSelect, [] {});
        game_->Step(2);
    }

    static Message message() { return Stage::Get().FindFirst<scrCalibrationPlanet>()->currentMessage(); }

    // Goes by ear: the song's first sound is its first beat. Each tap is seen by the frame nearest to it.
    void PlayRun(std::optional<Player> player) {
        // The callback below writes to these two. The sound handed out so far serves as the clock,
        // so taps are timed by what is audible and not by the conductor's own position.
        std::optional<double> songStart;
        double heard = 0;
        game_->device().onSound = [&](std::span<const float> stereo) {
            // Samples are interleaved, so a step of two is one moment of 1/48000 s, and the left
            // channel alone is examined.
            for (size_t i = 0; i < stereo.size(); i += 2, heard += 1.0 / 48000) {
                if (!songStart && std::abs(stereo[i]) > 0.01f) songStart = heard;
            }
        };
        game_->Tap(Key::Space);
        ASSERT_EQ(message(), Message::Tapping);
        ASSERT_TRUE(game_->StepUntil([&] { return songStart.has_value(); }));
        // Without a player the loop is skipped and the song runs out untapped. Otherwise beats 1
        // to 27 are tapped, since beat 0 is the sound that sets the clock. At 120 bpm beat 4 would
        // be due 2 s after it, plus 0.080 and 0.008 * -0.4, so at 2.0768 s.
        for (int beat = 1; player && beat < 28; ++beat) {
            const double due = *songStart + beat * 60.0 / KRVBase::conductor().bpm + player->late +
                               player->scatter * SCATTER[beat % SCATTER.size()];
            while (heard + 1.5 / fps_ < due) game_->Step();
            // The wait above ends between 1.5 and 0.5 frames before the due time, so the next
            // frame lies within half a frame of it, about 8 ms at 60 fps.
            game_->Tap(Key::Space);
        }
        ASSERT_TRUE(game_->StepUntil([] { return message() != Message::Tapping; }, 30));
        // The callback refers to local variables of this call and must be gone before they are.
        game_->device().onSound = nullptr;
    }

    // Text that does not fit its place counts as not shown, so these checks also notice a
    // translation or message that is cut off.
    bool Shows(std::string_view part) const {
        return std::ranges::any_of(game_->Texts(), [&](const VisibleText& shown) {
            return shown.fits && shown.text.find(part) != std::string::npos;
        });
    }

    void OpenDetailsOfARun(const std::string& service) {
        JXConstants::data().addresses.calibrationService = service;
        Open();
        // The name includes an owner's name; the upload test expects that part to be left out of
        // the form.
        Calibration::currentPreset.outputName = "Kim's AirPods Pro";
        PlayRun(Player{});
        game_->StepSeconds(1.5);
        game_->ClickText("Details");
        game_->StepSeconds(0.5);
    }

    // With real time passing, as for a player.
    bool EventuallyShows(std::string_view part) {
        // The server answers in real time while frames are simulated, so without the pause the
        // frames could run out before an answer came. The limit amounts to at least 20 seconds of
        // waiting.
        for (int frame = 0; frame < 10'000 && !Shows(part); ++frame) {
            game_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Shows(part);
    }

    void ClickTextWith(std::string_view part) {
        for (const VisibleText& shown : game_->Texts()) {
            // ClickText is given the whole text as shown, so a text with changing numbers in it is
            // looked up by a part first. The return keeps a successful click from reaching the
            // failure below.
            if (shown.text.find(part) != std::string::npos) return game_->ClickText(shown.text);
        }
        FAIL() << "No text has " << part;
    }

    std::optional<Driver> game_;
    int fps_ = 60;
};

struct Sitting {
    Build build;
    int fps;
    int lateMs;
};

class CalibratedPlayer : public CalibrationScene, public testing::WithParamInterface<Sitting> {};

TEST_P(CalibratedPlayer, GetsTheirLatenessAsTheOffset) {
    Open(GetParam().build, GetParam().fps);
    // The old offset must not colour the measurement.
    Calibration::currentPreset.inputOffset = 200;
    // The sitting gives milliseconds, the player takes seconds.
    PlayRun(Player{.late = GetParam().lateMs / 1000.0});

    ASSERT_EQ(message(), Message::Result);
    const int offset = Calibration::currentPreset.inputOffset;
    RecordProperty("offset", offset);
    EXPECT_NEAR(offset, GetParam().lateMs, 5);
    // The offset must be in the stored presets as well, not just in the current one that the scene
    // has changed.
    EXPECT_EQ(Calibration::GetSuitablePresetForCurrentAudioOutput(false).inputOffset, offset);
    EXPECT_TRUE(Shows(fmt::format("Offset {}ms", offset)));
    EXPECT_GE(Preferences::GetInt("maxcalibrationrank"), static_cast<int>(TapStatistics::Rank::A));

    game_->Tap(Key::Space);
    EXPECT_EQ(game_->scene(), "scnCalibration") << "a tap just after the song must not dismiss the result";
    // After a second the result accepts taps, and the same key that was ignored before now leaves
    // the scene.
    game_->StepSeconds(1);
    game_->Tap(Key::Space);
    EXPECT_EQ(game_->scene(), GCNS::sceneLevelSelect);
}

// Half of the punctual player's taps are early, which only a real phone may read as a beat late.
INSTANTIATE_TEST_SUITE_P(, CalibratedPlayer,
                         testing::Values(Sitting{Build::Phone, 60, 80}, Sitting{Build::Desktop, 240, 80},
                                         Sitting{Build::Phone, 60, 0}));

TEST_F(CalibrationScene, ALatePlayerScoresPerfectOnlyOnceCalibrated) {
    // Plays a level with one tap for each entry of SCATTER and asks for exactly that many Perfect
    // margins, so a missed or additional hit fails too.
    const auto playsPerfectly = [this] {
        KRVBase::GoToScene("1-X");
        game_->Step();
        TestPlayer fingers(*game_);
        fingers.Begin();
        // Subtracting the calibration turns what the player hears into the judged position. If
        // calibration_i() is 0.080, the entry 1.6 lands 0.080 + 0.0128 - 0.080 = 0.0128 s after
        // it; with no calibration it is 0.0928 s.
        for (const double deviations : SCATTER) {
            // The test player goes by the judged position; this one goes by ear.
            fingers.TapNextFloor(Player{}.late + Player{}.scatter * deviations - scrConductor::calibration_i());
        }
        return KRVBase::controller().mistakesManager->hitMargins == std::vector(SCATTER.size(), HitMargin::Perfect);
    };
    Open();
    Calibration::currentPreset.inputOffset = 0;
    EXPECT_FALSE(playsPerfectly());

    // The second run happens in the same game, so the offset it stores is what the next level
    // uses.
    KRVBase::GoToCalibration();
    game_->Step(2);
    PlayRun(Player{});
    EXPECT_TRUE(playsPerfectly());
}

TEST_F(CalibrationScene, GivesUpAfterThreeFailedRunsAndStoresNothing) {
    Open();
    // This key must not start a run, unlike the space bar in PlayRun.
    game_->Tap(Key::Pad0);
    EXPECT_EQ(message(), Message::Welcome);

    // With a scatter of 0.11 s there are enough taps, but they lie too far apart to give an
    // offset.
    PlayRun(Player{.late = 0.15, .scatter = 0.11});
    EXPECT_EQ(message(), Message::Inconsistent);
    // A tap right after a run is ignored, and PlayRun asserts that its first tap starts the next
    // one, so some time must pass.
    game_->StepSeconds(1.1);
    PlayRun(std::nullopt);
    EXPECT_EQ(message(), Message::Sparse);
    EXPECT_TRUE(Stage::Get().FindAllTagged("X").empty());
    game_->StepSeconds(1.1);
    // The same silent run that was just called Sparse now ends in GivenUp, because it is the third
    // failure.
    PlayRun(std::nullopt);
    EXPECT_EQ(message(), Message::GivenUp);
    EXPECT_TRUE(Calibration::userPresets.empty());

    game_->Tap(Key::Escape);
    EXPECT_EQ(game_->scene(), GCNS::sceneLevelSelect);
}

TEST_F(CalibrationScene, UploadsTenFieldsOnceAndRetriesAfterAnErrorStatus) {
    test::LoopbackServer server;
    server.Serve("/api/submit-calibration", {.status = 503});
    OpenDetailsOfARun(server.Address());
    // Clicking on the panel's plain text must leave the panel open, or there would be no Send to
    // click next.
    ClickTextWith("Spread");
    game_->ClickText("Send");
    ASSERT_TRUE(EventuallyShows("503"));

    server.Serve("/api/submit-calibration", {});
    // The message about the failure is itself the button for another attempt.
    ClickTextWith("Not sent");
    ASSERT_TRUE(EventuallyShows("Thank you"));
    ClickTextWith("Thank you");
    EXPECT_TRUE(Shows("Thank you"));
    EXPECT_EQ(game_->scene(), "scnCalibration") << "clicks on the panel are not taps";

    const auto requests = server.requests();
    // One request got the 503 and one was the retry. The click on the thanks must not have sent a
    // third.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    const MachineInfo& machine = game_->device().machineInfo;
    // ElementsAre fixes the number of fields and their order as well as their values.
    EXPECT_THAT(
        requests[1].FormFields(),
        ElementsAre(Pair("platform", "Windows"), Pair("operating_system", machine.operatingSystem),
                    Pair("device_model", machine.model), Pair("input_type", "Keyboard"), Pair("output_type", "Speaker"),
                    Pair("output_name", "AirPods Pro"),
                    Pair("input_offset", std::to_string(Calibration::currentPreset.inputOffset)), Pair("priority", "1"),
                    Pair("confident", "true"), Pair("standard_deviation", testing::MatchesRegex("[0-9]+\\.[0-9]{3}"))));
}

TEST_F(CalibrationScene, TheDetailsNameTheInputAndOutputInThePlayersLanguage) {
    Open();
    JXString::ChangeLanguage(SystemLanguage::Japanese);
    PlayRun(Player{});
    game_->StepSeconds(1.5);
    game_->ClickText("Details");
    game_->StepSeconds(0.5);
    // The line break in the expected text makes sure that nothing follows the translated name on
    // its line.
    EXPECT_TRUE(Shows("入力：キーボード\n"));
    EXPECT_TRUE(Shows("出力：スピーカー\n"));
    EXPECT_FALSE(Shows("Keyboard"));
}

TEST_F(CalibrationScene, ADeadServerShowsItsErrorAndASilentOneHoldsUpNoFrame) {
    // The temporary server is destroyed once this call returns, so by the time Send is clicked
    // nothing listens at its address.
    OpenDetailsOfARun(test::LoopbackServer().Address());
    game_->ClickText("Send");
    ASSERT_TRUE(EventuallyShows("Not sent"));

    test::LoopbackServer silent;
    silent.Serve("/api/submit-calibration",
                 {.body = "never ends", .fault = test::LoopbackServer::Answer::Fault::Stalls});
    // The address is changed while the panel is open, so this passes only if it is looked up again
    // for each attempt.
    JXConstants::data().addresses.calibrationService = silent.Address();
    ClickTextWith("Not sent");
    // The answer stalls, yet 120 frames must go by with the request still under way, and Escape
    // must leave the scene without waiting for it.
    game_->Step(120);
    EXPECT_TRUE(Shows("Sending"));
    game_->Tap(Key::Escape);
    EXPECT_EQ(game_->scene(), GCNS::sceneLevelSelect);
}

TEST(TapStatistics, ReadsEarlyTapsAsEarlyExceptOnARealPhone) {
    const auto offset = [](double halfTurns, bool phone) {
        return TapStatistics::GetOffset(halfTurns * std::numbers::pi, 120, phone);
    };
    // A tap is on the beat halfway through a half turn, and at 120 bpm a half turn lasts 0.5 s. So
    // 0.6 gives (0.6 - 0.5) * 0.5 = 0.05 s, and 0.4 gives -0.05 s. A tap as early as 0.1 counts as
    // late for the beat before: (0.1 + 0.5) * 0.5 = 0.3 s. On a phone that already holds for 0.4,
    // which gives 0.45 s. Whole turns do not matter.
    for (const double turn : {0, 1, 2, 7}) {
        EXPECT_NEAR(offset(turn + 0.6, false), 0.05, 1e-6);
        EXPECT_NEAR(offset(turn + 0.4, false), -0.05, 1e-6);
        EXPECT_NEAR(offset(turn + 0.1, false), 0.3, 1e-6);
        EXPECT_NEAR(offset(turn + 0.4, true), 0.45, 1e-6);
    }
}

TEST(TapStatistics, DropsAFewStraysButNotMany) {
    using namespace TapStatistics;
    const auto verdict = [](int steady, int strays, const Demands& demands) {
        std::vector<double> taps(steady, 0.01);
        taps.insert(taps.end(), strays, 0.4);
        return CheckConsistency(taps, demands);
    };
    EXPECT_EQ(verdict(30, 5, DESKTOP_DEMANDS).feedback, Feedback::OK);
    // The strays must be left out of the mean; with them it would be (30 * 0.01 + 5 * 0.4) / 35,
    // about 0.066.
    EXPECT_NEAR(verdict(30, 5, DESKTOP_DEMANDS).averageTimeOffset, 0.01, 1e-6);
    EXPECT_EQ(verdict(30, 6, DESKTOP_DEMANDS).feedback, Feedback::Sparse);
    EXPECT_EQ(verdict(30, 4, PHONE_DEMANDS).feedback, Feedback::Sparse);
    // One stray in ten is a smaller share than the five in 35 accepted above, so the number of
    // taps counts too. The next case shows that a phone is content with fewer.
    EXPECT_EQ(verdict(9, 1, DESKTOP_DEMANDS).feedback, Feedback::Sparse);
    EXPECT_EQ(verdict(7, 1, PHONE_DEMANDS).feedback, Feedback::OK);
}

TEST(TapStatistics, RanksBySpreadAndForgivesPhonesALittleMore) {
    using namespace TapStatistics;
    struct Case {
        double spread;
        Rank desktop, phone;
    };
    // Spreads are in seconds. The two sets of demands part at 0.055, which is still a D on a phone
    // but an E on a desktop.
    for (const Case& each : {Case{0.005, Rank::S, Rank::S}, Case{0.012, Rank::A, Rank::A},
                             Case{0.015, Rank::B, Rank::B}, Case{0.022, Rank::C, Rank::C}, Case{0.04, Rank::D, Rank::D},
                             Case{0.055, Rank::E, Rank::D}, Case{0.08, Rank::E, Rank::E}}) {
        EXPECT_EQ(RankOf(each.spread, DESKTOP_DEMANDS), each.desktop) << each.spread;
        EXPECT_EQ(RankOf(each.spread, PHONE_DEMANDS), each.phone) << each.spread;
    }
}

}  // namespace
}  // namespace twofold
