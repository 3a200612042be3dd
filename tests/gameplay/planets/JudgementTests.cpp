/*
 * Checks how an angle error becomes a judgement. The boundaries follow from tempo, pitch and
 * build, GetHitMargin sorts an error between them, and the landing window decides separately
 * whether a tap lands at all.
 */
#include <gtest/gtest.h>

#include "foundation/BuildSwitches.h"
#include "foundation/GCS.h"
#include "gameplay/planets/Judgement.h"
#include "platform/math/Math.h"

namespace twofold {
namespace {

using enum HitMargin;

TEST(Judgement, WindowsAreAnglesUntilTheirLeastTimeCoversMore) {
    struct Case {
        Build build;
        double bpm, pitch, counted, perfect, pure;
    };
    // A beat is half a turn, so 400 bpm sweeps 1200 degrees a second. On the phone 108 degrees is
    // then 0.09 seconds, which outgrows the fixed 60. Pitch multiplies the tempo, so 200 bpm at
    // pitch 2 gives the same windows. The desktop's least times are shorter: at 1000 bpm, 120
    // degrees is 0.04 seconds.
    for (const Case& c : {Case{Build::Phone, 120, 1, 60, 45, 30}, Case{Build::Phone, 400, 1, 108, 84, 60},
                          Case{Build::Phone, 200, 2, 108, 84, 60}, Case{Build::Desktop, 400, 1, 60, 45, 30},
                          Case{Build::Desktop, 1000, 1, 120, 90, 75}}) {
        SCOPED_TRACE(testing::Message() << c.bpm << " bpm at pitch " << c.pitch);
        BuildSwitches::Select(c.build);
        EXPECT_NEAR(scrMisc::GetAdjustedAngleBoundary(HitMarginGeneral::Counted, c.bpm, c.pitch), c.counted, 1e-3);
        EXPECT_NEAR(scrMisc::GetAdjustedAngleBoundary(HitMarginGeneral::Perfect, c.bpm, c.pitch), c.perfect, 1e-3);
        EXPECT_NEAR(scrMisc::GetAdjustedAngleBoundary(HitMarginGeneral::Pure, c.bpm, c.pitch), c.pure, 1e-3);
    }
}

TEST(Judgement, EachBoundarySeparatesTwoJudgementsInEitherDirection) {
    const std::pair<float, HitMargin> cases[] = {
        {-60.1f, TooEarly}, {-59.9f, VeryEarly}, {-45.1f, VeryEarly}, {-44.9f, EarlyPerfect}, {-30.1f, EarlyPerfect},
        {-29.9f, Perfect},  {0, Perfect},        {29.9f, Perfect},    {30.1f, LatePerfect},   {44.9f, LatePerfect},
        {45.1f, VeryLate},  {59.9f, VeryLate},   {60.1f, TooLate},    {360, TooLate}};
    for (const auto& [degreesLate, expected] : cases) {
        EXPECT_EQ(scrMisc::GetHitMargin(2 + degreesLate * DEG_TO_RAD, 2, true, 120, 1), expected) << degreesLate;
        // Turning the other way, a late hit has the smaller angle, so the error is subtracted.
        EXPECT_EQ(scrMisc::GetHitMargin(2 - degreesLate * DEG_TO_RAD, 2, false, 120, 1), expected) << degreesLate;
    }
}

TEST(Judgement, TheFixedLandingEdgeIsSixtyDegreesInSinglePrecision) {
    // 60 degrees is 1.04719754 in double precision and 1.04719758 in single: a tap between the two lands.
    const double window = scrMisc::LandingWindow(120, 1);
    EXPECT_TRUE(scrMisc::isDiffInMargin(1.04719756, 0, window));
    EXPECT_TRUE(scrMisc::isDiffInMargin(-1.04719756, 0, window));
    EXPECT_FALSE(scrMisc::isDiffInMargin(1.04719759, 0, window));
}

TEST(Judgement, PerfectsOnlyNarrowsWhatLandsButNotHowItIsJudged) {
    EXPECT_NEAR(scrMisc::LandingWindow(120, 1) * RAD_TO_DEG, 60, 1e-4);
    GCS::perfectOnlyMode = true;
    EXPECT_NEAR(scrMisc::LandingWindow(120, 1) * RAD_TO_DEG, 45, 1e-4);
    // 50 degrees is outside the narrowed 45 and does not land, yet it is still judged by the usual
    // boundaries: between 45 and 60 is VeryLate, not TooLate.
    EXPECT_EQ(scrMisc::GetHitMargin(50 * DEG_TO_RAD, 0, true, 120, 1), VeryLate);
}

}  // namespace
}  // namespace twofold
