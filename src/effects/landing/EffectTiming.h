// The timing that the hand-placed effects of built-in levels share.
#pragma once

#include "platform/tween/Tween.h"

namespace twofold {

class scrFloor;
class Tracked;

float SongPitch();
// Half a turn of the planets, in real seconds.
float RealBeatSeconds(double speed);
float RealBeatSeconds(const scrFloor& floor);

// Runs from 0 to 1, back and forth, in an odd number of strokes, like a lamp that is slow to catch. With visual effects
// off it is one stroke.
float Flickered(float progress, int strokes);
// Takes `value`, which lives as long as the owner, to `end` in that way.
Tween Flicker(const Tracked& owner, float& value, float end, float seconds, int strokes);

}  // namespace twofold
