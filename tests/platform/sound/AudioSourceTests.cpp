/*
 * Checks sources and filters as a listener would hear them, by stepping the engine and reading
 * what its sound device puts out. The fixture keeps the left channel of the device's last sound,
 * so a test sets up its sources, steps, then compares plain sample values. Steady clips turn
 * mixing into sums, and sines show which tones got through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sound/AudioFilter.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/TestSounds.h"
#include "support/EngineTest.h"

namespace twofold::test {
namespace {

using testing::Each;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        device.onSound = [this](std::span<const float> stereo) { heard_ = Channel(stereo, 0); };
    }

    const std::vector<float>& HearFrame() {
        Step();
        return heard_;
    }

    SceneObject& object = SceneObject::Create("Speaker");
    AudioSource& source = object.Add<AudioSource>();

private:
    std::vector<float> heard_;
};

// The first shot stays at 0.125 although the volume changes after it, and the second gives 0.125 *
// 2 * 2 = 0.5, so both together make 0.625. In the pause only the second is left, as it alone
// began after the exemption.
TEST_F(AudioSourceTest, OneShotsOverlapKeepTheirSettingsAndEndWithTheSource) {
    const AudioClipPtr clip = SteadyClip(0.125f, 48000);
    source.PlayOnce(clip);
    source.SetVolume(2.0f);
    source.SetExemptFromPause(true);
    source.PlayOnce(clip, 2.0f);
    EXPECT_THAT(HearFrame(), Each(0.625f));

    Mixer::Get().SetListenerPaused(true);
    EXPECT_THAT(HearFrame(), Each(0.5f));
    Mixer::Get().SetListenerPaused(false);

    source.SetClip(clip);
    source.Play();
    object.Destroy();
    EXPECT_THAT(HearFrame(), Each(0.0f));
}

TEST_F(AudioSourceTest, TheSpectrumShowsItsOwnToneAndNothingElse) {
    constexpr int BIN = 40;
    // The 1024 bins share 24000 Hz, so each is 23.4375 Hz wide and bin 40 sits at 937.5 Hz. The
    // other source's 5000 Hz would show near bin 213.
    source.SetClip(SineClip(BIN * 24000.0 / 1024, 1.0));
    source.Play();
    object.Add<AudioSource>().PlayOnce(SineClip(5000, 1.0));
    std::vector<float> bins(1024);
    source.SampleSpectrum(bins);
    Step(15);

    source.SampleSpectrum(bins);
    EXPECT_NEAR(bins[BIN], 0.5f, 0.001f);
    EXPECT_LT(Peak(std::span(bins).subspan(BIN + 4)), 1e-5f);

    source.Stop();
    Step(3);
    source.SampleSpectrum(bins);
    EXPECT_THAT(bins, Each(0.0f));
}

class ClockHum : public AudioFilter {
    void FilterAudio(std::span<float> samples, double clockSeconds) override {
        for (size_t i = 0; i < samples.size(); ++i) {
            // Stereo samples are interleaved, so samples 4 and 5 both belong to frame 2 and get
            // the same value.
            const size_t frame = i / 2;
            samples[i] += SineAt(50, clockSeconds + frame / 48000.0);
        }
    }
};

TEST_F(AudioSourceTest, AFilterSoundsOnTheAudioClockWhileItRuns) {
    ClockHum& hum = object.Add<ClockHum>();
    // A copy, because the next step overwrites the vector that HearFrame refers to.
    const std::vector<float> first = HearFrame();
    EXPECT_LT(LargestDifference(first, Sine(50, 1.0, {.channels = 1})), 1e-5f);
    hum.SetEnabled(false);
    EXPECT_THAT(HearFrame(), Each(0.0f));
}

}  // namespace
}  // namespace twofold::test
