// Turns the bursts in which a device asks for sound into an evenly running count of frames.
#pragma once

#include <cstdint>

namespace twofold {

class AudioClock {
public:
    explicit AudioClock(int sampleRate) : sampleRate_(sampleRate) {}

    // The device asked, at `seconds` on a monotonic clock, for the buffer that begins with `firstFrame`.
    void OnBuffer(double seconds, int64_t firstFrame);

    // The frame due at `seconds`. It can step back a little after a late buffer.
    double FrameAt(double seconds) const;

private:
    int sampleRate_;
    bool started_ = false;
    double anchorSeconds_ = 0.0;
    double anchorFrame_ = 0.0;
};

}  // namespace twofold
