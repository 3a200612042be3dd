/*
 * Clips floor ranges to the path and finds the next unsettled floor by following links that skip
 * settled ones.
 */
#include "effects/track/FloorRange.h"

#include <algorithm>
#include <numeric>

#include "levels/scrLevelMaker.h"

namespace twofold {

FloorRange FloorRange::Between(int oneEnd, int otherEnd) {
    const auto count = static_cast<int>(KRVBase::lm().listFloors.size());
    const auto [low, high] = std::minmax(oneEnd, otherEnd);
    // With 10 floors, ends 12 and 7 give 7 up to 10, while 12 and 15 give an empty range at 10.
    return {std::clamp(low, 0, count), std::clamp(high, -1, count - 1) + 1};
}

// The extra entry past the last floor is never settled, so every search stops there.
UnsettledFloors::UnsettledFloors() : next_(KRVBase::lm().listFloors.size() + 1) {
    std::iota(next_.begin(), next_.end(), 0);
}

int UnsettledFloors::FirstFrom(int number) {
    // Each search halves the way for the next.
    while (next_[number] != number) number = next_[number] = next_[next_[number]];
    return number;
}

}  // namespace twofold
