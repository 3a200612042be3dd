// The night sky behind the menus.
#pragma once

#include "platform/math/Color.h"

namespace twofold {

class SpriteRenderer;

inline constexpr Color SPEED_TRIAL_SKY = Color::Rgb(0xB02C4E, 0.6f);

// Returns a glow along the horizon, transparent until it is given a colour.
SpriteRenderer& BuildMenuSky();

}  // namespace twofold
