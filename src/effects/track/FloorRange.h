// The floors that an effect names by two numbers, and a way through many such ranges that overlap.
#pragma once

#include <vector>

namespace twofold {

struct FloorRange {
    // The ends may come in either order. What lies outside the scene's path is left out.
    static FloorRange Between(int oneEnd, int otherEnd);

    int size() const { return end - first; }

    int first = 0;
    int end = 0;  // one past the last
};

// Where later effects override earlier ones, a rebuild goes through them backwards and settles each floor once, so it
// costs the number of floors plus the number of effects rather than their product.
class UnsettledFloors {
public:
    // Every floor of the scene's path.
    UnsettledFloors();

    // `visit(number)` returns whether that floor is now settled.
    template <typename Visit>
    void ForEachIn(FloorRange range, Visit visit) {
        for (int number = FirstFrom(range.first); number < range.end; number = FirstFrom(number + 1)) {
            if (visit(number)) next_[number] = number + 1;
        }
    }

private:
    int FirstFrom(int number);

    // An unsettled floor points to itself, a settled one somewhere ahead.
    std::vector<int> next_;
};

}  // namespace twofold
