/*
 * Drives a mixer by hand in place of a sound device and a game loop, then compares the samples
 * with values worked out beforehand. Most tests alternate rendering with the start of a new game
 * frame, so that voice settings, the mixer's clock and the output can be checked at exact frames.
 * Two differ: one renders on a live thread while the game side keeps changing things, and one
 * feeds the audio clock made-up device timings.
 */
#include <deque>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sound/Mixer.h"
#include "platform/sound/TestSounds.h"
#include "platform/sound/Voice.h"
#include "support/HeapUse.h"

namespace twofold::test {
namespace {

using testing::Each;

constexpr int RATE = Mixer::SAMPLE_RATE_HZ;

double Seconds(double frames) {
    return frames / RATE;
}

class MixerTest : public testing::Test {
protected:
    Voice& NewVoice(AudioClipPtr clip) {
        Voice& voice = voices.emplace_back(mixer);
        voice.SetClip(std::move(clip));
        return voice;
    }

    // What a device does between two frames of the game.
    std::vector<float> Render(int frames, int bufferFrames = 480) {
        // Sizes are given in frames, while the mixer takes interleaved stereo samples, two for
        // each frame.
        const auto samples = [](int count) { return static_cast<size_t>(count) * 2; };
        std::vector<float> stereo(samples(frames));
        for (int done = 0; done < frames; done += bufferFrames) {
            // The last buffer may be shorter: 500 frames in buffers of 480 are rendered as 480 and
            // 20.
            mixer.Render(std::span(stereo).subspan(samples(done), samples(std::min(bufferFrames, frames - done))));
        }
        return stereo;
    }

    // The left channel of the next frames, after which a new frame of the game begins.
    std::vector<float> Hear(int frames, int bufferFrames = 480) {
        const std::vector<float> stereo = Render(frames, bufferFrames);
        mixer.BeginFrame();
        return Channel(stereo, 0);
    }

