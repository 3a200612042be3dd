/*
 * Mixes a fading sine click into both channels on the audio thread and counts the ticks there; the
 * update logs up to that count later, so the audio callback does no logging.
 */
#include "audio/scrMetronome.h"

#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr float RADIANS_PER_AMPLITUDE = 0.3f;
constexpr float DECAY_PER_FRAME = 0.993f;
constexpr double FRAME_SECONDS = 1.0 / Mixer::SAMPLE_RATE_HZ;

}  // namespace

void scrMetronome::FilterAudio(std::span<float> interleavedStereo, double clockSeconds) {
    if (ticks_ == 0) firstTick_ = clockSeconds;
    for (size_t frame = 0; frame < interleavedStereo.size() / 2; ++frame) {
        const float click = gain_ * amp_ * std::sin(phase_);
        interleavedStereo[2 * frame] += click;
        interleavedStereo[2 * frame + 1] += click;

        const double now = clockSeconds + (static_cast<double>(frame) + 0.5) * FRAME_SECONDS;
        // Counted from the first tick, so rounding does not build up: at the default 140 bpm, tick
        // 3 is due 3 * 0.4286, about 1.286 seconds, after it.
        if (now >= firstTick_ + ticks_ * tickSeconds_) {
            amp_ = ticks_++ % signatureHi_ == 0 ? 2 : 1;
            phase_ = 0;
        }
        // The step shrinks with the amplitude, so the pitch falls as the click fades.
        phase_ += amp_ * RADIANS_PER_AMPLITUDE;
        amp_ *= DECAY_PER_FRAME;
    }
}

void scrMetronome::OnUpdate() {
    for (; ticksLogged_ < ticks_; ++ticksLogged_)
        Log::Info("Tick: {}/{}", ticksLogged_ % signatureHi_ + 1, signatureHi_);
}

}  // namespace twofold
