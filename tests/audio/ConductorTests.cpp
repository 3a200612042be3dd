/*
 * Runs a conductor at 60 frames a second and compares its song position, beats, countdown and
 * scheduled sounds with figures worked out by hand. The fixture builds the conductor at 120 beats
 * a minute, and each test adds just the song and the floors it needs before it starts the music.
 * Position tests then step frames or scrub to a floor, while sound tests count what is live as
 * soon as the song is scheduled. The hit sound plan is tested by itself, as a plain function of
 * floors and times.
 */
#include <gmock/gmock.h>

#include "audio/AudioManager.h"
#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "foundation/Services.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Preferences.h"
#include "scenes/parts/Conductor.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The length of one mixer sample in seconds, the tolerance for positions that should agree
// exactly.
constexpr double SAMPLE = 1.0 / Mixer::SAMPLE_RATE_HZ;

struct BeatCounter final : KRVBase {
    void OnBeat() override { ++beats; }
    int beats = 0;
};

class Conductor : public test::EngineTest {
protected:
    // At 120 beats a minute a beat lasts 0.5 seconds, the figure that the tests below reckon with.
    Conductor() {
        Services::sound = AudioManager::MakeService();
        conductor = BuildConductor();
        conductor->bpm = 120;
        Step();
    }

    // A silent song, since only its length matters: 20 seconds are 160,000 zeros at 8,000 a
    // second.
    void GiveSong(int seconds) {
        conductor->song->SetClip(
            AudioClip::FromSamples("song", {1, 8000}, std::vector<float>(8000 * static_cast<std::size_t>(seconds))));
    }

    static void LayFloors(std::initializer_list<double> entryTimes) {
        SceneObject& path = SceneObject::Create("Path");
        auto& maker = path.Add<scrLevelMaker>();
        // Never woken: only their times matter here.
        SceneObject& floors = path.CreateChild("Floors");
        // The parent must be inactive before the floors are added, or they would wake as they are
        // created.
        floors.SetActive(false);
        for (const double time : entryTimes) {
            maker.listFloors.emplace_back(floors.CreateChild("Floor").Add<scrFloor>())->entryTime = time;
        }
    }

    // Returns once the song is scheduled, which may be before it sounds. The loop also keeps the
    // local flag alive until the callback has set it. Completions add up over several starts, so a
    // test can tell how many of them reported an end.
    void StartAndWaitForSchedule() {
        bool scheduled = false;
        conductor->Rewind();
        conductor->Start();
        conductor->StartMusic([this] { ++completions; }, [&] { scheduled = true; });
        while (!scheduled) Step();
    }

    Handle<scrConductor> conductor;
    int completions = 0;
};

TEST_F(Conductor, ThePositionIsTheSongsOwnTimeLessBothOffsets) {
    GiveSong(20);
    conductor->song->SetPitch(1.5f);
    conductor->addoffset = 0.25;
    Calibration::currentPreset.inputOffset = 50;

    for (const auto& [separate, fast] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        conductor->separateCountdownTime = separate;
        conductor->fastTakeoff = fast;
        StartAndWaitForSchedule();
        Step(200);
        // The separate countdown is four beats of 0.5 seconds; a fast takeoff does not change the
        // sum. The input offset is 50 milliseconds of real time, so at pitch 1.5 it takes 0.075
        // seconds off the song's position.
        const double countdown = separate ? 2 : 0;
        EXPECT_NEAR(conductor->songposition_minusi(), conductor->song->time() + countdown - 0.25 - 0.05 * 1.5, SAMPLE);
        EXPECT_NEAR(conductor->deltaSongPos, 1.5 / 60, SAMPLE);
        // The beat number is rounded up: a position of 4.2 seconds is 8.4 beats, which gives 9.
        EXPECT_EQ(conductor->beatNumber, std::ceil(conductor->songposition_minusi() / 0.5));
    }
}

TEST_F(Conductor, OnlyTheLatestStartReportsTheEndOfTheSong) {
    GiveSong(6);
    StartAndWaitForSchedule();
    Step(5 * 60);
    StartAndWaitForSchedule();
    // By now 11 seconds have passed since the first start, so its six-second song would be over,
    // but the restart has cancelled its report. The second song ends within the next five seconds.
    Step(6 * 60);
    EXPECT_EQ(completions, 0);
    Step(5 * 60);
    EXPECT_EQ(completions, 1);
}

