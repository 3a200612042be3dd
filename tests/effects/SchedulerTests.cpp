/*
 * Tests how scheduled effects start during play and how a scrub rebuilds them. Load leaves the
 * level waiting at the prompt, effects built in code are then handed to the scheduler, and time
 * runs for them once play begins; scrubs come before that. Probes write to a log, so one string
 * shows which effects ran, in what order and by which path. The later tests use real effects for
 * crowded frames, extreme values and a video that keeps step with the song.
 */
#include "effects/EffectsTest.h"
#include "effects/screen/ffxCameraPlus.h"
#include "effects/screen/ffxFlashPlus.h"
#include "effects/screen/ffxShakeScreenPlus.h"
#include "effects/track/ffxMoveFloorPlus.h"
#include "effects/track/ffxRecolorFloorPlus.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "platform/media/TestMedia.h"
#include "platform/media/VideoPlayer.h"
#include "platform/tween/Tweens.h"

namespace twofold::test {
namespace {

using namespace testing;
using Scheduler = EffectsTest;

// Notes its starts by its letter, and its rebuilds by its capital.
struct Probe : ffxPlusBase {
    // Keeps a reference, so the test's string must outlive every frame in which a probe can run.
    Probe(std::string& notes, char name) : log(notes), letter(name) {}

    // Logs before throwing, so a failing start still leaves its mark.
    void StartEffect() override {
        log += letter;
        if (letter == '!') throw std::runtime_error("nothing to show");
    }
    // The first due probe takes the whole run of due probes at the head of the list and logs them
    // all, so the others are not rebuilt a second time.
    void ScrubToTime(float t) override {
        if (!IsDueAt(t)) return;
        for (Probe* probe : vfx->TakeLeadingRun<Probe>(t)) log += static_cast<char>(std::toupper(probe->letter));
    }

