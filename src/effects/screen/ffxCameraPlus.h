// Moves, turns and zooms the play camera. It moves the camera's holder, whose position is an offset from the planet
// while the camera follows, and the camera's place in the world while it is free.
#pragma once

#include "effects/ffxPlusBase.h"
#include "levels/model/LevelEnums.h"

namespace twofold {

class ffxCameraPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    float targetX = 0;
    float targetY = 0;
    float targetRot = 0;
    float targetZoom = 1;
    CamMovementType movementType = CamMovementType::Player;
    // Runs even while visual effects are off. To be set before it wakes.
    bool dontDisable = false;

private:
    struct Shot {
        Vec2 position{0};
        float angle = 0;
        float zoom = 1;
        bool follows = true;
    };

    void OnWake() override;
    // Where this move takes the camera from `before`.
    Shot ShotAfter(const Shot& before) const;
    void Show(const Shot& shot);
    void GlideTo(const Shot& shot);
    void SwitchToFollowMode();
    void SwitchToFreeMode();
    void CutToMode(bool follows);

    Handle<SceneObject> camParent_;
    Vec2 floorPos_{0};
};

}  // namespace twofold
