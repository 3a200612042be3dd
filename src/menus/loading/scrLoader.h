// The loading scene's behaviours. The scene stays loaded, switched off, under the one that it brings in.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

// On the scene's root. Loads GCS::sceneToLoad, and shows that it is busy when that takes over a second.
class scrLoader final : public KRVBase {
public:
    Handle<SceneObject> planets;
    Handle<SceneObject> ring;
    Handle<SceneObject> canvas;

private:
    void OnWake() override;
    void OnUpdate() override;
    void ShowObjects(bool shown) const;

    float timeElapsed_ = 0;
};

// Circles the other planet clockwise, half a turn a second.
class scrLoadingPlanet final : public Behaviour {
public:
    float radius = 1;
    Handle<SceneObject> otherplanet;

private:
    void OnWake() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace twofold
