/*
 * Turns tempo and pitch into angular windows around an exit, and a tap's angle into a grade. Each
 * boundary is the larger of a fixed angle and the angle swept in a minimum time. LandingWindow and
 * GetHitMargin both take their edges from GetAdjustedAngleBoundary, which works in degrees, so a
 * change there moves landing and grading together.
 */
#include "gameplay/planets/Judgement.h"

#include "foundation/GCS.h"
#include "foundation/util/scrMisc.h"

namespace twofold::scrMisc {
namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float RADIANS_PER_DEGREE = 0.017453292f;

struct Window {
    float degrees;
    float leastSeconds;
};

Window WindowOf(HitMarginGeneral marginType) {
    const bool phone = IsMobile();
    switch (marginType) {
        case HitMarginGeneral::Perfect:
            return {GCS::HITMARGIN_PERFECT,
                    phone ? GCS::HITMARGIN_PERFECT_MINIMUM_SECONDS_MOBILE : GCS::HITMARGIN_PERFECT_MINIMUM_SECONDS};
        case HitMarginGeneral::Pure:
            return {GCS::HITMARGIN_PURE,
                    phone ? GCS::HITMARGIN_PURE_MINIMUM_SECONDS_MOBILE : GCS::HITMARGIN_PURE_MINIMUM_SECONDS};
        case HitMarginGeneral::Counted: break;
    }
    return {GCS::HITMARGIN_COUNTED, phone ? GCS::HITMARGIN_MINIMUM_SECONDS_MOBILE : GCS::HITMARGIN_MINIMUM_SECONDS};
}

}  // namespace

bool isDiffInMargin(double x, double y, double margin) {
    return std::abs(x - y) < margin;
}

// Half a turn takes one crotchet. With a crotchet of 0.5 s and pitch 1, 0.1 s is a fifth of that,
// or 36 degrees. At pitch 2 the same real time covers 0.2 s of song and 72 degrees, unless the
// shrinking flag leaves the seconds unscaled.
double TimeToAngleInRad(double seconds, double bpmTimesSpeed, double pitch, bool shrinkMarginsForHigherPitch) {
    const double songSeconds = shrinkMarginsForHigherPitch ? seconds : seconds * pitch;
    return songSeconds * HALF_TURN / bpm2crotchet(bpmTimesSpeed);
}

double GetAdjustedAngleBoundary(HitMarginGeneral marginType, double bpmTimesSpeed, double pitch) {
    const Window window = WindowOf(marginType);
    // The absolute minimum holds for all three margins, whatever the platform's own value is.
    const float seconds = std::max(window.leastSeconds, GCS::HITMARGIN_ABSOLUTE_MINIMUM_SECONDS);
    return std::max<double>(window.degrees, TimeToAngleInRad(seconds, bpmTimesSpeed, pitch) * DEGREES_PER_RADIAN);
}

double LandingWindow(double bpmTimesSpeed, double pitch) {
    const auto edge = GCS::perfectOnlyMode ? HitMarginGeneral::Perfect : HitMarginGeneral::Counted;
    const float degrees = GCS::perfectOnlyMode ? GCS::HITMARGIN_PERFECT : GCS::HITMARGIN_COUNTED;
    // The fixed edge is converted in single precision, which puts it a hair wider than the double conversion of the
    // same angle; a tap on that hair lands.
    const float fixedEdge = degrees * RADIANS_PER_DEGREE;
    return std::max(GetAdjustedAngleBoundary(edge, bpmTimesSpeed, pitch) * RADIANS_PER_DEGREE,
                    static_cast<double>(fixedEdge));
}

HitMargin GetHitMargin(float hitangle, float refangle, bool isCW, float bpmTimesSpeed, float pitch) {
    // Positive means late in both directions. A counterclockwise angle falls with time, so a hit
    // at 1.0 against an exit at 1.1 gives +5.7 degrees.
    const float lateness = (hitangle - refangle) * (isCW ? 1.0f : -1.0f) * DEGREES_PER_RADIAN;
    const double counted = GetAdjustedAngleBoundary(HitMarginGeneral::Counted, bpmTimesSpeed, pitch);
    const double perfect = GetAdjustedAngleBoundary(HitMarginGeneral::Perfect, bpmTimesSpeed, pitch);
    const double pure = GetAdjustedAngleBoundary(HitMarginGeneral::Pure, bpmTimesSpeed, pitch);

    // Tested from the latest edge down with strict comparisons, so a tap exactly on a late edge
    // gets the better grade and one exactly on an early edge the worse: at `counted` it is
    // VeryLate, at `-counted` TooEarly.
    if (lateness > counted) return HitMargin::TooLate;
    if (lateness > perfect) return HitMargin::VeryLate;
    if (lateness > pure) return HitMargin::LatePerfect;
    if (lateness > -pure) return HitMargin::Perfect;
    if (lateness > -perfect) return HitMargin::EarlyPerfect;
    return lateness > -counted ? HitMargin::VeryEarly : HitMargin::TooEarly;
}

}  // namespace twofold::scrMisc
