// The frame clock, in seconds. Scaled time follows the time scale and stands still in a pause; unscaled time does not.
#pragma once

#include <cstdint>

namespace twofold::Time {

// After a stall, animation resumes where it was instead of jumping to its end.
inline constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;

float delta();
float unscaledDelta();
double now();
double unscaledNow();
std::int64_t frame();

float scale();
// Applies from the next frame on.
void SetScale(float scale);

// Begins a frame. Called by the stage.
void Advance(double elapsedSeconds);

}  // namespace twofold::Time
