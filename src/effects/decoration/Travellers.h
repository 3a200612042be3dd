// Behaviours that take a piece of scenery somewhere: along a path, after the camera, or where the arrow keys say.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace twofold {

class SpriteRenderer;

// Goes from the object's place through the waypoints, which count from there.
class PathAnimation final : public Behaviour {
public:
    void SetPlaying(bool playing);

    std::vector<Vec2> waypoints;
    float duration = 1;
    Ease ease = Ease::Linear;
    int loops = Tween::FOREVER;
    LoopMode loopMode = LoopMode::Restart;
    bool playsAtOnce = true;

private:
    void OnWake() override;

    Tween tween_;
};

// Stays with the play camera, a little late, as something alive would.
class CameraEscort final : public Behaviour {
public:
    float lagSeconds = 0.35f;

private:
    void OnLateUpdate() override;
};

// For trying a trail out. The sprite faces the way it last went.
class TrailSampleMovement final : public Behaviour {
public:
    Handle<SpriteRenderer> spriteRenderer;
    bool movementIs3D = false;  // up and down go along z
    float moveSpeed = 1;

private:
    void OnUpdate() override;
};

}  // namespace twofold
