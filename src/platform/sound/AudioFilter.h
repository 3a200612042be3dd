// A behaviour that adds to or changes the mix on the audio thread, for as long as it is running.
#pragma once

#include <span>

#include "platform/scene/Behaviour.h"
#include "platform/sound/Mixer.h"

namespace twofold {

class AudioFilter : public Behaviour {
protected:
    // Gets the mix piece by piece, with the audio clock at the piece's first frame. It must not allocate, log, throw or
    // call the mixer, and what it shares with the main thread must be atomic.
    virtual void FilterAudio(std::span<float> interleavedStereo, double clockSeconds) = 0;

private:
    void OnEnable() final { Mixer::Get().AddFilter(filter_); }
    void OnDisable() final { Mixer::Get().RemoveFilter(filter_); }

    const Mixer::Filter filter_ = [this](std::span<float> samples, double seconds) { FilterAudio(samples, seconds); };
};

}  // namespace twofold
