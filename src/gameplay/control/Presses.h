// Which of this frame's keys, clicks and touches count as taps.
#pragma once

#include "platform/math/Math.h"

namespace twofold::Presses {

// The top-right square that belongs to the pause button. In pixels from the bottom left.
bool IsScreenPointInsidePauseButton(Vec2 point);

// A key that belongs to the menus, the debug commands or the pause went down. Such a frame judges no tap.
bool SpecialKeyWentDown();

// Whether anything was pressed that starts, restarts or plays a level.
bool Any(bool gameworld, bool padDirection);

// Every finger, button and key counts once.
int Count(bool padDirection);

}  // namespace twofold::Presses
