// Reads a clip at any position and speed as stereo, in memory set aside beforehand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace twofold {

class AudioClip;
class Resampler;

class ClipSampler {
public:
    static constexpr int MAX_FRAMES = 256;
    static constexpr int MAX_STEP = 64;

    struct Reading {
        AudioClip& clip;
        const Resampler& resampler;
        double position;  // In the clip's frames. Outside the clip lies silence, or its repeats when it loops.
        double step;      // Clip frames per output frame.
        bool loop;
    };

    ClipSampler();

    // The interleaved result is valid until the next call.
    std::span<float> Read(const Reading& reading, int frames);

private:
    void Gather(const Reading& reading, int64_t first, int64_t count);
    void Split(std::span<const float> interleaved, int channels, int64_t offset);

    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> output_;
};

}  // namespace twofold
