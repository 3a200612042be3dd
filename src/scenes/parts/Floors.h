// Builds floors, the path builder, and what the controller puts on floors.
#pragma once

#include "platform/scene/SceneObject.h"

namespace twofold {

class scrController;
class scrFloor;
class scrLevelMaker;
class scrMenuMovingFloor;

// A floor of a path; the path builder gives it its tile.
Template FloorTemplate();

// A square floor of a menu world, one unit wide, that the planets find by its collider. Such a world's controller has
// neither `isbigtiles` nor `d_tiling`.
scrFloor& BuildMenuFloor(Vec2 position, SceneObject* parent = nullptr);
// For templates: these make an empty object such a floor, or a gem that can carry the planets.
scrFloor& MakeMenuFloor(SceneObject& object);
scrMenuMovingFloor& MakeMovingGem(SceneObject& object);

// Without floors yet: set the look in its `lm2`, then call MakeLevel once the controller exists.
scrLevelMaker& BuildLevelMaker(bool bigTiles = true);

Template AnimatedPortalTemplate();
// A scrLetterPress.
Template LetterTemplate();

// Fills in `missIndicator`, `letterTemplate` and `animatedPortalTemplate`.
void GivePlayTemplates(scrController& controller);

}  // namespace twofold
