/*
 * Scales interleaved stereo either by a gliding volume or by a reduction that follows the peaks.
 * Both keep their state between calls, so a glide or a release carries on across blocks.
 */
#include "platform/sound/Loudness.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/SampleLanes.h"

namespace twofold {
namespace {

constexpr int GLIDE_FRAMES = 240;
constexpr float LOUDEST_VOLUME = 100.0f;

constexpr float KNEE = 0.9f;
constexpr float RELEASE_FRAMES = 4000.0f;
constexpr float INAUDIBLE_REDUCTION = 1e-5f;

// Bends levels above the knee so that they approach full scale and never pass it.
float Soften(float level) {
    // For example, 1.0 is 0.1 over the knee and becomes 0.9 + 0.1 * 0.1 / 0.2 = 0.95.
    const float over = level - KNEE;
    const float room = 1.0f - KNEE;
    return KNEE + room * over / (over + room);
}

}  // namespace

float Gain::Usable(float volume) {
    // NaN fails the comparison and so becomes 0.
    return volume > 0.0f ? std::min(volume, LOUDEST_VOLUME) : 0.0f;
}

void Gain::GlideTo(float volume) {
    // Must come before the new target is set, because current() depends on the old one. A glide
    // cut short goes on from the level it had reached.
    slope_ = (volume - current()) / GLIDE_FRAMES;
    target_ = volume;
    glideFramesLeft_ = GLIDE_FRAMES;
}

void Gain::Apply(std::span<float> samples) {
    for (; glideFramesLeft_ > 0 && !samples.empty(); samples = samples.subspan(2)) {
        --glideFramesLeft_;
        samples[0] *= current();
        samples[1] *= current();
    }
    const float volume = target_;
    float* sample = samples.data();
    float* const end = sample + samples.size();
    for (; end - sample >= LANES; sample += LANES) StoreLanes(LoadLanes(sample) * volume, sample);
    for (; sample != end; ++sample) *sample *= volume;
}

void Limiter::Apply(std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); i += 2) {
        float& left = samples[i];
        float& right = samples[i + 1];
        // A NaN would pass through the clamp below.
        if (!std::isfinite(left + right)) left = right = 0.0f;

        reduction_ = reduction_ > INAUDIBLE_REDUCTION ? reduction_ * (1.0f - 1.0f / RELEASE_FRAMES) : 0.0f;
        const float peak = std::max(std::abs(left), std::abs(right));
        // Rises at once: a peak of 1.0 needs a reduction of 0.05.
        if (peak > KNEE) reduction_ = std::max(reduction_, 1.0f - Soften(peak) / peak);
        left = std::clamp(left * (1.0f - reduction_), -1.0f, 1.0f);
        right = std::clamp(right * (1.0f - reduction_), -1.0f, 1.0f);
    }
}

}  // namespace twofold
