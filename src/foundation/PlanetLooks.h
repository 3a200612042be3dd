// Colours that stand for a planet's special looks wherever a colour is saved or passed. All are fully transparent, so
// no tint that a player picks can equal one.
#pragma once

#include "platform/math/Color.h"

namespace twofold::PlanetLooks {

inline constexpr Color goldColor{1, 0, 0, 0};
inline constexpr Color rainbowColor{0, 1, 0, 0};
inline constexpr Color transPinkColor{0.5f, 0, 0, 0};
inline constexpr Color transBlueColor{0, 0.5f, 0, 0};
inline constexpr Color nbYellowColor{0.1f, 0, 0, 0};
inline constexpr Color nbPurpleColor{0, 0.1f, 0, 0};

}  // namespace twofold::PlanetLooks
