// What the menus that are walked with the planets are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/look/Widgets.h"
#include "menus/world/MenuView.h"
#include "scenes/parts/PlayRig.h"

namespace twofold {

class scrFloor;

inline constexpr look::TextRole SIGNPOST{20, look::TEXT, true};
inline constexpr look::TextRole NOTE{20, Color::Rgb(0xC9CFF2)};

// With the menu's music and sky.
PlayRig BuildMenuWorldRig();

// Floors in a straight line, both ends included. A landing on one turns the camera to `view` and sets the menu phase
// that goes with it.
void LayRoad(SceneObject& parent, IVec2 from, IVec2 to, std::optional<MenuView> view = {});

// A floor that travels to one of scrController's destinations.
scrFloor& AddEntrance(SceneObject& parent, IVec2 tile, int destination, std::string arguments = {});

// These are placed in world units. The text wraps at `width`.
ui::Text& AddCaption(SceneObject& parent, Vec2 centre, std::string text, const look::TextRole& role, float width = 6);
SceneObject& AddWorldLogo(SceneObject& parent, Vec2 centre, float scale);

}  // namespace twofold
