/*
 * Moves scenery against the play camera to give it depth, and shifts repeated pieces so that they
 * stay near the middle of the view. SceneryLayer gathers its drift, turns the camera's state into
 * a Pose and applies it; SceneryRepeat then corrects its own place within its parent. The update
 * orders matter: camera, layer, repeat.
 */
#include "effects/backdrop/SceneryLayer.h"

#include "foundation/UpdateOrder.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace twofold {
namespace {

constexpr int AFTER_THE_CAMERA = UpdateOrder::DEFAULT + 100;
constexpr float RESTING_CAMERA_SIZE = 5;
// Beyond these the scenery's edges would show, or its pictures go soft.
constexpr float LEAST_SCALE = 0.7f;
constexpr float GREATEST_SCALE = 1.6f;

}  // namespace

SceneryLayer::Pose SceneryLayer::PoseFor(Vec2 cameraPosition, float cameraRotation, float zoom) const {
    Vec2 travel = cameraPosition - anchor;
    // Nearly linear for small climbs, then levelling off: with a limit of 4, a climb of 4 counts
    // as about 3.05 and one of 40 as 4. A limit of 0 ignores height altogether.
    travel.y = climbLimit > 0 ? climbLimit * std::tanh(travel.y / climbLimit) : 0;
    // At depth 0.5 a zoom of 2 gives 1.5; at depth 1 it would give 2 and is held at 1.6.
    const float scale = std::clamp(LerpUnclamped(1.0f, zoom, depth), LEAST_SCALE, GREATEST_SCALE);
    const float rotation = -cameraRotation * roll;
    // The offset is scaled and turned along with the layer, so that both happen about the middle
    // of the view and not about the layer's own origin.
    return {Rotated((drifted_ - travel * depth) * scale, rotation), rotation, scale};
}

void SceneryLayer::OnLateUpdate() {
    drifted_ += drift * Time::delta();
    const Camera& camera = *scrCamera::instance->camobj;
    const float zoom = RESTING_CAMERA_SIZE / std::max(camera.orthographicSize, 0.01f);
    const Pose pose = PoseFor(camera.transform().position(), camera.transform().rotation(), zoom);
    transform().SetLocalPosition(pose.position);
    transform().SetLocalRotation(pose.rotation);
    transform().SetLocalScale(pose.scale);
}

int SceneryLayer::updateOrder() const {
    return AFTER_THE_CAMERA;
}

void SceneryRepeat::OnLateUpdate() {
    const Vec2 place = transform().localPosition();
    const float middle = transform().parent()->ToLocal(Vec3(0)).x;
    // With a span of 20, a place of 3 and the middle at 15, 12 / 20 rounds to 1 and the object
    // moves to 23. The span must not be 0.
    const float spans = std::round((middle - place.x) / span_);
    if (spans != 0) transform().SetLocalPosition(Vec2(place.x + spans * span_, place.y));
}

int SceneryRepeat::updateOrder() const {
    // One later than the layer, whose new pose decides where the middle lies.
    return AFTER_THE_CAMERA + 1;
}

}  // namespace twofold
