/*
 * Keeps the last step as a chord and the angle of the arc over it, from which length and At work.
 * JumpTo starts afresh; StepTo needs the chord before it to judge the bend.
 */
#include "platform/render/particles/EmitterPath.h"

namespace twofold {
namespace {

// Outside these limits the path runs straight or has a corner.
constexpr float GENTLEST_BEND_RADIANS = 0.01f;
constexpr float SHARPEST_BEND_RADIANS = 0.8f * PI;
constexpr float MOST_UNEVEN_STEPS = 8;

// The angle that `chord` spans on the circle through the ends of both steps.
float ArcOf(Vec2 before, Vec2 chord) {
    const float length = glm::length(chord);
    const float lengthBefore = glm::length(before);
    // Written as a negation so that a step of zero length, as after a jump, also counts as
    // straight.
    if (!(std::max(length, lengthBefore) < MOST_UNEVEN_STEPS * std::min(length, lengthBefore))) return 0;

    const float turn = std::atan2(before.x * chord.y - before.y * chord.x, glm::dot(before, chord));
    // The turn between two chords is half the sum of their arcs, shared out here by length: equal
    // steps that turn by 0.5 give an arc of 0.5.
    const float arc = 2 * turn * length / (length + lengthBefore);
    const bool bends =
        std::abs(arc) > GENTLEST_BEND_RADIANS && std::max(std::abs(arc), std::abs(turn)) < SHARPEST_BEND_RADIANS;
    return bends ? arc : 0;
}

}  // namespace

void EmitterPath::JumpTo(Vec2 position) {
    end_ = position;
    chord_ = Vec2(0);
    arcRadians_ = 0;
}

void EmitterPath::StepTo(Vec2 position) {
    const Vec2 chord = position - end_;
    arcRadians_ = ArcOf(chord_, chord);
    chord_ = chord;
    end_ = position;
}

float EmitterPath::length() const {
    const float half = arcRadians_ / 2;
    // Arc over chord is half / sin(half); a straight step would divide zero by zero.
    return glm::length(chord_) * (half == 0 ? 1 : half / std::sin(half));
}

Vec2 EmitterPath::At(float share) const {
    const Vec2 start = end_ - chord_;
    if (arcRadians_ == 0) return start + chord_ * share;
    const float half = arcRadians_ / 2;
    // At share 1 the rotation is 0 and the ratio 1, which gives the end exactly.
    return start + Rotated(chord_, (share - 1) * half * RAD_TO_DEG) * (std::sin(share * half) / std::sin(half));
}

}  // namespace twofold
