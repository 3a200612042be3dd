// Built-in levels, played with real presses from the prompt to the result.
#include <gmock/gmock.h>

#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/scrLevelMaker.h"
#include "levels/worlds/World.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/FolderContents.h"
#include "platform/text/VisibleTexts.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::Each;
using testing::ElementsAre;
using enum HitMargin;

// Whole levels are played by a test player that taps in time with the song, and the judgements,
// states and saved progress are compared with what those taps deserve. The fixture joins the
// driver, which owns the running game, with the player that presses keys through it. A journey
// usually begins at the prompt, plays to a chosen floor, does something unusual there and steps
// until the game answers. The controller is looked up anew on each use because every change of
// level replaces it. Expected times follow from the tempo and are allowed one frame of error where
// the game can only react on a frame.
struct Session {
    explicit Session(std::string level, int framesPerSecond = 60)
        : game({.scene = std::move(level)}, {.framesPerSecond = framesPerSecond}) {}

    scrController& controller() const { return KRVBase::controller(); }
    const std::vector<HitMargin>& judgements() const { return controller().mistakesManager->hitMargins; }
    double EntryTime(int floor) const { return KRVBase::lm().listFloors.at(floor)->entryTime; }

    bool Reaches(PlayState state) {
        // Between two scenes there may be no controller, so its presence is tested before its
        // state is asked for.
        return game.StepUntil([&] { return Singletons::controller && controller().CheckStateIs(state); });
    }
    bool Shows(std::string_view key) const { return game.FindText(JXString::Get(key)).has_value(); }

    void LoseAndRetry() {
        // The press that retries is held back until the second stage of failing. A failed
        // assertion leaves this helper only, not the test that called it.
        ASSERT_TRUE(Reaches(PlayState::Fail2));
        player.Press();
        player.Begin();
    }

    void Type(std::string_view letters) {
        for (const char letter : letters) {
            // A letter is sent both as text and as a press of its key, as a keyboard would do. A
            // character without a key of that name throws.
            game.Type({letter});
            game.Tap(KeyNamed(std::string{letter}).value());
        }
    }

    Driver game;
    // Must stay below the game, because members are built in the order of declaration and the
    // player is built from the game.
    TestPlayer player{game};
};

// The parameter is the frame rate, so that the same perfect run is asked for at coarse and fine
// frames.
class FirstWorld : public testing::TestWithParam<int> {};

TEST_P(FirstWorld, IsWonLevelAfterLevelWithOnlyPerfects) {
    Session run("1-1", GetParam());
    for (const WorldLevel& level : World::Load("1").levels) {
        // The session opens on 1-1 itself. Each later level is entered by a press on the result of
        // the one before.
        if (level.name != "1-1") run.player.Press();
        run.player.Begin();
        ASSERT_EQ(run.game.scene(), level.name);
        ASSERT_TRUE(run.player.PlayToEnd()) << level.name;
        EXPECT_EQ(run.controller().currentState(), PlayState::Won);
        EXPECT_THAT(run.judgements(), Each(Perfect)) << level.name;
    }
    EXPECT_TRUE(run.Shows("status.allPurePerfect"));
    EXPECT_EQ(run.controller().endLevelType, EndLevelType::FirstWin);
    EXPECT_EQ(Persistence::GetLevelTutorialProgress(0), 6);
    // Reads the file instead of the value in memory, so the win must have reached the disk by now.
    EXPECT_THAT(test::ReadFile(Persistence::DataPath() / "data.sav"), testing::HasSubstr("\"percentCompletion00\":1"));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FirstWorld, testing::Values(30, 60, 240), testing::PrintToStringParamName());

