// One image that a custom level places in the scene. Its object is the pivot, and the image hangs beneath it.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrParallax;
class SpriteRenderer;

class scrDecoration final : public KRVBase {
public:
    // Where the pivot is when the camera is there too: the last position given.
    Vec2 pivotPosition() const { return pivotPosition_; }

    void SetPosition(Vec2 pivotPos, Vec2 pivotOffset);
    // Turns it to `startRot` + `rotAngle`.
    void SetRotation();
    void SetScale(Vec2 scale);
    // Greater depths lie further back. Each step follows a hundredth of the camera's movement, except that
    // 1 and -1 follow none.
    void SetDepth(int depth);
    void SetSprite(Sprite sprite);

    // As placed, in world units and degrees.
    Vec2 startPos{0};
    float startRot = 0;
    Vec2 pivotOffsetVec{0};
    // Added by move effects, which keep their running tweens here.
    float rotAngle = 0;
    std::vector<Tween> eventTweens;
    // Made when it wakes.
    Handle<SpriteRenderer> spriteRenderer;

private:
    void OnWake() override;

    Vec2 pivotPosition_{0};
    // Only one that follows the camera has it, so the others cost a frame nothing.
    Handle<scrParallax> parallax_;
};

}  // namespace twofold
