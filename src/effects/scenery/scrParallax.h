// A layer that follows the play camera by a factor per axis: 1 moves with the camera, 0 stays put.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrParallax : public KRVBase {
public:
    void SetNewStartPosition(Vec3 position) { startpos = position; }
    // Places the layer now. It does so by itself at the end of every frame.
    void SetTrans();

    // With the camera at `posCamAtStart` the layer is at `startpos`, which is its position when it wakes.
    Vec3 posCamAtStart{0};
    Vec3 startpos{0};
    bool relativeToCamera = false;  // `startpos` counts from `posCamAtStart`
    float multiplier_x = 0;
    float multiplier_y = 0;
    bool dontalter_x = false;
    bool dontalter_y = false;
    // The debug keys tune the layers whose id the controller has selected.
    int d_id = 0;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    int updateOrder() const override;
    void TuneByDebugKeys();
};

}  // namespace twofold
