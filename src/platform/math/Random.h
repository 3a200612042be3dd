// Seedable random numbers, so that a driven run repeats exactly.
#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace twofold {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    // The main thread's source.
    static Random& Shared();

    std::uint32_t Bits();
    // In [0, 1).
    float Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }
    float Between(float low, float high) { return low + (high - low) * Value(); }
    // In [low, end); `low` when that range is empty.
    int Integer(int low, int end);
    Vec2 Direction() { return Rotated({1, 0}, Between(0, 360)); }
    Vec2 InUnitCircle();

private:
    std::uint64_t state_;
};

}  // namespace twofold