TEST_F(Conductor, EachListenerHearsEachBeatOnce) {
    const auto listener = [](std::string tag) -> BeatCounter& {
        SceneObject& object = SceneObject::Create("Listener");
        object.tag = std::move(tag);
        return object.Add<BeatCounter>();
    };
    StartAndWaitForSchedule();
    // Two listeners are found by their tag and the third is only added by hand. One tagged
    // listener is added as well and the untagged one twice, yet none may hear a beat twice. The
    // destroyed one must not be called at all.
    const std::array listeners{&listener("Beat"), &listener("Beat"), &listener("")};
    for (BeatCounter* added : {listeners[1], listeners[2], listeners[2]}) conductor->AddBeatListener(*added);
    listener("Beat").object().Destroy();
    conductor->ResetBeatListeners();

    const int before = conductor->beatNumber;
    Step(300);
    for (const BeatCounter* counter : listeners) EXPECT_EQ(counter->beats, conductor->beatNumber - before);
    // Five seconds hold ten beats, so nine leaves room at the edges. Without this check, a
    // conductor that never beats would pass.
    EXPECT_GE(conductor->beatNumber - before, 9);
}

TEST_F(Conductor, AScrubPastTheEndOfTheSongKeepsTheLevelsTime) {
    GiveSong(5);
    LayFloors({0, 2, 30, 31});
    StartAndWaitForSchedule();
    // Floor 2 is entered at 30 seconds, far beyond the five-second song, so the clock must run on
    // without it and must not be corrected towards it.
    conductor->ScrubMusicToTile(2);
    EXPECT_NEAR(conductor->songposition_minusi(), 30, SAMPLE);
    Step(122);
    EXPECT_NEAR(conductor->songposition_minusi(), 32, 1.0 / 60);
    EXPECT_EQ(test::TimesLogged("Desync"), 0);
}

TEST_F(Conductor, AfterAScrubTheClockIsPulledOntoASongThatWaits) {
    GiveSong(20);
    conductor->song->SetPitch(2);
    LayFloors({0, 2, 10, 11});
    StartAndWaitForSchedule();
    conductor->ScrubMusicToTile(2);
    conductor->song->Pause();
    // At pitch 2 the clock would run 26/60 of a second ahead of the paused song in 13 frames. One
    // correction brings it back to within a frame's movement, 2/60 of a second.
    Step(13);
    EXPECT_EQ(test::TimesLogged("Desync Fix Attempt"), 1);
    EXPECT_NEAR(conductor->songposition_minusi(), 10, 2.0 / 60 + SAMPLE);
}

TEST_F(Conductor, TheLegacyClockReadsTheSongItself) {
    GCS::d_oldConductor = true;
    GiveSong(20);
    StartAndWaitForSchedule();
    Step(60);
    EXPECT_EQ(conductor->song->volume(), 1);
    EXPECT_NEAR(conductor->song->time(), 1.2, 0.05);
    EXPECT_NEAR(conductor->songposition_minusi(), conductor->song->time() - scrConductor::calibration_i(), SAMPLE);
}

TEST_F(Conductor, AFloorThatIsDueAsTheSongStartsStillSoundsFromItsFirstSample) {
    conductor->playCountdownHihats = false;
    LayFloors({0, 0.001});
    StartAndWaitForSchedule();
    // The song has not begun, yet the floor due a millisecond after its start is already queued.
    // With the hats off, that is the one live sound.
    EXPECT_FALSE(conductor->hasSongStarted);
    EXPECT_EQ(AudioManager::Instance().liveSoundCount(), 1u);
}

TEST_F(Conductor, TheVisualOffsetSurvivesARestartAndStaysOutOfTheJudgedPosition) {
    const double judged = conductor->songposition_minusi();
    scrConductor::IncreaseVisualOffset(false);
    scrConductor::IncreaseVisualOffset(false);
    scrConductor::ReduceVisualOffset(true);
    // Clearing the value and reloading the preferences imitates a restart, so the 19 can come only
    // from what was stored.
    scrConductor::visualOffset = 0;
    Preferences::Reload();
    Services::sound->RestoreVisualOffset();

    EXPECT_EQ(scrConductor::visualOffset, 19);
    EXPECT_EQ(conductor->songposition_minusi(), judged);
    // The visual position gives back the input calibration and takes off the visual offset, 19
    // milliseconds, instead.
    EXPECT_NEAR(conductor->songposition_minusv(), judged + scrConductor::calibration_i() - 0.019, 1e-6);
}

