// Stereo sound in memory, and what a mixing desk does to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "compose/render/Performance.h"
#include "platform/math/Math.h"

namespace twofold::compose {

inline constexpr int SAMPLE_RATE_HZ = 48000;

// One element for each frame: x is the left channel, y the right.
using Stereo = std::vector<Vec2>;

inline std::int64_t Frames(double seconds) {
    return std::llround(seconds * SAMPLE_RATE_HZ);
}

inline float Gain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

inline float Magnitude(Vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

std::span<const float> Interleaved(const Stereo& sound);
// Of a file that this program rendered. Throws MediaError.
Stereo Decode(const std::filesystem::path& file);

float Peak(std::span<const Vec2> sound);
// Integrated over the time in which it sounds; minus infinity for silence.
double LoudnessLufs(const Stereo& sound);

void Scale(Stereo& sound, float gain);
// Whatever falls outside `bus` is dropped.
void MixInto(Stereo& bus, std::span<const Vec2> sound, std::int64_t at, Vec2 gain);
void FadeIn(Stereo& sound, std::int64_t frames);
void FadeOut(Stereo& sound, std::int64_t frames);

// Twelve decibels an octave. A frequency of 0 leaves the sound alone.
void CutLows(Stereo& sound, double hertz);
void CutHighs(Stereo& sound, double hertz);

// These give the effect alone. The reverberation has as much energy as what was sent.
Stereo Reverberation(Stereo send, const Room& room);
Stereo Echoes(Stereo send, const Room& room);

// Turns the sound down around its peaks, smoothly, until none passes `ceiling`.
void Limit(Stereo& sound, float ceiling);

}  // namespace twofold::compose
