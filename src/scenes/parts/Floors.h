// Builds floors, the path builder, and what the controller puts on floors.
#pragma once

#include "platform/scene/SceneObject.h"

namespace twofold {

class scrController;
class scrFloor;
class scrLevelMaker;

// A floor of a path; the path builder gives it its tile.
Template FloorTemplate();

// A square floor of a menu world, one unit wide, that the planets find by its collider. Such a world's controller has
// neither `isbigtiles` nor `d_tiling`.
scrFloor& BuildMenuFloor(Vec2 position, SceneObject* parent = nullptr);

// Without floors yet: set the look in its `lm2`, then call MakeLevel once the controller exists.
scrLevelMaker& BuildLevelMaker(bool bigTiles = true);

Template AnimatedPortalTemplate();
// A scrLetterPress.
Template LetterTemplate();

// Fills in `missIndicator`, `letterTemplate` and `animatedPortalTemplate`.
void GivePlayTemplates(scrController& controller);

}  // namespace twofold
