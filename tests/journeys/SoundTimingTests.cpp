// Plays a real level with real presses and listens to the mixer's output. The song is swapped for one that has a blip
// at each floor's time, in opposite phase on the two channels, so that song and hitsounds can be told apart exactly.
#include <cmath>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "drive/TestPlayer.h"
#include "effects/ffxCheckpoint.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/ClipLoading.h"

namespace twofold {
namespace {

constexpr int OUTPUT_HZ = Mixer::SAMPLE_RATE_HZ;
constexpr int SONG_HZ = 44100;
constexpr int BLIP_HALF_WIDTH = 24;
constexpr int FLOORS_HEARD = 24;

// Builds one raised-cosine blip per time, centred on the exact time and not on the nearest sample.
// `seconds` must not be empty, its last entry must be the largest, as it sets the clip's length,
// and none may lie within 24 samples of the start, where the unsigned index would wrap.
AudioClipPtr BlipsAt(const std::vector<double>& seconds) {
    std::vector<float> stereo(2 * static_cast<size_t>((seconds.back() + 1) * SONG_HZ));
    for (const double time : seconds) {
        const double centre = time * SONG_HZ;
        for (auto i = static_cast<size_t>(std::ceil(centre - BLIP_HALF_WIDTH)); i < centre + BLIP_HALF_WIDTH; ++i) {
            stereo[2 * i] = 0.05f * (1 + std::cos((i - centre) / BLIP_HALF_WIDTH * std::numbers::pi));
            stereo[2 * i + 1] = -stereo[2 * i];
        }
    }
    return AudioClip::FromSamples("blips", {2, SONG_HZ}, std::move(stereo));
}

struct Recording {
    // Half the difference of the channels leaves the song, half the sum what is equal on both. A
    // blip of 0.1 under a hitsound of 0.3 arrives as 0.4 and 0.2, which gives back 0.1 and 0.3.
    void Append(std::span<const float> stereo) {
        for (size_t i = 0; i < stereo.size(); i += 2) {
            song.push_back((stereo[i] - stereo[i + 1]) / 2);
            sounds.push_back((stereo[i] + stereo[i + 1]) / 2);
        }
    }

    // In samples, with their fractions.
    std::vector<double> BlipCentres() const {
        constexpr float SILENCE = 1e-4f;
        std::vector<double> centres;
        for (size_t i = 0; i < song.size(); ++i) {
            double weight = 0;
            double moment = 0;
            // Shares its index with the outer loop, so a run of loud samples is taken in one go.
            // The mean index weighted by loudness is the centre: equal samples at 10 and 11 give
            // 10.5.
            for (; i < song.size() && song[i] > SILENCE; ++i) {
                weight += song[i];
                moment += song[i] * static_cast<double>(i);
            }
            if (weight > 0.1) centres.push_back(moment / weight);
        }
        return centres;
    }

    // The sample on which `sound` begins, within a few milliseconds of `near`.
    std::optional<long> FindStart(std::span<const float> sound, double near) const {
        constexpr long REACH = 200;
        const std::span<const float> head = sound.first(1024);
        const double energy = std::inner_product(head.begin(), head.end(), head.begin(), 0.0);
        std::optional<long> start;
        // A head heard whole scores its energy times the volume, and more than half of that counts
        // as found. With energy 10 and volume 0.5 the full score is 5 and the bar 2.5; below it
        // the result stays empty.
        double best = 0.5 * energy * Mixer::Get().listenerVolume() * KRVBase::conductor().hitSoundVolume;
        for (long at = std::lround(near) - REACH; at < near + REACH; ++at) {
            const double match = std::inner_product(head.begin(), head.end(), sounds.begin() + at, 0.0);
            if (match > best) std::tie(best, start) = std::pair(match, at);
        }
        return start;
    }

    std::vector<float> song;
    std::vector<float> sounds;
};

struct Conditions {
    float pitch;
    int fps;
    HitSound sound = HitSound::Hat;
    bool separateCountdown = false;
    int inputOffsetMs = 0;
    bool fastTakeoff = false;
};

class SoundTiming : public testing::TestWithParam<Conditions> {
protected:
    // Member initialisers run before this body, so `game` already exists when these globals are
    // set. BeginListening checks that the pitch has reached the song.
    SoundTiming() {
        Calibration::currentPreset.inputOffset = GetParam().inputOffsetMs;
        GCS::nextSpeedRun = GetParam().pitch;
    }

    // Records from the first press on; the blips are those of the floors after `startFloor`.
    void BeginListening(int startFloor) {
        player.WaitForPrompt();
        // The opening wipe refuses a pause.
        game.StepSeconds(1);
        scrConductor& conductor = KRVBase::conductor();
        ASSERT_EQ(conductor.song->pitch(), GetParam().pitch);
        conductor.hitSound = GetParam().sound;
        conductor.fastTakeoff = GetParam().fastTakeoff;
        conductor.separateCountdownTime = GetParam().separateCountdown;
        // A separate countdown is left out of the clip's time: with four ticks of 0.5 s, a floor
        // entered at 3 s has its blip at 1.123456 s.
        const double countdown = GetParam().separateCountdown ? conductor.crotchet * conductor.countdownTicks : 0;
        // Off the sample grid, and far enough in for the first blip to be whole.
        conductor.addoffset = 0.123456;

        std::vector<double> times;
        // Floors with `midSpin` get no blip and do not count, so `lastFloor`, the floor of the
        // last blip, can lie more than 24 floors on.
        for (int i = startFloor + 1; std::ssize(times) < FLOORS_HEARD; ++i) {
            const scrFloor& floor = *KRVBase::lm().listFloors.at(i);
            if (!floor.midSpin) times.push_back(floor.entryTime + conductor.addoffset - countdown);
            lastFloor = i;
        }
        conductor.song->SetClip(BlipsAt(times));
        heard = {};
        game.device().onSound = [this](std::span<const float> stereo) { heard.Append(stereo); };
        player.Begin();
    }

