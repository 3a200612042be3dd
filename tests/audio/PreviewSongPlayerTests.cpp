/*
 * Plays made-up songs through a preview player on a scene object and steps the engine frame by
 * frame, reading the audio source's time and volume to see which stretch is heard. The fixture
 * allows windows of 10 to 30 seconds and a fade of one second, and the expected numbers in the
 * tests rest on those settings.
 */
#include <gtest/gtest.h>

#include "audio/PreviewSongPlayer.h"
#include "audio/scrConductor.h"
#include "platform/sound/AudioSource.h"
#include "scenes/parts/Conductor.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

constexpr int FPS = 60;
constexpr double FRAME = 1.0 / FPS;

class PreviewSong : public test::EngineTest {
protected:
    PreviewSong() {
        BuildConductor();
        SceneObject& object = SceneObject::Create("Preview");
        preview = object.Add<PreviewSongPlayer>();
        preview->audioSource = object.Add<AudioSource>();
        preview->minDuration = 10;
        preview->maxDuration = 30;
        preview->fadeTime = 1;
    }

    static AudioClipPtr Song(int seconds) {
        constexpr int RATE = 8000;
        return AudioClip::FromSamples("song", {1, RATE}, std::vector<float>(static_cast<size_t>(RATE) * seconds, 0.5f));
    }

    double time() const { return preview->audioSource->time(); }

    Handle<PreviewSongPlayer> preview;
};

TEST_F(PreviewSong, ASongTooShortForTheShortestWindowStaysSilent) {
    preview->Play(Song(8), 0, 20, 1);
    Step(10);
    EXPECT_FALSE(preview->audioSource->playing());
    EXPECT_FALSE(preview->playing());

    // From 175 s only 5 s are left.
    preview->Play(Song(180), 175, 20, 1);
    Step(10);
    EXPECT_FALSE(preview->playing());
}

TEST_F(PreviewSong, TheWindowIsKeptInsideTheSongAndWithinTheLongestWindow) {
    struct Case {
        float start, duration;
        double windowStart, windowEnd;
    };
    // The song lasts 180 s. A start of 200 or -5 falls outside it and becomes 0; 60 s is cut to
    // the longest 30, giving 40 to 70; 2 s is stretched to the shortest 10; from 165 just 15 s
    // remain, so the window ends with the song.
    for (const Case& each : {Case{200, 20, 0, 20}, Case{-5, 20, 0, 20}, Case{40, 60, 40, 70}, Case{40, 2, 40, 50},
                             Case{165, 20, 165, 180}}) {
        preview->Play(Song(180), each.start, each.duration, 1);
        Step();
        EXPECT_NEAR(time(), each.windowStart, 2 * FRAME) << each.start << " for " << each.duration;

        // It begins again a frame before the window's end, and has faded out by then.
        const auto framesToEnd = static_cast<int>((each.windowEnd - each.windowStart) * FPS);
        // One frame has already run, so this stops two frames before the window's end, and the
        // four frames below cross the restart.
        Step(framesToEnd - 3);
        EXPECT_NEAR(time(), each.windowEnd, 4 * FRAME) << each.start << " for " << each.duration;
        EXPECT_LT(preview->audioSource->volume(), 0.1f);
        Step(4);
        EXPECT_NEAR(time(), each.windowStart, 3 * FRAME) << each.start << " for " << each.duration;
    }
}

TEST_F(PreviewSong, FadesTheScenesMusicTheOtherWay) {
    scrConductor& conductor = KRVBase::conductor();
    preview->Play(Song(180), 0, 20, 0.8f);
    // A one-second fade takes 60 frames; two more leave room for the start.
    Step(FPS + 2);
    EXPECT_FLOAT_EQ(preview->audioSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(conductor.song->volume(), 0);

    preview->Stop();
    Step(FPS + 2);
    EXPECT_FALSE(preview->playing()) << "silent, although the source runs on";
    EXPECT_FLOAT_EQ(conductor.song->volume(), 1);
}

}  // namespace
}  // namespace twofold