TEST_F(Conductor, TheCountdownCountsToTheFloorAfterTheCheckpointAtTheCheckpointsSpeed) {
    LayFloors({0, 2, 10, 11});
    KRVBase::lm().listFloors[2]->speed = 2;
    conductor->addoffset = 0.25;
    StartAndWaitForSchedule();
    const double anchor = conductor->dspTimeSong;

    for (int beat = 0; beat < 4; ++beat) {
        GCS::checkpointNum = 0;
        EXPECT_DOUBLE_EQ(conductor->GetCountdownTime(beat), anchor + 0.5 * beat + 0.25);
        GCS::checkpointNum = 2;
        // The count ends on floor 3, at 11 seconds, with beats of 0.25 seconds at speed 2. Beat 0
        // falls at 11 - 1 + 0.25 = 10.25 and beat 3 at 11, both after the anchor.
        EXPECT_DOUBLE_EQ(conductor->GetCountdownTime(beat), anchor + 11 - 0.25 * (4 - beat) + 0.25);
        // From the last floor there is no next one to count to.
        GCS::checkpointNum = 3;
        EXPECT_DOUBLE_EQ(conductor->GetCountdownTime(beat), anchor + 11 - 0.5 * (4 - beat) + 0.25);
    }
}

TEST_F(Conductor, TheHatsAndTheCymbalFollowTheLevelsSwitches) {
    LayFloors({0, 2, 10, 11});
    struct Case {
        bool hats, cymbal, fastTakeoff;
        size_t sounds;  // the first floor's, within reach of the hand-over, and the hats and the cymbal
    };
    // Each start must clear the sounds of the one before, or the counts would add up. The last
    // case shows that the cymbal is not played without the hats, even when its own switch is on.
    for (const Case& each : {Case{true, true, false, 1 + 4 + 1}, Case{true, false, false, 1 + 4},
                             Case{true, true, true, 1 + 1}, Case{false, true, false, 1}}) {
        conductor->playCountdownHihats = each.hats;
        conductor->playEndingCymbal = each.cymbal;
        conductor->fastTakeoff = each.fastTakeoff;
        StartAndWaitForSchedule();
        EXPECT_EQ(AudioManager::Instance().liveSoundCount(), each.sounds)
            << each.hats << each.cymbal << each.fastTakeoff;
    }
}

TEST(HitSoundPlan, FollowsChangesAndLeavesOutWhatNobodyWillHear) {
    using enum HitSound;
    const std::vector<HitSoundPlan::Floor> floors{
        {0, false, {{Sizzle, 1}}}, {1}, {2, false, {{Shaker, 0.5f}}}, {3, true}, {4}, {5, false, {{None, 1}}},
        {6, false, {{Hat, 1}}},
    };
    // The plan starts at floor 1 with the given Kick, so the Sizzle of floor 0 has no effect.
    // Shaker holds from floor 2 until it is changed and sounds 0.015 seconds early, at 1.985 and
    // 3.985. Floor 3 is flagged to be silent, and None silences floor 5.
    EXPECT_THAT(HitSoundPlan::Make(floors, {Kick, 0.8f}, 1, 0),
                ElementsAre(FieldsAre(Kick, 1, 0.8f), FieldsAre(Shaker, 2 - 0.015, 0.5f),
                            FieldsAre(Shaker, 4 - 0.015, 0.5f), FieldsAre(Hat, 6, 1)));
    // Starting at floor 3 still applies the change made on floor 2, so floor 4 sounds as Shaker
    // and not as Kick.
    EXPECT_THAT(HitSoundPlan::Make(floors, {Kick, 0.8f}, 3, 0),
                ElementsAre(FieldsAre(Shaker, 4 - 0.015, 0.5f), FieldsAre(Hat, 6, 1)));
    // From time 4 on, the Shaker of floor 4 is already past at 3.985 and is left out.
    EXPECT_THAT(HitSoundPlan::Make(floors, {Kick, 0.8f}, 1, 4), ElementsAre(FieldsAre(Hat, 6, 1)));
}

}  // namespace
}  // namespace twofold
