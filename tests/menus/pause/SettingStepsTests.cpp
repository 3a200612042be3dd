/*
 * Checks that a step of -1 or 1 lands on the right neighbour among frame rates, resolutions and
 * percentages, also at the ends and from values that are not listed.
 */
#include <gmock/gmock.h>

#include "menus/pause/SettingValues.h"

namespace twofold::SettingSteps {
namespace {

const std::vector<Resolution> OFFERED{{800, 600, 0}, {1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 90}};

TEST(SettingSteps, FrameRatesIncludeTheDisplaysOwnAndStopAtBothEnds) {
    const std::vector<int> rates = Framerates(OFFERED);
    ASSERT_THAT(rates, testing::ElementsAre(60, 90, 120, 180, 240, NoLimitFramerateValue));

    const struct {
        int current, down, up;
    } cases[]{{60, 60, 90}, {120, 90, 180}, {144, 120, 180}, {NoLimitFramerateValue, 240, NoLimitFramerateValue}};
    for (const auto& [current, down, up] : cases) {
        EXPECT_EQ(NextFramerate(rates, current, -1), down) << current;
        EXPECT_EQ(NextFramerate(rates, current, 1), up) << current;
    }
    EXPECT_EQ(NextFramerate(rates, 30, 1), std::nullopt);
}

TEST(SettingSteps, AnOddWindowSizeFirstSnapsToTheNearestResolution) {
    for (const int direction : {-1, 1}) {
        // With no index given, the window size decides: 1300x700 gives index 1 both ways, while an
        // exact 1280x720 moves on to 0 or 2.
        EXPECT_EQ(NextResolution(OFFERED, {}, {1300, 700}, direction), 1);
        EXPECT_EQ(NextResolution(OFFERED, {}, {1280, 720}, direction), 1 + direction);
    }
    // A given index outranks the window size, which alone would lead to 1.
    EXPECT_EQ(NextResolution(OFFERED, 0, {1300, 700}, -1), 0);
    EXPECT_EQ(NextResolution(OFFERED, 3, {1300, 700}, 1), 3);
}

TEST(SettingSteps, PercentagesLandOnFivesBetweenTwentyAndAHundred) {
    EXPECT_EQ(NextResolutionPercent(100, 1), 100);
    // The results fit 67 being taken as 65 before the step of five: 70 up, 60 down.
    EXPECT_EQ(NextResolutionPercent(67, 1), 70);
    EXPECT_EQ(NextResolutionPercent(67, -1), 60);
    EXPECT_EQ(NextResolutionPercent(22, -1), 20);
}

}  // namespace
}  // namespace twofold::SettingSteps
