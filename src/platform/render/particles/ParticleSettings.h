// What a particle system emits and how its particles look over their lives. Lengths are in the object's units.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace twofold {

// Each particle draws its own value from between the two ends.
struct FloatRange {
    FloatRange(float value) : low(value), high(value) {}
    FloatRange(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

// A value that runs straight from key to key. Times go from 0 to 1, in rising order.
template <typename T>
class KeyedValue {
public:
    struct Key {
        float time;
        T value;
    };

    KeyedValue(T constant) : keys_{{0, constant}} {}
    KeyedValue(std::initializer_list<Key> keys) : keys_(keys) {}

    T At(float time) const {
        if (keys_.empty()) return {};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return next->value;
        if (next == keys_.end()) return keys_.back().value;
        const Key& previous = next[-1];
        return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
    }

private:
    std::vector<Key> keys_;
};

using Gradient = KeyedValue<Color>;

struct ParticleBurst {
    int count = 0;
    float seconds = 0;  // into each cycle
};

enum class EmitterShape { Point, Disc, Ring, Box };

struct ParticleSettings {
    // Empty gives a soft round dot.
    Sprite sprite;

    float cycleSeconds = 1;
    bool looping = true;
    bool playOnEnable = true;
    // A looping system starts as if it had been playing for long.
    bool prewarm = false;
    bool unscaledTime = false;
    // Particles stay where they were born instead of moving with the object.
    bool worldSpace = false;
    // The oldest make way for the new.
    int maxParticles = 1000;

    // While off the system plays on, but nothing is born.
    bool emissionEnabled = true;
    float ratePerSecond = 0;
    // For each world unit that the object travels.
    float ratePerUnit = 0;
    // A longer step within one frame is a jump, which leaves no trail.
    float longestStep = 4;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Point;
    Vec2 shapeSize{1};  // from side to side
    // Counter-clockwise from +x. Without one, particles fly away from the centre.
    std::optional<FloatRange> directionDegrees;

    FloatRange lifetimeSeconds = 1;
    FloatRange startSpeed = 0;
    FloatRange startSize = 1;  // the sprite's width
    FloatRange startRotationDegrees = 0;
    FloatRange spinDegreesPerSecond = 0;
    Color startColor = Colors::White;
    // With one, each particle starts somewhere between the two colours.
    std::optional<Color> otherStartColor;

    Vec2 gravity{0};  // units per second squared
    float drag = 0;   // the start speed shrinks by a factor of e in 1 / drag seconds

    // Both multiply the start value.
    KeyedValue<float> sizeOverLifetime = 1;
    Gradient colorOverLifetime = Colors::White;
    // With one, each particle keeps to its own blend of the two gradients.
    std::optional<Gradient> otherColorOverLifetime;
};

}  // namespace twofold
