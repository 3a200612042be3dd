// A floor of the menu on which a landing gives its colour to the other planet.
#pragma once

#include "effects/ffxBase.h"
#include "foundation/SharedEnums.h"

namespace twofold {

class scrColorPlanet : public ffxBase {
public:
    void doEffect() override;

    PlanetColor planetColor = PlanetColor::DefaultRed;

private:
    void OnWake() override;
};

}  // namespace twofold
