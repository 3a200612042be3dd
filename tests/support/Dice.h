// Seeded choices for tests that wander at random, so that a failing seed repeats its run exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace twofold::test {

class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    std::uint32_t Bits() { return random_(); }
    std::size_t Below(std::size_t count) { return random_() % count; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }

    template <typename Items>
    const auto& OneOf(const Items& items) {
        return items[Below(std::size(items))];
    }

private:
    std::mt19937 random_;
};

}  // namespace twofold::test
