// Builds a world's portal, for any menu.
#pragma once

#include <string_view>

namespace twofold {

class PortalQuad;
class SceneObject;
class scrPortal;

// The world length of an interface unit in a menu: a pixel, on a screen 720 high.
inline constexpr float MENU_UNIT = 10.0f / 720;

// About 5 units wide and 8 high, with the picture's centre on its origin. Sorting orders 10 to 20.
scrPortal& BuildPortal(std::string_view world, SceneObject& parent);

// A round window on a custom level's picture, at sorting order 12.
PortalQuad& BuildPortalQuad(SceneObject& parent, float diameter);

// Hangs its three lanterns under the picture.
void AddLanterns(scrPortal& portal, SceneObject& picture);
// The object that holds them.
SceneObject& LanternsOf(const scrPortal& portal);

}  // namespace twofold
