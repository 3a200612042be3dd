/*
 * Plays standalone levels from opening to results and checks progress, pausing, sound and video on
 * the way. The usual course is to write a level and its media under `Home()`, open it, begin the
 * run and move on with `PlayTo` or `PlayToEnd`. Positions are then read from the conductor, whose
 * clock counts seconds of the song, so the pitch scales how fast it runs. `song()` and `Lead()`
 * read the running scene and are of use only once a level is loaded.
 */
#include <set>

#include "editor/scnEditor.h"
#include "foundation/save/Persistence.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "journeys/custom/CustomLevelTest.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/media/TestMedia.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Texture.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Resources.h"

namespace twofold::test {
namespace {

using ::testing::Each;
using StandalonePlay = CustomLevelTest;

// Creates the folder first, as the names used here lie in subfolders. `seconds` is the length the
// clip later reports.
void MakeTone(const std::string& name, int seconds) {
    std::filesystem::create_directories((Home() / name).parent_path());
    MakeMedia(name, fmt::format("sine=f=440:d={}", seconds));
}

AudioSource& song() {
    return *KRVBase::conductor().song;
}

TEST_F(StandalonePlay, TheExampleUsesEveryEventAndIsWonWithPerfectTaps) {
    Open(Resources::RenderedPath("../examples/comet-tour/main.korvan"));
    std::set<LevelEventType> types;
    for (const KORVAN::LevelEvent& evnt : level().events()) types.insert(evnt.eventType);
    // The set drops repeated types, so equal sizes mean the example uses as many types as the
    // table lists.
    EXPECT_EQ(types.size(), GCS::levelEventsInfo.size());
    ASSERT_TRUE(song().clip());
    EXPECT_GT(song().clip()->length(), CustomLevel::floors().back()->entryTime - floor(1).entryTime);

    player.Begin();
    ASSERT_TRUE(player.PlayTo(20));
    EXPECT_TRUE(song().playing());
    EXPECT_NEAR(song().time(), floor(20).entryTime - floor(1).entryTime, 0.03) << "its tune begins on floor 1";
    ASSERT_TRUE(player.PlayToEnd());
    WaitFor(PlayState::Won);
    EXPECT_THAT(controller().mistakesManager->hitMargins, Each(HitMargin::Perfect));
    EXPECT_EQ(Persistence::GetCustomWorldCompletion(level().levelData.Hash()), 1);
    EXPECT_EQ(Persistence::GetCustomWorldAttempts(level().levelData.Hash()), 1);
    EXPECT_EQ(TimesLogged("cannot be"), 0);
}

TEST_F(StandalonePlay, PartsArePlayedInOrderUpToTheFirstGap) {
    for (const char* name : {"sub1", "sub2", "sub4", "main"}) WriteLevel({"RRR"}, fmt::format("w/{}.korvan", name));
    Travel([] { scrController::LoadCustomWorld(Home() / "w/main.korvan"); });
    // `main` is what is opened, yet play begins with `sub1`. With `sub3` absent, `sub4` is skipped
    // and `main` follows `sub2`. Leaving the results is what leads on, so it is not done after
    // `main`.
    for (const std::string name : {"sub1", "sub2", "main"}) {
        player.Begin();
        EXPECT_EQ(level().levelPath.stem(), name);
        ASSERT_TRUE(player.PlayToEnd());
        if (name != "main") LeaveResults();
    }
}

TEST_F(StandalonePlay, ASpeedTrialGetsFasterWithEveryWin) {
    GCS::speedTrialMode = true;
    GCS::nextSpeedRun = 1.1f;
    Open(WriteLevel({"RRRR", "'pitch': 50"}));
    for (const float multiplier : {1.1f, 1.2f, 1.3f}) {
        player.Begin();
        const double before = KRVBase::conductor().songposition_minusi();
        game.StepSeconds(1);
        // At pitch 50 one second moves the song by half the trial's multiplier: 0.55, then 0.6,
        // then 0.65.
        EXPECT_NEAR(KRVBase::conductor().songposition_minusi() - before, 0.5 * multiplier, 0.005);
        ASSERT_TRUE(player.PlayToEnd());
        LeaveResults();
    }
}

TEST_F(StandalonePlay, EscapePausesAndTheVolumeSettingIsObeyed) {
    Start({});
    ASSERT_TRUE(player.PlayTo(2));
    game.Tap(Key::Escape);
    ASSERT_TRUE(controller().paused);
    const double position = KRVBase::conductor().songposition_minusi();
    game.StepSeconds(3);
    // Compared exactly, since a paused clock must not move at all.
    EXPECT_EQ(KRVBase::conductor().songposition_minusi(), position);
    game.Tap(Key::Escape);
    ASSERT_FALSE(controller().paused);

    scrController::volume = 4;
    game.Step();
    EXPECT_FLOAT_EQ(Mixer::Get().listenerVolume(), 0.08f);
    EXPECT_TRUE(player.PlayToEnd());
}

// Which planet is the pivot and which way the other turns round it.
std::string Lead() {
    const scrController& play = KRVBase::controller();
    return fmt::format("{} {}", play.chosenplanet->isRed ? "red" : "blue", play.isCW ? "clockwise" : "anticlockwise");
}

TEST_F(StandalonePlay, ARestartAtACheckpointLeadsAsTheStraightRunDidWithTheCameraOnThePivot) {
    constexpr int CHECKPOINT = 7;
    Start({"RRRRRRRRRRRRRRRR",
           {},
           {Action(3, "Twirl"), Action(CHECKPOINT, "Twirl"), Action(CHECKPOINT, "Checkpoint"), Action(10, "Twirl")}});
    std::vector<std::string> straight;
    // Floors 7 to 12 take in the twirl on the checkpoint itself and the one on floor 10. A restart
    // must also count the twirl on floor 3, which it never plays; missing one would turn the
    // direction round in the entries that follow.
    for (int number = CHECKPOINT; number <= 12; ++number) {
        ASSERT_TRUE(player.PlayTo(number));
        straight.push_back(Lead());
    }
    FailAndRetry();
    player.Begin();
    ASSERT_EQ(controller().currentSeqID, CHECKPOINT);
    const Vec2 pivot = controller().chosenplanet->transform().position();
    EXPECT_EQ(Vec2(camera().transform().position()), pivot);
    // The restart already stands on the checkpoint, so its first entry is read without playing.
    std::vector<std::string> restarted{Lead()};
    for (int number = CHECKPOINT + 1; number <= 12; ++number) {
        ASSERT_TRUE(player.PlayTo(number));
        restarted.push_back(Lead());
    }
    EXPECT_EQ(restarted, straight);
}

TEST_F(StandalonePlay, CtrlShiftEOpensThePlayedLevelInTheEditor) {
    const std::filesystem::path file = WriteLevel({"RRRRRRRRRRRR"});
    Open(file);
    player.Begin();
    ASSERT_TRUE(player.PlayTo(3));
    ASSERT_FALSE(scnEditor::instance->levelEditorCanvas);

    game.KeyDown(Key::LeftShift);
    game.Tap(Key::E);
    EXPECT_TRUE(GCS::standaloneLevelMode) << "Shift alone is not enough";
    game.KeyDown(Key::LeftCtrl);
    game.Tap(Key::E);
    game.KeyUp(Key::LeftCtrl);
    game.KeyUp(Key::LeftShift);
    game.Step();

    EXPECT_FALSE(GCS::standaloneLevelMode);
    EXPECT_TRUE(scnEditor::instance->levelEditorCanvas);
    EXPECT_TRUE(scnEditor::paused()) << "it opens in edit mode";
    EXPECT_EQ(level().levelPath, file);
    EXPECT_EQ(CustomLevel::floors().size(), 13);
    // Read after the switch, so any movement in the next second would be left over from the played
    // level.
    const double position = KRVBase::conductor().songposition_minusi();
    game.StepSeconds(1);
    EXPECT_EQ(KRVBase::conductor().songposition_minusi(), position) << "nothing plays on";
}

TEST_F(StandalonePlay, ASongInASubfolderIsFoundAndAnotherLevelsIsNeverKept) {
    MakeTone("a/music/song.wav", 1);
    MakeTone("b/music/song.wav", 2);
    const LevelText text{.settings = "'songFilename': 'music/song.wav'"};
    // The same relative name leads to a clip of 1 s or 2 s, so a clip kept from the level before
    // shows in its length. Folder `c` has no song and must end up with none, which counts as 0.
    for (const auto& [folder, seconds] : {std::pair{"a", 1}, {"b", 2}, {"c", 0}, {"a", 1}}) {
        Edit(WriteLevel(text, fmt::format("{}/main.korvan", folder)));
        ASSERT_TRUE(game.StepUntil([] { return !level().songIsLoading(); }));
        EXPECT_NEAR(song().clip() ? song().clip()->length() : 0, seconds, 0.01) << folder;
    }
}

TEST_F(StandalonePlay, AMissingSongIsAnnouncedAndTheLevelPlaysWithoutIt) {
    Open(WriteLevel({.settings = "'songFilename': 'gone.ogg'"}));
    const std::string news = "The song \"gone.ogg\" could not be loaded.";
    game.StepSeconds(1);
    EXPECT_TRUE(game.FindText(news));
    player.Begin();
    EXPECT_TRUE(player.PlayToEnd());
    EXPECT_FALSE(game.FindText(news));
}

TEST_F(StandalonePlay, TheVideoKeepsStepWithTheSongAtAnyPitch) {
    std::filesystem::create_directories(Home() / "level");
    // Ten pictures a second, which its red counts.
    MakeMedia("level/count.mp4", "nullsrc=s=64x48:r=10:d=4,format=gbrp,geq=r=N*6+15:g=30:b=30", "-pix_fmt yuv420p");
    for (const int pitch : {50, 100, 230}) {
        Start({"RRRRRRRR",
               fmt::format("'pitch': {}, 'bgVideo': 'count.mp4', 'vidOffset': 250", pitch),
               {Action(4, "Checkpoint")}});
        const auto expectInStep = [&](int number) {
            SCOPED_TRACE(fmt::format("pitch {}, floor {}", pitch, number));
            ASSERT_TRUE(player.PlayTo(number));
            const int red = level().videoBG->texture()->ReadPixels().at(8, 8).r;
            // Song time since floor 1, plus the video offset of 250 ms.
            const double seconds = KRVBase::conductor().songposition_minusi() - floor(1).entryTime + 0.25;
            // Picture N has red 6N + 15, so the left side is N + 0.25; a tolerance of 0.4 lets
            // encoding lower the red by up to 3. At 1.27 s, picture 12 has red 87, giving 12.25
            // against 12.
            EXPECT_NEAR((red - 13.5) / 6, std::floor(seconds * 10), 0.4);
        };
        expectInStep(2);
        EXPECT_NEAR(game.Screenshot().at(630, 350).g, 30, 4) << "it covers the view";
        expectInStep(5);
        // Failing past floor 4 restarts there, so the video has to move to the matching picture as
        // well.
        FailAndRetry();
        player.Begin();
        expectInStep(7);
    }
}

}  // namespace
}  // namespace twofold::test
