/*
 * Measures how long the mixer takes to render a second of sound. Each case fills a mixer with
 * looping voices that share one synthetic clip, then calls Render over and over with the same
 * buffer. The cases differ in channels, sample rate, pitch and the number of voices that wait for
 * a far-off start.
 */
#include <deque>

#include <benchmark/benchmark.h>

#include "platform/sound/Mixer.h"
#include "platform/sound/Voice.h"

namespace twofold {
namespace {

constexpr int BUFFER_FRAMES = 384;

AudioClipPtr Buzz(AudioClip::Format format) {
    std::vector<float> samples(static_cast<size_t>(format.sampleRate) * format.channels);
    // The ramp runs from -0.01 to 0.0099 every 200 samples, and 48000 or 88200 samples hold a
    // whole number of ramps, so the loop point adds no irregular step.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) * 1e-4f - 0.01f;
    return AudioClip::FromSamples("buzz", format, std::move(samples));
}

// Each iteration mixes one second, so 10 ms of processor time is 1% of a core.
void MixOneSecond(benchmark::State& state, AudioClip::Format format, float pitch, int waitingVoices) {
    Mixer mixer;
    const AudioClipPtr clip = Buzz(format);
    // A deque leaves its elements in place as it grows at the end.
    std::deque<Voice> voices;
    for (int i = 0; i < Mixer::MAX_AUDIBLE_VOICES + waitingVoices; ++i) {
        Voice& voice = voices.emplace_back(mixer);
        voice.SetClip(clip);
        voice.SetLoop(true);
        voice.SetPitch(pitch);
        // Staggered starts put the voices at different places in the clip: voice 10 starts at
        // -0.13.
        voice.PlayAt(i < Mixer::MAX_AUDIBLE_VOICES ? i * -0.013 : 1e6);
    }

    std::vector<float> buffer(size_t{BUFFER_FRAMES} * Mixer::CHANNELS);
    for (auto _ : state) {
        for (int done = 0; done < Mixer::SAMPLE_RATE_HZ; done += BUFFER_FRAMES) mixer.Render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

BENCHMARK_CAPTURE(MixOneSecond, 64Hitsounds, {1, 48000}, 1.0f, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MixOneSecond, 64HitsoundsAnd1000Scheduled, {1, 48000}, 1.0f, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MixOneSecond, 64StereoResampled, {2, 44100}, 1.0f, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MixOneSecond, 64StereoResampledAndPitched, {2, 44100}, 1.3f, 0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
