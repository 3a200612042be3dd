// Band-limited interpolation with a windowed sinc. It keeps no state and is centred on the position asked for, so it
// adds no delay, never drifts, and a voice can begin anywhere in its clip.
#pragma once

#include <span>
#include <vector>

namespace twofold {

class Resampler {
public:
    static constexpr int MAX_TAPS = 192;

    // The filter for reading `step` source frames per output frame. Made on first use: not for the audio thread.
    static const Resampler& For(double step);

    explicit Resampler(int taps);

    // A position p reads taps() source frames, beginning framesBefore() ahead of floor(p).
    int taps() const { return taps_; }
    int framesBefore() const { return taps_ / 2 - 1; }

    // Output frame i is the source at framesBefore() + fraction + i * step.
    void Run(const float* left, const float* right, double fraction, double step,
             std::span<float> interleavedStereo) const;

private:
    int taps_;
    // For each phase, its weights and then their differences to the next phase.
    std::vector<float> table_;
};

}  // namespace twofold
