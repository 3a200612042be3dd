// The two ways in which the mixer changes loudness. Both work on interleaved stereo, in place, and add no delay.
#pragma once

#include <span>

namespace twofold {

// A volume that glides to a new value over a few milliseconds, because a step would click.
class Gain {
public:
    // The volume that can be used for `volume`: not negative, not absurd, and a number.
    static float Usable(float volume);

    float target() const { return target_; }
    bool silent() const { return target_ == 0.0f && glideFramesLeft_ == 0; }

    void GlideTo(float volume);
    void EndGlide() { glideFramesLeft_ = 0; }
    void Apply(std::span<float> samples);

private:
    float current() const { return target_ - slope_ * static_cast<float>(glideFramesLeft_); }

    float target_ = 1.0f;
    float slope_ = 0.0f;
    int glideFramesLeft_ = 0;
};

// Keeps the mix within full scale by turning it down at a peak and slowly up again. Quieter sound passes untouched.
class Limiter {
public:
    void Apply(std::span<float> samples);

private:
    float reduction_ = 0.0f;
};

}  // namespace twofold
