// A click track, made on the audio thread. The first beat of each bar is louder and higher.
#pragma once

#include <atomic>

#include "platform/sound/AudioFilter.h"

namespace twofold {

class scrMetronome final : public AudioFilter {
public:
    explicit scrMetronome(double bpm = 140, float gain = 0.5f, int signatureHi = 4, int signatureLo = 4)
        : tickSeconds_(60 / bpm * 4 / signatureLo), gain_(gain), signatureHi_(signatureHi) {}

private:
    void FilterAudio(std::span<float> interleavedStereo, double clockSeconds) override;
    void OnUpdate() override;

    const double tickSeconds_;
    const float gain_;
    const int signatureHi_;

    // The audio thread's own.
    double firstTick_ = 0;
    float amp_ = 0;
    float phase_ = 0;

    std::atomic<int> ticks_ = 0;
    int ticksLogged_ = 0;
};

}  // namespace twofold
