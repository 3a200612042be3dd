#include "platform/sound/AudioClock.h"

#include <cmath>

namespace twofold {
namespace {

// More than this is a drop-out or a new device, not jitter.
constexpr double MAX_JITTER_SECONDS = 0.06;

// The share of its error that one buffer corrects. Late buffers weigh more, which keeps the estimate behind what has
// been rendered even when buffers come in bursts; ahead of it, the clock would have to stand and wait.
constexpr double LATE_BUFFER_WEIGHT = 0.05;
constexpr double EARLY_BUFFER_WEIGHT = 0.01;

}  // namespace

void AudioClock::OnBuffer(double seconds, int64_t firstFrame) {
    const double expected = FrameAt(seconds);
    const double error = static_cast<double>(firstFrame) - expected;
    double weight = error < 0.0 ? LATE_BUFFER_WEIGHT : EARLY_BUFFER_WEIGHT;
    if (!started_ || std::abs(error) > MAX_JITTER_SECONDS * sampleRate_) weight = 1.0;

    anchorFrame_ = expected + error * weight;
    anchorSeconds_ = seconds;
    started_ = true;
}

double AudioClock::FrameAt(double seconds) const {
    return started_ ? anchorFrame_ + (seconds - anchorSeconds_) * sampleRate_ : 0.0;
}

}  // namespace twofold