    // Declared before the voices, so that it outlives them: members are destroyed in reverse
    // order.
    Mixer mixer;
    // A deque keeps references valid when it grows at the end, so tests can hold on to a voice
    // while they add others.
    std::deque<Voice> voices;
};

TEST_F(MixerTest, AScheduledSoundStartsOnItsSampleAtAnyBufferSize) {
    for (const int bufferFrames : {1, 7, 64, 256, 441, 480, 4096}) {
        // The starts lie on, just before and far from buffer edges. The last one ends at 3001 +
        // 300 = 3301, within the 3500 frames heard, so no voice runs on into the next round.
        for (const int start : {0, 1, 255, 256, 479, 480, 3001}) {
            NewVoice(SteadyClip(0.5f, 300)).PlayAt(mixer.clock() + Seconds(start));
            std::vector<float> expected(3500);
            std::fill_n(expected.begin() + start, 300, 0.5f);
            ASSERT_EQ(Hear(3500, bufferFrames), expected) << "start " << start << ", buffer " << bufferFrames;
        }
    }
}

TEST_F(MixerTest, ASongIsWhereTheArithmeticSaysAfterTenMinutes) {
    constexpr float PITCH = 1.3f;
    constexpr int SONG_RATE = 44100;
    // The click lies 780 seconds into the song, which at pitch 1.3 is heard after 780 / 1.3 = 600
    // seconds. With 599 seconds rendered first, it falls in the middle of the two seconds that are
    // listened to.
    constexpr int64_t CLICK_FRAME = int64_t{780} * SONG_RATE;
    int64_t position = 0;
    const auto read = [&](std::span<float> samples) {
        // The song has one channel, so positions in samples and in frames are the same. The click
        // is written only when it falls inside the piece being asked for.
        const int64_t index = CLICK_FRAME - position;
        if (index >= 0 && index < std::ssize(samples)) samples[index] = 0.5f;
        position += std::ssize(samples);
    };
    Voice& song = NewVoice(AudioClip::Streamed("song", {1, SONG_RATE}, 2 * CLICK_FRAME,
                                               {read, [](int64_t) { FAIL() << "Steady playing must not seek"; }}));
    song.SetPitch(PITCH);
    song.Play();

    std::vector<float> second(size_t{RATE} * 2);
    // Each round renders one second in a single buffer. Rounding errors would add up over these
    // rounds, and the click may be off by half a frame at most.
    for (int i = 0; i < 599; ++i) mixer.Render(second);
    EXPECT_NEAR(599.0 * RATE + PeakIndex(Hear(2 * RATE)), 780.0 / PITCH * RATE, 0.5);
    EXPECT_NEAR(song.time(), 601.0 * PITCH, 1e-6);
}

TEST_F(MixerTest, AHitsoundMeetsItsPlaceInTheSongAfterAPauseAndASeek) {
    constexpr int SONG_RATE = 44100;
    constexpr double BEAT_SECONDS = 2.0;
    std::vector<float> leftClick(size_t{3} * SONG_RATE * 2);
    // Only the left channel clicks, while the hit is looked for on the right, so one render shows
    // both places apart.
    leftClick[static_cast<size_t>(BEAT_SECONDS * SONG_RATE) * 2] = 0.5f;
    Voice& song = NewVoice(AudioClip::FromSamples("song", {2, SONG_RATE}, leftClick));
    Voice& hit = NewVoice(AudioClip::FromSamples("hit", {}, {0.0f, 0.5f}));

    const auto expectTogether = [&](double songStart) {
        // The beat comes later in real time when the song is slow: at pitch 0.5 it is 4 seconds
        // after the song's start, at pitch 2.7 about 0.74.
        hit.PlayAt(songStart + BEAT_SECONDS / song.pitch());
        Hear(1000);
        // The pause falls between the start and the beat. Song and hit must both be held for the
        // same 777 frames, or their clicks drift apart.
        mixer.SetListenerPaused(true);
        Hear(777);
        mixer.SetListenerPaused(false);
        const std::vector<float> stereo = Render(5 * RATE);
        mixer.BeginFrame();
        // In silence both peak indices would be 0 and agree, so the click must be shown to be
        // there first.
        ASSERT_GT(Peak(Channel(stereo, 0)), 0.05f);
        EXPECT_NEAR(PeakIndex(Channel(stereo, 0)), PeakIndex(Channel(stereo, 1)), 1);
    };

    for (const float pitch : {0.5f, 1.0f, 1.3f, 2.7f}) {
        SCOPED_TRACE(pitch);
        song.SetPitch(pitch);
        // A start in the future, and one that already lies 0.3 seconds back, where the song must
        // begin partway in.
        for (const double lead : {0.10001, -0.3}) {
            song.PlayAt(mixer.clock() + lead);
            expectTogether(mixer.clock() + lead);
        }
        // The song is either still waiting for its start or has just begun when it is moved.
        for (const double lead : {5.0, -0.01}) {
            for (const double seekTo : {1.23456, -0.2}) {
                song.PlayAt(mixer.clock() + lead);
                // The audio thread runs on while the game is still in the same frame.
                Render(333);
                song.MoveStart(mixer.clock());
                song.SetTime(seekTo);
                // The song is at seekTo now, so its beginning lies seekTo / pitch before now. For
                // 1.23456 at pitch 0.5 that is 2.46912 seconds ago, which puts the beat about 1.53
                // seconds ahead. A negative seekTo puts the beginning in the future instead.
                expectTogether(mixer.clock() - seekTo / pitch);
            }
        }
    }
}

TEST_F(MixerTest, ResamplingKeepsWhatFitsInPhaseAndRemovesWhatWouldAlias) {
    // A tone comes out at hertz * pitch. The last three cases land at 30000, 30000 and 40000 Hz,
    // above the 24000 Hz that the output rate can carry, and must vanish rather than fold back as
    // a lower tone.
    const struct {
        int clipRate;
        float pitch;
        double hertz;
    } cases[] = {{44100, 1.0f, 1000}, {44100, 1.0f, 15000}, {48000, 1.3f, 10000}, {22050, 0.5f, 5000},
                 {96000, 1.0f, 9000}, {96000, 1.0f, 30000}, {48000, 2.0f, 15000}, {44100, 5.0f, 8000}};
    for (const auto& [clipRate, pitch, hertz] : cases) {
        Voice& voice = NewVoice(SineClip(hertz, 1.0, {1, clipRate}));
        voice.SetPitch(pitch);
        voice.Play();
        const std::vector<float> heard = Hear(4800);
        // The voice stays in the deque, and its clip of a second would otherwise sound into the
        // next case.
        voice.Stop();

        std::vector<float> ideal = Sine(hertz * pitch, 0.1, {1, RATE});
        if (hertz * pitch > RATE / 2.0) std::ranges::fill(ideal, 0.0f);
        // The first 100 frames are left out, since the abrupt start of the tone is not part of the
        // steady sound compared here. Comparing sample by sample also catches a delay, which a
        // comparison of loudness would miss.
        EXPECT_LT(LargestDifference(std::span(heard).subspan(100), std::span(ideal).subspan(100)), 0.0005f)
            << hertz << " Hz from " << clipRate << " Hz at pitch " << pitch;
    }
}

TEST_F(MixerTest, EachChannelOfAResampledClipKeepsItsOwnSoundAtAnyBufferSize) {
    constexpr int CLIP_RATE = 44100;
    constexpr float PITCH = 1.3f;
    std::vector<float> samples;
    for (int frame = 0; frame < CLIP_RATE; ++frame) {
        // The channels carry different tones, heard at 1300 and 3900 Hz, so samples that leak or
        // swap between them show up as a large difference.
        samples.push_back(SineAt(1000, static_cast<double>(frame) / CLIP_RATE));
        samples.push_back(SineAt(3000, static_cast<double>(frame) / CLIP_RATE));
    }
    const AudioClipPtr clip = AudioClip::FromSamples("two tones", {2, CLIP_RATE}, std::move(samples));
    const std::vector<float> idealLeft = Sine(1000 * PITCH, 0.1, {1, RATE});
    const std::vector<float> idealRight = Sine(3000 * PITCH, 0.1, {1, RATE});

    // With buffers as short as one frame, the resampler has to carry its place and its
    // neighbouring samples over from one buffer to the next.
    for (const int bufferFrames : {1, 7, 255, 441, 480}) {
        Voice& voice = NewVoice(clip);
        voice.SetPitch(PITCH);
        voice.Play();
        const std::vector<float> heard = Render(4800, bufferFrames);
        mixer.BeginFrame();
        voice.Stop();

        const std::vector<float> left = Channel(heard, 0);
        const std::vector<float> right = Channel(heard, 1);
        EXPECT_LT(LargestDifference(std::span(left).subspan(100), std::span(idealLeft).subspan(100)), 0.0005f)
            << "left, buffer " << bufferFrames;
        EXPECT_LT(LargestDifference(std::span(right).subspan(100), std::span(idealRight).subspan(100)), 0.0005f)
            << "right, buffer " << bufferFrames;
    }
}

TEST_F(MixerTest, ALoopHasNoSeamAndAChangeOfPitchNoJump) {
    // The clip is exactly one period of the tone, 441 frames, so its end joins its beginning and a
    // seam can only come from the looping itself.
    Voice& voice = NewVoice(SineClip(100, 0.01, {2, 44100}));
    voice.SetLoop(true);
    voice.Play();
    // 4920 frames are 0.1025 seconds: ten rounds of the loop and a quarter of the eleventh.
    Hear(4800 + 120);
    EXPECT_NEAR(voice.time(), 0.0025, 1e-9);

    voice.SetPitch(2.0f);
    const std::vector<float> heard = Hear(2400);
    for (int i = 0; i < 2400; ++i) ASSERT_NEAR(heard[i], SineAt(100, 0.0025 + 2 * Seconds(i)), 0.0005) << i;

    // The 2400 frames at double pitch were ten more rounds, so the voice is again at 0.0025. The
    // 0.0075 seconds left of the clip last 180 frames, and the 480 heard next run it out.
    voice.SetLoop(false);
    EXPECT_TRUE(voice.playing());
    Hear(480);
    EXPECT_FALSE(voice.playing());
}

TEST_F(MixerTest, AVoiceReportsItsLifeFromScheduleToEnd) {
    Voice& voice = NewVoice(SteadyClip(0.5f, RATE));
    // The second of silence that follows ends exactly at the scheduled start. The voice then plays
    // from 0.25 to 0.5, is paused there, and has half a second left to play when it resumes.
    voice.PlayAt(1.0);
    EXPECT_TRUE(voice.playing());
    voice.SetTime(0.25);
    EXPECT_THAT(Hear(RATE), Each(0.0f)) << "Setting the time keeps the schedule";
    EXPECT_EQ(voice.time(), 0.25);

    Hear(RATE / 4);
    voice.Pause();
    EXPECT_THAT(Hear(1000), Each(0.0f));
    EXPECT_FALSE(voice.playing());
    EXPECT_EQ(voice.time(), 0.5);

    voice.Resume();
    EXPECT_THAT(Hear(RATE / 2), Each(0.5f));
    EXPECT_FALSE(voice.playing());
    EXPECT_EQ(voice.time(), voice.clip()->length());

    voice.SetLoop(true);
    voice.Resume();
    EXPECT_THAT(Hear(100), Each(0.0f)) << "Only playing again revives a voice that ran out";
    voice.Play();
    EXPECT_THAT(Hear(100), Each(0.5f));
    voice.Stop();
    EXPECT_EQ(voice.time(), 0.0);
}

TEST_F(MixerTest, TheListenerPauseHoldsTheClockAndAllButExemptSounds) {
    Voice& held = NewVoice(SteadyClip(0.25f, 2000));
    held.Play();
    Hear(1000);
    mixer.SetListenerPaused(true);
    // Rendering goes on during the pause, yet the voice keeps its remaining 1000 frames and the
    // clock its place.
    EXPECT_THAT(Hear(5000), Each(0.0f));

    Voice& exempt = NewVoice(SteadyClip(0.5f, 1500));
    exempt.Play();
    exempt.SetExemptFromPause(true);
    EXPECT_THAT(Hear(1000), Each(0.5f));
    // Only the 1000 frames before the pause count, not the 6000 rendered during it.
    EXPECT_EQ(mixer.clock(), Seconds(1000));
    EXPECT_TRUE(held.playing());

    mixer.SetListenerPaused(false);
    // The exempt voice has 500 of its 1500 frames left and the held one 1000, which gives 0.25 +
    // 0.5, then 0.25 alone, then silence.
    EXPECT_THAT(Hear(500), Each(0.75f));
    EXPECT_THAT(Hear(500), Each(0.25f));
    EXPECT_THAT(Hear(500), Each(0.0f));
}

TEST_F(MixerTest, TheVoiceLimitDropsTheLeastImportantAndIgnoresTheScheduled) {
    // A power of two, so that the sums below are exact in floating point, whatever the order in
    // which voices are added.
    constexpr float TICK = 1.0f / 4096;
    NewVoice(SteadyClip(0.25f, RATE)).Play();
    for (int i = 0; i < 500; ++i) {
        Voice& waiting = NewVoice(SteadyClip(1.0f, 100));
        waiting.SetPriority(0);
        // They start long after the test has ended. If they took up places under the limit, the
        // sounding voices would be missing from the sums.
        waiting.PlayAt(10.0);
    }
    Voice& hat = NewVoice(SteadyClip(0.5f, 500));
    hat.SetPriority(10);
    hat.Play();
    for (int i = 0; i < 100; ++i) NewVoice(SteadyClip(TICK, 1000)).Play();

    EXPECT_THAT(Hear(500), Each(0.75f + (Mixer::MAX_AUDIBLE_VOICES - 2) * TICK));
    // The hat has ended after 500 frames, and its place goes to one more of the ticks at once: two
    // louder voices and MAX - 2 ticks before, one and MAX - 1 after.
    EXPECT_THAT(Hear(500), Each(0.25f + (Mixer::MAX_AUDIBLE_VOICES - 1) * TICK));
}

TEST_F(MixerTest, VolumesGlideAndAnOverloadIsTurnedDownWithoutFlatTops) {
    Voice& voice = NewVoice(SineClip(100, 2.0));
    // The sine's peak of 0.5 becomes 3.0, three times full scale.
    voice.SetVolume(6.0f);
    voice.Play();
    Hear(4800);
    const std::vector<float> loud = Hear(4800);
    EXPECT_THAT(Peak(loud), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
    EXPECT_NEAR(loud[40] / loud[120], 0.5, 0.15) << "A sine at 30 degrees, where clipping would give 1";

    voice.SetVolume(1.0f);
    // A second for the level to recover, and a quarter of a period more, so that the next frame is
    // a crest of the sine.
    Hear(RATE + 120);
    mixer.SetListenerVolume(0.5f);
    const std::vector<float> quiet = Hear(1000);
    // The first sample is still at the old level and the crest one period later, 480 frames on, is
    // at half of it: the volume moves gradually but arrives within that time.
    EXPECT_NEAR(quiet[0], 0.5f, 0.005f);
    EXPECT_NEAR(quiet[480], 0.25f, 1e-6f);
}

TEST_F(MixerTest, NonsenseSettingsGiveSilenceOrSoundButNeverHarm) {
    // One mixer serves every combination, so a bad value that stayed behind in it would also spoil
    // the rounds that follow.
    for (const float value : {NAN, INFINITY, -INFINITY, -1.0f, 0.0f, 1e-30f, 1e30f, 0.7f}) {
        for (const AudioClipPtr& clip :
             {AudioClipPtr(), SteadyClip(0.5f, 0), SteadyClip(NAN, 1), SineClip(100, 0.01, {6, 384000})}) {
            for (const bool loop : {false, true}) {
                Voice& voice = NewVoice(clip);
                voice.SetLoop(loop);
                voice.SetPitch(value);
                voice.SetVolume(value);
                voice.SetTime(value);
                voice.PlayAt(-value);
                // NaN fails both comparisons, so this rejects it along with values out of range.
                EXPECT_THAT(Hear(300), Each(testing::AllOf(testing::Ge(-1.0f), testing::Le(1.0f))));
                EXPECT_TRUE(std::isfinite(voice.time()));
                // Ends the life of the voice referred to above, which is why its time is read
                // first.
                voices.clear();
            }
        }
    }
}

TEST_F(MixerTest, AStreamedClipSoundsLikeItsSamplesAlsoAfterASeek) {
    const AudioClipPtr whole = SineClip(441, 1.0, {2, 44100});
    size_t next = 0;
    const auto read = [&](std::span<float> samples) {
        for (float& sample : samples) sample = whole->Samples()[next++];
    };
    // Seeking is told in frames, while the reader counts samples, two to a frame.
    const AudioClipPtr streamed =
        AudioClip::Streamed("streamed", {2, 44100}, whole->frames(), {read, [&](int64_t frame) { next = frame * 2; }});

    const auto perform = [&](const AudioClipPtr& clip) {
        Voice& voice = NewVoice(clip);
        voice.SetPitch(1.5f);
        voice.Play();
        std::vector<float> heard;
        // The times jump forward, back and close to the end. From 0.95, 4000 frames at pitch 1.5
        // cover 0.125 seconds, which passes the end of the clip, so the first voice is silent by
        // the time the second performs.
        for (const double time : {0.0, 0.7, 0.1, 0.95}) {
            voice.SetTime(time);
            std::ranges::copy(Hear(4000), std::back_inserter(heard));
        }
        return heard;
    };
    const std::vector<float> expected = perform(whole);
    EXPECT_EQ(perform(streamed), expected);
}

TEST_F(MixerTest, RenderingNeverTouchesTheHeap) {
    const auto fill = [](std::span<float> samples) { std::ranges::fill(samples, 0.1f); };
    NewVoice(AudioClip::Streamed("streamed", {}, RATE, {fill, [](int64_t) {}})).Play();
    const int64_t beforeSetUp = HeapCalls();
    std::vector<float> buffer(RATE);
    for (int i = 0; i < 100; ++i) {
        Voice& voice = NewVoice(SteadyClip(0.1f, 5000));
        voice.SetPitch(0.5f + 0.02f * static_cast<float>(i));
        voice.SampleOutput(buffer);
        // The starts are spread over the first 990 frames, so voices begin and run out inside the
        // one render that is measured.
        voice.PlayAt(Seconds(i * 10));
    }
    // Shows that the counter does count, without which an unchanged number below would prove
    // nothing.
    ASSERT_GT(HeapCalls(), beforeSetUp);

    const int64_t before = HeapCalls();
    mixer.Render(buffer);
    EXPECT_EQ(HeapCalls(), before);
}

TEST_F(MixerTest, TheClockRunsForwardWhileVoicesChangeUnderALiveAudioThread) {
    mixer.SetRealTime(true);
    const Mixer::Filter filter = [](std::span<float> samples, double) { samples[0] = 0.0f; };
    std::jthread audio([&](const std::stop_token& stop) {
        // 96 frames last 2 milliseconds, the same as the sleep between buffers, so the thread asks
        // at about the pace of a device.
        std::vector<float> buffer(size_t{96} * 2);
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) mixer.Render(buffer);
    });

    std::vector<float> output(64);
    for (int round = 0; mixer.clock() < 0.1; ++round) {
        const double before = mixer.clock();
        mixer.BeginFrame();
        ASSERT_GE(mixer.clock(), before);
        // The pause was set in the round before, so the new frame must not have moved the clock at
        // all.
        if (mixer.listenerPaused()) {
            ASSERT_EQ(mixer.clock(), before);
        }

        mixer.SetListenerPaused(round % 7 == 0);
        // Even rounds add the filter and odd ones remove it, so it is there at most once at a
        // time.
        round % 2 == 0 ? mixer.AddFilter(filter) : mixer.RemoveFilter(filter);
        NewVoice(SteadyClip(0.1f, 500)).Play();
        voices.front().SampleOutput(output);
        voices.front().SetPitch(1.0f + static_cast<float>(round % 5) / 4);
        voices.front().SetTime(0.001);
        // Destroys a voice that the audio thread may be in the middle of playing.
        if (voices.size() > 20) voices.pop_front();
        std::this_thread::yield();
    }
}

TEST(AudioClock, RunsEvenlyBehindADeviceThatAsksInBurstsAndDrifts) {
    constexpr int BUFFER_FRAMES = 384;
    // The device takes three buffers at a time and runs 0.02 percent fast. Over 5000 bursts that
    // adds up to 1152 frames, far more than the 480 allowed below, so a clock that trusted the
    // nominal rate would fail.
    constexpr double BURST_SECONDS = 3 * BUFFER_FRAMES / (RATE * 1.0002);
    AudioClock clock(RATE);
    int64_t rendered = 0;
    for (int burst = 0; burst < 5000; ++burst) {
        // Each burst also comes late by 0, 1, 2, 0.5 or 1.5 milliseconds in turn.
        const double seconds = 100.0 + burst * BURST_SECONDS + (burst * 7 % 5) * 0.0005;
        const double before = clock.FrameAt(seconds);
        if (burst > 100) {
            ASSERT_NEAR(before, static_cast<double>(rendered), 0.010 * RATE);
        }
        for (int i = 0; i < 3; ++i, rendered += BUFFER_FRAMES) clock.OnBuffer(seconds, rendered);
        if (burst > 100) {
            // The arrival of a burst may move the clock by 14.4 frames at most, though it brings
            // 1152.
            ASSERT_NEAR(clock.FrameAt(seconds), before, 0.0003 * RATE);
        }
    }
    // The last burst came at about 220 seconds, so this is a gap of some 280, too long to be
    // smoothed over.
    clock.OnBuffer(500.0, rendered);
    EXPECT_NEAR(clock.FrameAt(500.0), static_cast<double>(rendered), 0.01) << "After a drop-out it starts afresh";
}

}  // namespace
}  // namespace twofold::test
