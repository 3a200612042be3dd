/*
 * Compares the spatial index with a plain loop over all boxes and counts how often it asks for
 * bounds. Entries are added, marked as moved or removed, then Update takes in the changes before
 * Query is called.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/render/culling/SpatialIndex.h"

namespace twofold {
namespace {

struct Box : SpatialIndex::Entry {
    Rect IndexBounds() const override {
        ++timesAsked;
        return rect;
    }

    Rect rect;
    mutable int timesAsked = 0;
};

TEST(SpatialIndex, FindsWhatAPlainSearchFinds) {
    std::mt19937 random(1);
    const auto anyRect = [&] {
        std::uniform_real_distribution<float> place(-150, 150);
        // Sides are at least 1 and now and then very large, so the index meets boxes of widely
        // differing sizes.
        std::exponential_distribution<float> exponent(0.3f);
        const Vec2 centre{place(random), place(random)};
        return Rect::Around(centre, {std::exp2(exponent(random)), std::exp2(exponent(random))});
    };
    SpatialIndex index;
    std::vector<Box> boxes(1500);
    for (int round = 0; round < 300; ++round) {
        for (int change = 0; change < 30; ++change) {
            Box& box = boxes[random() % boxes.size()];
            box.rect = anyRect();
            box.indexed() ? index.MarkMoved(box) : index.Add(box);
            // The entry goes before Update has seen its latest change, and may be added again in a
            // later round.
            if (change % 10 == 0) index.Remove(box);
        }
        index.Update();

        const Rect view = anyRect();
        std::vector<SpatialIndex::Entry*> expected;
        for (Box& box : boxes) {
            if (box.indexed() && box.rect.Overlaps(view)) expected.push_back(&box);
        }
        std::vector<SpatialIndex::Entry*> found;
        index.Query(view, found);
        // Pointers into the vector are already in ascending order in expected. Sorting the found
        // ones makes the lists comparable and exposes duplicates.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

TEST(SpatialIndex, AsksForBoundsOnlyAfterAMove) {
    SpatialIndex index;
    Box box;
    index.Add(box);
    for (int i = 0; i < 30; ++i) index.Update();
    index.MarkMoved(box);
    index.MarkMoved(box);
    for (int i = 0; i < 30; ++i) index.Update();
    // Once for the addition and once for both marks together.
    EXPECT_EQ(box.timesAsked, 2);
}

}  // namespace
}  // namespace twofold
