// The geometry of an orbit. Angles are radians, with 0 up and clockwise positive.
#pragma once

#include "platform/tween/Ease.h"

namespace twofold::scrMisc {

// Where a planet at `angle` is drawn when its sweep is cut into parts that each follow the ease, every second one
// mirrored. A sweep that ends where it began is a full turn.
float EasedAngle(float entryAngle, float exitAngle, float angle, Ease ease, int easeParts, bool isCW);

}  // namespace twofold::scrMisc