TEST(Play, EachJudgementHasItsWindowAndOnlyTheOutermostMiss) {
    // Half a turn takes one beat of 0.6 s in this level, and 180 / 0.6 = 300. It turns an angle
    // into the seconds by which a tap is early or late: -62 degrees is about 0.207 s early.
    constexpr double DEGREES_PER_SECOND = 300;
    // The angles lie 2 degrees to either side of 30, 45 and 60, where the judgement changes. The
    // last field tells whether the planet moves on to the next floor.
    const std::tuple<double, HitMargin, bool> taps[] = {
        {-62, TooEarly, false},    {-58, VeryEarly, true}, {-47, VeryEarly, true}, {-43, EarlyPerfect, true},
        {-32, EarlyPerfect, true}, {-28, Perfect, true},   {28, Perfect, true},    {32, LatePerfect, true},
        {43, LatePerfect, true},   {47, VeryLate, true},   {58, VeryLate, true},   {62, TooLate, false}};
    // At 240 frames a second the planet moves 1.25 degrees a frame, fine enough to hit a margin of
    // 2 degrees. At 60 it would move 5.
    Session run("1-1", 240);
    run.player.Begin();
    run.player.PlayTo(2);
    for (const auto& [degrees, judgement, lands] : taps) {
        const int before = run.controller().currentSeqID;
        // A miss leaves the planet where it was, so the tap at -58 aims at the same floor as the
        // one at -62, only 4 degrees or about 13 ms later.
        run.player.TapNextFloor(degrees / DEGREES_PER_SECOND);
        EXPECT_EQ(run.judgements().back(), judgement) << degrees;
        EXPECT_EQ(run.controller().currentSeqID, before + (lands ? 1 : 0)) << degrees;
    }
}

// At 10 frames a second the planet moves 30 degrees a frame, so the angle of the frame before is another judgement.
TEST(Play, APressIsJudgedAgainstTheAngleOfItsOwnFrame) {
    Session run("1-1", 10);
    run.player.Begin();
    run.player.PlayTo(2);
    const scrPlanet& pivot = *run.controller().chosenplanet;
    const auto degreesEarly = [&] { return (pivot.targetExitAngle - pivot.angle) * RAD_TO_DEG; };
    // Stops in the first frame below 59 degrees. With 30 degrees a frame that lies between 29 and
    // 59, and the check after it makes sure that it is above 30, outside the window for Perfect.
    ASSERT_TRUE(run.game.StepUntil([&] { return degreesEarly() < 59; }));
    ASSERT_GT(degreesEarly(), 30);
    // The press falls in the next frame, 30 degrees further on and so less than 29 early, which is
    // Perfect. Judged by the angle of the frame before, it would be early.
    run.player.Press();
    EXPECT_EQ(run.judgements().back(), Perfect);
}

TEST(Play, AHitCreatesNoObject) {
    Session run("1-1");
    run.player.Begin();
    run.player.PlayTo(1);
    // Counted after the first hit, so that what the start of play creates is already included. The
    // nineteen hits that follow must leave the number as it is.
    const size_t objects = Stage::Get().objectCount();
    run.player.PlayTo(20);
    EXPECT_EQ(Stage::Get().objectCount(), objects);
}

TEST(Play, OneBeatLateFailsAndTheFifthFailSuggestsCalibrating) {
    Session run("1-1");
    run.player.Begin();
    run.player.PlayTo(3);
    ASSERT_TRUE(run.Reaches(PlayState::Fail));
    // Floor 4 is not tapped, and the fail comes one beat, 0.6 s, after it was due. One frame of
    // 1/60 s is allowed, as the game notices the time only on a frame.
    EXPECT_NEAR(KRVBase::conductor().songposition_minusi(), run.EntryTime(4) + 0.6, 1.0 / 60 + 1e-4);

    // Four rounds of losing and retrying, in none of which the hint may show. Nobody taps after a
    // retry begins, so each run fails by itself, and the wait after the loop meets the fifth fail.
    for (int fails = 1; fails < 5; ++fails) {
        EXPECT_FALSE(run.Shows("status.tryCalibrating"));
        run.LoseAndRetry();
    }
    ASSERT_TRUE(run.Reaches(PlayState::Fail2));
    EXPECT_EQ(scrController::deaths, 5);
    EXPECT_TRUE(run.Shows("status.tryCalibrating"));
}

TEST(Play, AtDoubleSpeedTheLateFailComesHalfABeatAfterTheFloor) {
    Session run("1-1");
    // The speed doubles on floor 2, so floor 4, where the player stops tapping, is due at the
    // higher speed.
    run.game.Play(test::WriteFile("fast.korvan", R"({"pathData": "RRRRRRRRRRRR", "settings": {"version": 2, "bpm": 120},
        "actions": [{"floor": 2, "eventType": "SetSpeed", "speedType": "Multiplier", "bpmMultiplier": 2}]})"));
    // A level file is played in the editor's scene. Until that has replaced 1-1, the player would
    // begin the wrong level.
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.scene() == "scnEditor"; }));
    run.player.Begin();
    run.player.PlayTo(3);
    ASSERT_TRUE(run.Reaches(PlayState::Fail));
    // One beat of 0.5 s at twice the speed.
    EXPECT_NEAR(KRVBase::conductor().songposition_minusi(), run.EntryTime(4) + 0.25, 1.0 / 60 + 1e-4);
}

