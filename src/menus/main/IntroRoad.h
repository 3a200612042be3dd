// The road of floors that teaches a new player to tap, and ends at the home screen. All of it lies below its object.
#pragma once

#include <functional>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/tween/Ease.h"

namespace twofold {

class SpriteRenderer;

class IntroRoad final : public KRVBase {
public:
    static constexpr int START_X = -22;

    void Begin();
    // Once a frame: the camera trails the planets, and sky and music come in as it goes.
    void FollowPlayer();
    bool reachedEnd() const;
    // The floors vanish one by one; `arrived` follows the last.
    void FallAway(std::function<void()> arrived);

    // The camera's way over which the overlay lifts.
    float fadeInX0 = -17;
    float fadeInX1 = -12;
    float floorFadeOutDuration = 0.4f;
    float floorFadeOutDelay = 0.035f;
    Ease floorFadeOutEase = Ease::InBack;
    Handle<SpriteRenderer> tutorialOverlay;
    Handle<SceneObject> tutorialInstructions;
    Handle<SceneObject> planets;
    Handle<SceneObject> portalParticles;
    std::vector<Handle<SceneObject>> floors;

private:
    void PutPlanetsAway() const;
};

}  // namespace twofold
