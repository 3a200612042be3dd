/*
 * Keeps one global clock that changes in Advance, so that code running between two calls reads the
 * same times and frame number.
 */
#include "platform/scene/Time.h"

#include <algorithm>

namespace twofold::Time {
namespace {

struct {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
} state;

}  // namespace

float delta() {
    return state.delta;
}

float unscaledDelta() {
    return state.unscaledDelta;
}

double now() {
    return state.now;
}

double unscaledNow() {
    return state.unscaledNow;
}

std::int64_t frame() {
    return state.frame;
}

float scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(0.0f, scale);
}

void Advance(double elapsedSeconds) {
    const double step = std::clamp<double>(elapsedSeconds, 0, LONGEST_FRAME_SECONDS);
    state.unscaledDelta = static_cast<float>(step);
    state.delta = static_cast<float>(step * state.scale);
    // Takes the whole elapsed time, unlike the scaled clock: at scale 1, a stall of 2 seconds adds
    // 2 here and 1/3 to now.
    state.unscaledNow += elapsedSeconds;
    state.now += step * state.scale;
    ++state.frame;
}

}  // namespace twofold::Time
