// Builds the game's logo, and the night sky that it stands in.
#pragma once

#include "platform/math/Math.h"

namespace twofold {

class SceneObject;

namespace ui {
class Box;
}

// In interface units.
inline constexpr Vec2 LOGO_SIZE{880, 256};

// Below a canvas. It has a scrLogoText.
ui::Box& BuildLogo(SceneObject& parent);

// The sky and the observatory, for a camera that rests at the origin and shows `layer`. Sorting orders -3 and -1.
void BuildNightSky(int layer);

}  // namespace twofold
