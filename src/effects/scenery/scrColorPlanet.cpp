/*
 * On waking, the floor loses its glow and, for the rainbow colour, starts cycling through it; its
 * effect later recolours the planet that is not the chosen one and refreshes the logo if there is
 * one.
 */
#include "effects/scenery/scrColorPlanet.h"

#include "effects/track/TrackColorCycles.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"

namespace twofold {
namespace {

constexpr float RAINBOW_SECONDS = 5;

}  // namespace

void scrColorPlanet::OnWake() {
    ffxBase::OnWake();
    floor->dontChangeMySprite = true;
    floor->SetGlowColors(Colors::Clear, Colors::Clear);
    if (planetColor != PlanetColor::Rainbow) return;
    TrackColorCycles::Start(*floor->floorsprite, {TrackColorType::Rainbow, Colors::Red, Colors::Red}, RAINBOW_SECONDS,
                            0);
}

void scrColorPlanet::doEffect() {
    ctrl->chosenplanet->other->SetColor(planetColor);
    if (Singletons::logo) Singletons::logo->UpdateColors();
}

}  // namespace twofold