TEST(Play, InTheHiddenWorldEveryKeyOfAChordIsATap) {
    Session run("XO-1");
    run.player.Begin();
    run.player.PlayTo(2);
    const size_t before = run.judgements().size();
    run.player.WaitUntil(run.EntryTime(3));
    // Both keys go down before a single step, so they arrive in the same frame.
    run.game.KeyDown(Key::A);
    run.game.KeyDown(Key::B);
    run.game.Step();
    // The chord is worked off one tap a frame. The second is judged in the next frame, although
    // its key has been released by then.
    EXPECT_EQ(run.judgements().size(), before + 1);
    run.game.KeyUp(Key::A);
    run.game.KeyUp(Key::B);
    run.game.Step();
    EXPECT_EQ(run.judgements().size(), before + 2);
    EXPECT_EQ(run.judgements()[before], Perfect);
}

TEST(Play, ThreeQuickMissesOverload) {
    Session run("1-1");
    run.player.Begin();
    run.player.PlayTo(3);
    for (int miss = 0; miss < 3; ++miss) {
        // Checked before each press, so that the first two misses are known not to fail the run.
        // The presses come straight after floor 3, far too early for the next one.
        EXPECT_EQ(run.controller().currentState(), PlayState::PlayerControl);
        run.player.Press();
    }
    EXPECT_EQ(run.controller().currentState(), PlayState::Fail);
    EXPECT_TRUE(run.Shows("status.overload"));
}

TEST(Play, ClicksAreTapsButNotInThePauseCornerOrBesideAReservedKey) {
    Session run("1-1");
    run.player.key = Key::MouseLeft;
    // The player's own taps are clicks here, so the pointer is first put well away from the pause
    // corner.
    run.game.MovePointer({400, 400});
    run.player.Begin();
    run.player.PlayTo(3);

    // Neither this click nor Space beside Tab may be judged. Both come before floor 4 is due and
    // would otherwise add an early judgement.
    run.game.Click({1150, 130});
    run.game.Tap(Key::Tab, Key::Space);
    run.player.WaitUntil(run.EntryTime(4));
    run.game.Tap(Key::A, Key::B);
    // Leaves time for a second judgement of the chord to appear. Outside the hidden world two keys
    // at once are one tap, so three floors and the chord make four judgements.
    run.game.Step(3);
    EXPECT_THAT(run.judgements(), ElementsAre(Perfect, Perfect, Perfect, Perfect));
}

TEST(Play, AFailAfterACheckpointResumesThereInTime) {
    Session run("1-X");
    const int checkpoint = World::LoadLevel("1-X").checkpoints.front();
    run.player.Begin();
    // Three floors past the checkpoint, so that resuming there differs from both the place of the
    // fail and the start of the level.
    run.player.PlayTo(checkpoint + 3);
    run.LoseAndRetry();
    EXPECT_EQ(run.controller().currentState(), PlayState::Checkpoint);
    // On the floor before, so that the checkpoint's own show plays again.
    EXPECT_EQ(run.controller().currentSeqID, checkpoint - 1);
    // The progress made before the fail is recorded without a win.
    EXPECT_GT(Persistence::GetPercentCompletion(0), 0.3);

    ASSERT_TRUE(run.player.PlayToEnd());
    // The player taps by the entry times, so a song resumed out of step with the floors would show
    // here as early or late judgements.
    EXPECT_THAT(run.judgements(), Each(Perfect));
    // The song has to be back at full volume after the retry.
    EXPECT_EQ(KRVBase::conductor().song->volume(), 1);
    EXPECT_TRUE(run.Shows("status.congratulations"));
}

