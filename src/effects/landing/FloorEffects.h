// One-shot effects that light up the floors ahead, or carry them off.
#pragma once

#include <vector>

#include "effects/ffxBase.h"
#include "gameplay/PlayRoles.h"
#include "platform/math/Color.h"

namespace twofold {

// From `first` to `last` inclusive, without the numbers that lie outside the path.
std::vector<scrFloor*> ExistingFloors(int first, int last);

// Floors that stay invisible until the planet lands here and then flicker alight, or else go out.
class ffxLightBridge final : public ffxBase {
public:
    void doEffect() override;

    // Read when it wakes.
    int tilesAhead = 0;
    int tileRange = 0;  // it has one floor more than this
    float brightness = 0.5f;
    bool turnOff = false;

    Color color = Colors::White;

private:
    void OnWake() override;
    std::vector<scrFloor*> floors() const;
};

// A few beats after a landing, its floor rattles and is drawn up into the beam's source. At high quality it rises
// whole, hidden by the source's mask and fading as it arrives.
class ffxTractorbeamFloors final : public ffxBase, public PlanetAbductor {
public:
    void doEffect() override;

    Handle<SceneObject> tractorbeamSource;
    // The origin passes the effect on to this many floors after its own.
    int tileRange = 0;
    bool origin = true;

private:
    void Lift(float seconds);
    void TakeInside(float liftSeconds);
    void FlyOffWithPlanet(float afterSeconds);
};

}  // namespace twofold
