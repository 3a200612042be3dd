// Runs the mixer into nothing at the wall clock's pace, for the time that no device takes its sound.
#pragma once

#include <chrono>
#include <stop_token>

#include "platform/sound/Mixer.h"

namespace twofold {

// The length of one buffer of a device's output, and of the silent one.
constexpr std::chrono::milliseconds OUTPUT_BUFFER_LENGTH{8};
constexpr int OUTPUT_BUFFER_FRAMES = Mixer::SAMPLE_RATE_HZ * OUTPUT_BUFFER_LENGTH.count() / 1000;

// Renders one buffer every OUTPUT_BUFFER_LENGTH until asked to stop.
void PlaySilently(const std::stop_token& stop);

}  // namespace twofold