TEST(Play, PracticeIsSlowerKeepsNoRecordAndLeadsToTheRealThing) {
    Session run("1-X");
    // The word is typed at the prompt, before play begins, and switches practice on.
    run.player.WaitForPrompt();
    run.Type("hexaglow");
    run.player.Begin();
    EXPECT_FLOAT_EQ(KRVBase::conductor().song->pitch(), 0.9f);
    ASSERT_TRUE(run.player.PlayToEnd());
    // The level was won, yet its completion is still 0, because practice does not count.
    EXPECT_EQ(Persistence::GetPercentCompletion(0), 0);

    // The press on the result leads back into the level at normal speed and from the first floor.
    run.player.Press();
    run.player.Begin();
    EXPECT_EQ(KRVBase::conductor().song->pitch(), 1);
    EXPECT_EQ(run.controller().currentSeqID, 0);
}

TEST(Play, ASpeedTrialGetsFasterWithEveryWin) {
    Session run("1-1");
    run.player.WaitForPrompt();
    // Started from another level, so that the arrival in 1-X can be told by the name of the scene.
    run.controller().TravelTo(scrController::GoToLevelSpeedTrial, "1-X");
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.scene() == "1-X"; }));
    for (const float multiplier : {1.1f, 1.2f}) {
        run.player.Begin();
        EXPECT_FLOAT_EQ(KRVBase::conductor().song->pitch(), multiplier);
        ASSERT_TRUE(run.player.PlayToEnd());
        EXPECT_FLOAT_EQ(Persistence::GetBestSpeedMultiplier(0), multiplier);
        // Goes on to the next round, which must be faster by 0.1. The press after the last round
        // is not followed up.
        run.player.Press();
    }
}

TEST(Play, AMidSpinTakesOnePressAndATwirlReversesTheOrbit) {
    Session run("1-1");
    run.game.Play(test::WriteFile("turns.korvan", R"({"pathData": "RRU!RRURRR", "settings": {"version": 2, "bpm": 120},
        "actions": [{"floor": 6, "eventType": "Twirl"}]})"));
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.scene() == "scnEditor"; }));
    run.player.Begin();
    const auto& floors = KRVBase::lm().listFloors;
    // The floor is searched for by its flag, so the test does not rely on how the path's
    // characters are numbered.
    const int midSpin = (*std::ranges::find_if(floors, [](const auto& floor) { return floor->midSpin; }))->seqID;

    run.player.PlayTo(midSpin - 1);
    run.player.TapNextFloor();
    // One tap moves on by two floors, as the mid-spin is passed without a press of its own.
    EXPECT_EQ(run.controller().currentSeqID, midSpin + 1);

    run.player.PlayTo(6);
    // The first frame after the twirl lets the new turn begin, and the angle is compared across
    // the one after it. It falls where it would rise without the twirl.
    run.game.Step();
    const double angle = run.controller().chosenplanet->angle;
    run.game.Step();
    EXPECT_LT(run.controller().chosenplanet->angle, angle);
    ASSERT_TRUE(run.player.PlayToEnd());
    EXPECT_THAT(run.judgements(), Each(Perfect));
}

// A save kept in a synchronised folder, say, and linked into the data folder.
TEST(Play, AWinIsSavedIntoTheFileThatTheSaveLinksTo) {
    const std::string before = R"({"version": 64, "passedTutorial": true})";
    const std::filesystem::path kept = test::WriteFile("synced/orbit/data.sav", before);
    test::WriteFile("synced/orbit/notes.txt", "mine");
    const std::filesystem::path link = Persistence::DataPath() / "data.sav";
    // The link has to be in place before the session starts, and the data folder may not exist yet
    // at that point.
    std::filesystem::create_directories(link.parent_path());
    // A relative target is resolved from the folder that holds the link, so the three steps up
    // lead from the data folder to the test's home.
    std::filesystem::create_symlink("../../../synced/orbit/data.sav", link);

    Session run("1-1");
    run.player.Begin();
    ASSERT_TRUE(run.player.PlayToEnd());
    // On to the next level, which saves the progress.
    run.player.Press();
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.scene() == "1-2"; }));

    std::error_code notALink;
    // If saving had put a plain file in place of the link, this form gives an empty path instead
    // of throwing, and the comparison fails in the usual way.
    EXPECT_EQ(std::filesystem::read_symlink(link, notALink), "../../../synced/orbit/data.sav");
    EXPECT_THAT(test::ReadFile(kept), testing::HasSubstr("\"currentLevel\":\"1-2\""));
    // This value came from the file that was there before, so saving must carry it over.
    EXPECT_THAT(test::ReadFile(kept), testing::HasSubstr("\"passedTutorial\":true"));
    EXPECT_EQ(test::ReadFile(test::Home() / "synced/orbit/notes.txt"), "mine");
    // The exact list also shows that saving leaves no extra file behind in the folder.
    EXPECT_THAT(test::FolderContents(test::Home() / "synced"),
                ElementsAre("orbit", "orbit/data.sav", "orbit/notes.txt"));
}