    std::string& log;
    char letter;
};

TEST_F(Scheduler, StartsEachEffectOnceAndThoseDueTogetherInListOrder) {
    Load("");
    std::string log;
    const float due = EntryTime(2) + 0.208f;
    Schedule<Probe>(due + 0.3f, log, 'z');
    // This one, the failing one and b are due within 0.0002 seconds. They fall into one frame and
    // start in list order, although b is due first.
    Schedule<Probe>(due + 0.0002f, log, 'a');
    Schedule<Probe>(due + 0.0001f, log, '!');
    Schedule<Probe>(due, log, 'b');
    Schedule<Probe>(due, log, 'h').hifiEffect = true;
    Schedule<Probe>(due, log, 'r').Remove();
    Schedule<Probe>(-1, log, '0');
    Persistence::SetVisualQuality(VisualQuality::Low);
    ExpectLoggedError("nothing to show");
    game.Step(5);
    EXPECT_EQ(log, "");

    player.Begin();
    ASSERT_TRUE(player.PlayTo(2));
    ASSERT_TRUE(game.StepUntil([&] { return log != "0"; }));
    EXPECT_EQ(log, "0a!b");
    EXPECT_THAT(KRVBase::conductor().songposition_minusi() - due, AllOf(Ge(0), Lt(1.0 / 60)));

    // The high quality effect was passed over when it fell due, so raising the quality afterwards
    // does not bring it back.
    Persistence::SetVisualQuality(VisualQuality::High);
    ASSERT_TRUE(player.PlayTo(5));
    EXPECT_EQ(log, "0a!bz");
    EXPECT_EQ(TimesLogged("nothing to show"), 1);
}

TEST_F(Scheduler, AScrubRebuildsALeadingRunOnceAndLeavesWhatStandsBehindItWaiting) {
    Load("");
    std::string log;
    Schedule<Probe>(0.2f, log, 'a');
    Schedule<Probe>(0.1f, log, 'b');
    Schedule<Probe>(1000, log, 'z');
    Schedule<Probe>(0.1f, log, 'c');
    Schedule<Probe>(0.1f, log, 'd');
    scheduler().ScrubToTime(0.2f);
    // The first two lead the list and are due. The one due at 1000 ends the run, so c and d wait
    // behind it and start normally in play.
    EXPECT_EQ(log, "AB");
    EXPECT_EQ(scheduler().effects().size(), 3);

    player.Begin();
    ASSERT_TRUE(player.PlayTo(2));
    EXPECT_EQ(log, "ABcd");
}

TEST_F(Scheduler, AFloodOfMovesIsSpreadOverFramesAndKeepsItsOrder) {
    Load("", "", 1000);
    constexpr int MOVES = 300;
    for (int i = 1; i <= MOVES; ++i) {
        auto& move = Schedule<ffxMoveFloorPlus>(0.1f);
        move.end = 999;
        move.targetRot = static_cast<float>(i);
    }
    player.Begin();
    ASSERT_TRUE(game.StepUntil([] { return Floor(999).tweenRot != Floor(999).startRot; }));
    const auto turn = [] { return Floor(999).tweenRot.z - Floor(999).startRot.z; };
    // A turn below 300 means part of the flood is still to come. Reaching exactly 300 a few frames
    // later shows that the last move was also applied last.
    EXPECT_LT(turn(), MOVES);
    game.Step(5);
    EXPECT_FLOAT_EQ(turn(), MOVES);
    EXPECT_LT(Floor(999).moveTweens.size(), 10);
}

TEST_F(Scheduler, HostileValuesNeitherStopPlayNorOutlastTheNextSoundEffect) {
    Load("");
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr int MOST = std::numeric_limits<int>::max();
    const std::pair<int, int> ranges[] = {{-MOST - 1, MOST}, {MOST, MOST}, {-5, -9}, {45, 20}};
    for (const bool scrubbed : {false, true}) {
        RestartAt(0);
        float due = EntryTime(1);
        size_t count = 0;
        for (const float bad : {0.0f, -1.0f, 1e-40f, 2e9f, INF, -INF, std::nanf("")}) {
            due += 0.1f;
            const auto [start, end] = ranges[count++ % std::size(ranges)];
            auto& move = Schedule<ffxMoveFloorPlus>(due);
            // Keeps these moves off the first 30 floors, which the player has to walk.
            move.start = std::max(start, 30);
            move.end = std::max(end, 30);
            move.duration = move.targetX = move.targetRot = move.targetScale = move.targetOpacity = bad;
            auto& recolor = Schedule<ffxRecolorFloorPlus>(due);
            recolor.start = start;
            recolor.end = end;
            recolor.colorType = TrackColorType::Switch;
            recolor.pulseType = TrackColorPulse::Forward;
            // A plain cast of NaN, infinity or another value outside the range of int would be
            // undefined.
            recolor.pulseLength = TruncateToInt(bad);
            recolor.colorAnimDuration = bad;
            auto& shake = Schedule<ffxShakeScreenPlus>(due);
            shake.duration = shake.intensity = shake.strength = bad;
            auto& shot = Schedule<ffxCameraPlus>(due);
            shot.duration = shot.targetX = shot.targetRot = shot.targetZoom = bad;
            Schedule<ffxFlashPlus>(bad).duration = bad;
        }
        // These ordinary effects fall about 1.7 seconds after floor 1, well before floor 8 at 3.5,
        // and must bring track and camera home. The exact comparisons below also catch a leftover
        // NaN, which equals nothing.
        auto& home = Schedule<ffxMoveFloorPlus>(due + 1);
        home.start = 30;
        home.end = 39;
        Schedule<ffxCameraPlus>(due + 1);
        Schedule<ffxShakeScreenPlus>(due + 1).duration = 0.1f;
        if (scrubbed) scheduler().ScrubToTime(due);

        player.Begin();
        ASSERT_TRUE(player.PlayTo(2));
        game.Screenshot();
        ASSERT_TRUE(player.PlayTo(8));
        EXPECT_EQ(Floor(35).transform().position(), Floor(35).startPos);
        EXPECT_EQ(camera().transform().parent()->position(), Vec3(0));
        EXPECT_EQ(camera().shake, Vec3(0));
        EXPECT_EQ(camera().zoomSize, 1);
    }
}

TEST_F(Scheduler, TheVideoRunsWithTheSongAtItsPitchAndFromALaterFloor) {
    MakeMedia("film.mp4", "testsrc=s=64x48:r=10:d=3", "-pix_fmt yuv420p");
    Load("", R"("bgVideo": "film.mp4", "loopVideo": "Enabled", "vidOffset": 250, "pitch": 150)");
    const auto lag = [] {
        const double wanted = KRVBase::conductor().songposition_minusi() - 4 * 0.5 + 0.25;
        // The remainder over the film's 3 seconds ignores whole loops: a film at 0.1 against a
        // wanted 6.1 counts as no lag.
        return std::remainder(KRVBase::customLevel().videoBG->time() - wanted, 3);
    };
    for (const int start : {0, 20}) {
        RestartAt(start);
        EXPECT_FALSE(KRVBase::customLevel().videoBG->playing());
        player.Begin();
        ASSERT_TRUE(player.PlayTo(start + 9));
        EXPECT_TRUE(KRVBase::customLevel().videoBG->texture());
        EXPECT_FALSE(KRVBase::customLevel().editorBG->active());
        EXPECT_NEAR(lag(), 0, 0.001);
    }
}

}  // namespace
}  // namespace twofold::test
