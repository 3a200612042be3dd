// Builds the two planets.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace twofold {

class scrPlanet;

struct PlanetPair {
    scrPlanet& red;
    scrPlanet& blue;
};

// "PlanetRed" at the origin and "PlanetBlue" to its right, each the other's partner.
PlanetPair BuildPlanets(SceneObject* parent = nullptr);

// For the controller's `missIndicator`.
Template MissMarkTemplate();

}  // namespace twofold