// Counts how often a text comes into view, looking at every frame, in whichever scene.
class TimesShown final : public Behaviour {
public:
    static TimesShown& Watch(std::string text) {
        SceneObject& watcher = SceneObject::Create("Watcher");
        // The count has to go on through the change of level, which would otherwise destroy the
        // watcher with its scene.
        watcher.KeepAcrossLoads();
        auto& times = watcher.Add<TimesShown>();
        times.text_ = std::move(text);
        return times;
    }

    int count() const { return count_; }

private:
    void OnLateUpdate() override {
        const bool shown =
            std::ranges::any_of(VisibleTexts(), [&](const VisibleText& seen) { return seen.text == text_; });
        // Counts the change from hidden to shown. Hidden, shown, shown, hidden, shown gives 2,
        // however many frames each showing lasts.
        if (shown && !shown_) ++count_;
        shown_ = shown;
    }

    std::string text_;
    int count_ = 0;
    bool shown_ = false;
};

// The synchronised folder that the save links into goes missing while the game runs, and comes back later.
TEST(Play, ASaveThatFailsIsToldOnceAndTheNextSaveThatWorksKeepsEveryWin) {
    namespace fs = std::filesystem;
    const fs::path kept = test::WriteFile("synced/orbit/data.sav", R"({"version": 64, "passedTutorial": true})");
    const fs::path link = Persistence::DataPath() / "data.sav";
    fs::create_directories(link.parent_path());
    fs::create_symlink("../../../synced/orbit/data.sav", link);
    Session run("1-1");
    const TimesShown& notice = TimesShown::Watch(JXString::Get("save.failed"));
    // Wins the current level and enters the next. Its assertions leave only the lambda, so the
    // callers wrap it to stop the test as well.
    const auto winAndGoOn = [&run](std::string_view next) {
        run.player.Begin();
        ASSERT_TRUE(run.player.PlayToEnd());
        // Entering the next level saves the progress.
        run.player.Press();
        ASSERT_TRUE(run.game.StepUntil([&] { return run.game.scene() == next; }));
    };

    // The link now points into a folder that is gone, so writing through it fails while the link
    // itself stays.
    fs::rename(kept.parent_path(), test::Home() / "synced/away");
    test::ExpectLoggedError("Cannot write");
    ASSERT_NO_FATAL_FAILURE(winAndGoOn("1-2"));
    EXPECT_EQ(test::TimesLogged("Cannot write"), 1);
    EXPECT_EQ(notice.count(), 1);
    EXPECT_THAT(run.game.Texts(),
                testing::Contains(testing::Field(&VisibleText::text, testing::HasSubstr("No such file or directory"))));
    // Waits for the notice to go. While it was still up, a second telling would not count as a new
    // showing.
    ASSERT_TRUE(run.game.StepUntil([&] { return !run.game.FindText(JXString::Get("save.failed")); }));

    ASSERT_NO_FATAL_FAILURE(winAndGoOn("1-3"));
    EXPECT_EQ(test::TimesLogged("Cannot write"), 2);
    // Gives a second notice time to come into view before the count is compared.
    run.game.StepSeconds(1);
    EXPECT_EQ(notice.count(), 1) << "told again while saving went on failing";

    // The folder comes back empty, as the old save went away with the renamed one. Everything read
    // from the file below was therefore written from what the game held in memory.
    fs::create_directory(kept.parent_path());
    run.game.Quit();
    EXPECT_EQ(fs::read_symlink(link), "../../../synced/orbit/data.sav");
    // Two levels were won while saving failed, 1-1 and 1-2, and both must be in the save made on
    // quitting.
    EXPECT_THAT(test::ReadFile(kept), testing::HasSubstr("\"tutorialProgress00\":2"));
    EXPECT_THAT(test::ReadFile(kept), testing::HasSubstr("\"currentLevel\":\"1-3\""));
    EXPECT_THAT(test::ReadFile(kept), testing::HasSubstr("\"passedTutorial\":true"));
}

}  // namespace
}  // namespace twofold
