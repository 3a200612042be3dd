// Gives scenery on the static background camera its distance: the layer takes a share of the play camera's travel and
// zoom, and turns with it.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class SceneryLayer final : public Behaviour {
public:
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        float scale = 1;
    };

    // `zoom` is above 1 when the camera has moved in.
    Pose PoseFor(Vec2 cameraPosition, float cameraRotation, float zoom) const;

    float depth = 0;  // 0 is as far as the sky, 1 as near as the track
    Vec2 anchor{0};   // with the camera here, the layer is where it was drawn
    // However far the camera climbs or sinks, the layer sees no more of it than this: the ground stays in view.
    float climbLimit = 4;
    float roll = 1;  // its share of the camera's turning
    Vec2 drift{0};   // units per second

private:
    void OnLateUpdate() override;
    int updateOrder() const override;

    Vec2 drifted_{0};
};

// Moves its object sideways by whole spans, so that it is always the copy nearest to the middle of the view.
class SceneryRepeat final : public Behaviour {
public:
    explicit SceneryRepeat(float span) : span_(span) {}

private:
    void OnLateUpdate() override;
    int updateOrder() const override;

    float span_;
};

}  // namespace twofold
