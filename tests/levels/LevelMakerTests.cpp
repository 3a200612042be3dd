/*
 * Builds floors from short path strings and compares their links, names, times and drawing order
 * with worked-out values. It then rebuilds to see that no scene object is left behind.
 */
#include "gameplay/PathTest.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

using LevelMaker = test::PathTest;

TEST_F(LevelMaker, BuildsLinkedFloorsThatEndInAPortal) {
    clock.song->SetPitch(2);
    Build("R>U/R");
    ASSERT_EQ(maker.listFloors.size(), 4u);
    // The number is a place in the path, not a count of floors: > and / use up a place without
    // making a floor, so U at index 2 becomes 3.
    const std::array names{"0/FloorR", "1/FloorR", "3/FloorU", "5/FloorR"};
    const std::array times{0.0, 2.0, 2.125, 2.25};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Floor(i).name(), names[i]);
        EXPECT_EQ(Floor(i).seqID, i);
        EXPECT_EQ(Floor(i).nextfloor.get(), i < 3 ? &Floor(i + 1) : nullptr);
        EXPECT_EQ(Floor(i).isportal, i == 3);
        EXPECT_EQ(Floor(i).hasLit, i == 0);
        EXPECT_EQ(Floor(i).isspecial, i == 1);
        EXPECT_EQ(Floor(i).floorsprite->sortingOrder, 208 - 2 * i);
        EXPECT_NEAR(Floor(i).entryTime, times[i], 1e-6);
        EXPECT_NEAR(Floor(i).entryTimePitchAdj, times[i] / 2, 1e-6);
    }
    EXPECT_EQ(Floor(3).levelnumber, scrController::EndOfLevel);
}

TEST_F(LevelMaker, ARebuildLeavesNothingOfTheOldFloors) {
    Build("");
    const size_t objects = Stage::Get().objectCount();
    EXPECT_FALSE(Floor(0).isportal);

    Build("RR>RU/R");
    Floor(2).LightUp(HitMargin::Perfect);
    // A floor taken away from its parent must be removed too, which clearing the parent's children
    // alone would miss.
    Floor(3).object().SetParent(nullptr);
    Build("");
    EXPECT_EQ(Stage::Get().objectCount(), objects);
}

}  // namespace
}  // namespace twofold
