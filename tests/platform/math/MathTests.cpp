/*
 * Checks rounding to integers at its edges and the conversion of colours to HSV and back.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold {

TEST(Math, ConversionToIntegerIsDefinedForEveryValue) {
    // Halves go to the even neighbour (2.5 to 2, -3.5 to -4), values out of range to the nearest
    // int limit, and NaN to 0.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(Color, SurvivesTheTripThroughHsv) {
    for (const Color color :
         {Colors::Red, Colors::Grey, Color::Rgb(0x6EE7A0), Color::Rgb(0x232A5C), Color::Rgb(0xFF00C8)}) {
        const Color back = Color::FromHsv(color.ToHsv());
        EXPECT_LT(glm::distance(Vec3(back.r, back.g, back.b), Vec3(color.r, color.g, color.b)), 1e-5);
    }
}

}  // namespace twofold
