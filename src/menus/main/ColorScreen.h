// The screen on which a planet is dragged onto a cloud to take its colour. A glitch that hides a world lurks there.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"
#include "platform/tween/Tween.h"

namespace twofold {

class GlitchText;
class scrPlanet;

class ColorScreen final : public KRVBase {
public:
    // Planets, clouds and glitch are children of its object.
    Handle<scrPlanet> colorsRedPlanet;
    Handle<scrPlanet> colorsBluePlanet;
    Handle<GlitchText> xcGlitch;
    // Particles and a ColorCloud.
    Template cloudTemplate;
    // Of the ellipse on which the clouds lie.
    Vec2 radius{3.3f, 1.9f};
    // The share of its way back to the orbit that a free planet makes in a sixtieth of a second.
    float planetsPositionLerpT = 0.15f;

    std::vector<PlanetColor> availableColors;
    std::vector<Handle<SceneObject>> clouds;

private:
    void OnWake() override;
    void OnUpdate() override;

    void AddCloud(PlanetColor color);
    void Drag();
    void Orbit(scrPlanet& planet, float angle) const;
    void TakeColorOfCloud() const;
    void ChaseGlitch();

    Handle<scrPlanet> selectedPlanet_;
    float seconds_ = 0;
    // How often it has been caught.
    size_t xcGlitchPosition_ = 0;
    Tween glitchFlight_;
};

}  // namespace twofold
