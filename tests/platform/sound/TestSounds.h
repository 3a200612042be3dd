// Signals for the sound tests, and ways to measure them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "platform/sound/AudioClip.h"

namespace twofold::test {

inline float SineAt(double hertz, double seconds) {
    return static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hertz * seconds));
}

// Half of full scale, the same in every channel.
inline std::vector<float> Sine(double hertz, double seconds, AudioClip::Format format) {
    std::vector<float> samples;
    // Rounded, since a product such as 0.01 * 44100 need not come out as exactly 441, and cutting
    // it off could lose a frame.
    for (int frame = 0; frame < std::lround(seconds * format.sampleRate); ++frame) {
        // Adds the same value once per channel, which makes the samples interleaved.
        samples.insert(samples.end(), format.channels, SineAt(hertz, static_cast<double>(frame) / format.sampleRate));
    }
    return samples;
}

inline AudioClipPtr SineClip(double hertz, double seconds, AudioClip::Format format = {}) {
    return AudioClip::FromSamples("sine", format, Sine(hertz, seconds, format));
}

inline AudioClipPtr SteadyClip(float level, int frames) {
    return AudioClip::FromSamples("steady", {.channels = 1}, std::vector<float>(frames, level));
}

// Takes every second sample of interleaved stereo, beginning at 0 for the left channel or 1 for
// the right.
inline std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> samples;
    for (size_t i = channel; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    return samples;
}

// Compares magnitudes, so a trough counts like a crest. The first of equal peaks wins, and silence
// gives 0.
inline int PeakIndex(std::span<const float> samples) {
    return static_cast<int>(std::ranges::max_element(samples, {}, [](float x) { return std::abs(x); }) -
                            samples.begin());
}

// Needs at least one sample, as it reads the one that PeakIndex names.
inline float Peak(std::span<const float> samples) {
    return std::abs(samples[PeakIndex(samples)]);
}

// Compares only as far as the shorter of the two reaches, so a tone of a whole second can be held
// against a single frame's sound.
inline float LargestDifference(std::span<const float> a, std::span<const float> b) {
    float largest = 0.0f;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

}  // namespace twofold::test
