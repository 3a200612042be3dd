// A world's two pictures in the menu, cut to shape and framed. docs/worlds.md says how they are drawn.
#pragma once

#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace twofold::WorldPictures {

Sprite Portal(std::string_view world);
Sprite Boss(std::string_view world);

// Drains the colour of what is locked.
Material LockedMaterial();

}  // namespace twofold::WorldPictures
