// Small behaviours that go with the play camera.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

// Drifts towards the pivot planet.
class scrCamera3D final : public KRVBase {
public:
    float speed = 0.005f;  // the share of the way covered in each frame

private:
    void OnUpdate() override;
};

// Keeps its object upright under a parent that turns.
class scrBGCamNoRotate final : public Behaviour {
    void OnUpdate() override;
};

// Scales a background with the zoom, so that it keeps covering the view.
class scrBackgroundSizeFollowCamera final : public KRVBase {
public:
    float startObjScale = 1.1f;

private:
    void OnStart() override;
    void OnUpdate() override;

    float startCamScale_ = 1;
};

}  // namespace twofold