    // The song position must not move at all while paused. Recording goes on meanwhile, so song
    // and hitsounds that resume apart show up as an error at the blips that follow.
    void PauseFor(int frames) {
        game.Tap(Key::Escape);
        ASSERT_TRUE(KRVBase::controller().paused);
        const double position = KRVBase::conductor().songposition_minusi();
        game.Step(frames);
        EXPECT_EQ(KRVBase::conductor().songposition_minusi(), position);
        ASSERT_FALSE(KRVBase::controller().TogglePauseGame());
    }

    // Stops clear of the floor's blip and of the head of its hitsound, which a pause would cut in two.
    void PlayPast(int floor) {
        ASSERT_TRUE(player.PlayTo(floor));
        game.StepSeconds(0.1);
    }

    void ExpectEveryHitSoundOnItsBlip() {
        ASSERT_TRUE(player.PlayTo(lastFloor));
        game.StepSeconds(0.2);
        const AudioClipPtr sound = ClipLoading::BuiltIn("Audio/" + HitSoundPlan::ClipName(GetParam().sound));
        // A Shaker has to begin 15 ms ahead of its blip, any other sound right on it.
        const double lead = GetParam().sound == HitSound::Shaker ? 0.015 * OUTPUT_HZ : 0;

        const std::vector<double> blips = heard.BlipCentres();
        ASSERT_EQ(std::ssize(blips), FLOORS_HEARD);
        double worst = 0;
        for (const double blip : blips) {
            const std::optional<long> start = heard.FindStart(sound->Samples(), blip - lead);
            ASSERT_TRUE(start) << "no hitsound near sample " << blip;
            // Starts are whole samples and blip centres are not, so a start at 1000 for a blip at
            // 1000.4 is 0.4 off even when nothing is wrong.
            worst = std::max(worst, std::abs(*start + lead - blip));
        }
        RecordProperty("worstErrorInSamples", std::to_string(worst));
        EXPECT_LT(worst, 1);
    }

    // Has to be declared before `game`: members are destroyed in reverse order, and the device's
    // callback writes here for as long as the game can make sound.
    Recording heard;
    Driver game{{.scene = "1-X"}, {.framesPerSecond = GetParam().fps}};
    TestPlayer player{game};
    int lastFloor = 0;
};

TEST_P(SoundTiming, HitSoundsFallOnTheirFloorsThroughShortAndLongPauses) {
    BeginListening(0);
    PauseFor(GetParam().fps);
    PlayPast(2);
    PauseFor(1);
    PlayPast(5);
    PauseFor(37 * GetParam().fps + 1);
    ExpectEveryHitSoundOnItsBlip();
}

TEST_P(SoundTiming, HitSoundsFallOnTheirFloorsAfterACheckpointRestart) {
    player.Begin();
    int checkpoint = 0;
    while (!KRVBase::lm().listFloors.at(checkpoint)->object().Get<ffxCheckpoint>()) ++checkpoint;
    ASSERT_TRUE(player.PlayTo(checkpoint + 1));
    ASSERT_TRUE(game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
    // Turns false once the failed run's conductor is destroyed. Without it the wait below could
    // end on the old conductor, and the blips would go to a song that is about to disappear.
    const Handle<scrConductor> failedRun = scrConductor::instance;
    player.Press();
    ASSERT_TRUE(game.StepUntil([&] { return !failedRun && scrConductor::instance; }));
    const int restart =
        checkpoint + KRVBase::lm().listFloors.at(checkpoint)->object().Get<ffxCheckpoint>()->checkpointTileOffset;
    ASSERT_EQ(GCS::checkpointNum, restart);

    BeginListening(restart);
    // In the frames in which the scrub itself holds the sound.
    PauseFor(10);
    ASSERT_TRUE(game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::PlayerControl); }));
    ExpectEveryHitSoundOnItsBlip();
}

// Pitch, frame rate, input offset and takeoff do not enter the expected positions, so each row has
// to meet the same limit of one sample.
INSTANTIATE_TEST_SUITE_P(
    , SoundTiming,
    testing::Values(Conditions{1, 60}, Conditions{0.75f, 30, HitSound::Shaker},
                    Conditions{1.37f, 240, HitSound::Hat, true}, Conditions{1.8f, 143, HitSound::Shaker, true, -40},
                    Conditions{.pitch = 1.1f, .fps = 60, .inputOffsetMs = 120, .fastTakeoff = true}));

TEST(MissingSong, TheLevelPlaysOnInTime) {
    Driver game({.scene = "1-1"});
    TestPlayer player(game);
    player.WaitForPrompt();
    // Taken away between the prompt and the first press, so the whole run has to keep time without
    // a clip.
    KRVBase::conductor().song->SetClip(nullptr);
    player.Begin();
    EXPECT_TRUE(player.PlayToEnd());
}

}  // namespace
}  // namespace twofold
