#include "platform/math/Random.h"

namespace twofold {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

// SplitMix64: the standard distributions are not the same in every library, and this is.
std::uint32_t Random::Bits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int Random::Integer(int low, int end) {
    if (end <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
}

Vec2 Random::InUnitCircle() {
    const Vec2 direction = Direction();
    return direction * std::sqrt(Value());
}

}  // namespace twofold
