// How a tap is judged. A window is a fixed angle at ordinary tempos, and a fixed time once that covers more.
#pragma once

#include "foundation/SharedEnums.h"

namespace twofold {

enum class HitMarginGeneral { Counted, Perfect, Pure };

namespace scrMisc {

bool isDiffInMargin(double x, double y, double margin);

// The angle that a planet sweeps in that many real seconds.
double TimeToAngleInRad(double seconds, double bpmTimesSpeed, double pitch, bool shrinkMarginsForHigherPitch = false);

// In degrees to either side of the exit.
double GetAdjustedAngleBoundary(HitMarginGeneral marginType, double bpmTimesSpeed, double pitch);

// In radians to either side of the exit: a tap within it lands.
double LandingWindow(double bpmTimesSpeed, double pitch);

// The angles are radians.
HitMargin GetHitMargin(float hitangle, float refangle, bool isCW, float bpmTimesSpeed, float pitch);

}  // namespace scrMisc
}  // namespace twofold
