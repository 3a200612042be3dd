// What the effects that move floors have in common.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrFloor;

// A floor that enters or leaves in pieces is turned by up to this much either way.
float RandomFloorTilt();
// And lies this far from its place.
Vec3 RandomFloorScatter(bool far);
// How long a floor takes to enter or leave, in real seconds, given its beat in song seconds.
float FloorTransitionSeconds(float beatSeconds);

// Brings them to their ends and forgets them, so that a list holds the tweens of one movement at most.
void FinishTweens(std::vector<Tween>& tweens);
void RecordTweens(scrFloor& floor, std::span<const Tween> tweens);

}  // namespace twofold
