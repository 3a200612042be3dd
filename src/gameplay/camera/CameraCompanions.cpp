#include "gameplay/camera/CameraCompanions.h"

#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/render/Camera.h"

namespace twofold {
namespace {

// Swings around the origin while the distance from it changes evenly.
Vec3 SwingTowards(Vec3 from, Vec3 to, float share) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float between = std::acos(glm::dot(from, to) / (fromLength * toLength));
    // In line with the origin, or on it, there is no plane to swing in.
    if (!(std::sin(between) > 1e-3f)) return Lerp(from, to, share);
    const Vec3 direction =
        from / fromLength * std::sin((1 - share) * between) + to / toLength * std::sin(share * between);
    return glm::normalize(direction) * Lerp(fromLength, toLength, share);
}

}  // namespace

void scrCamera3D::OnUpdate() {
    const Vec3 pivot = controller().chosenplanet->transform().position();
    transform().SetPosition(SwingTowards(transform().position(), pivot, Clamp01(speed)));
}

void scrBGCamNoRotate::OnUpdate() {
    transform().SetRotation(0);
}

void scrBackgroundSizeFollowCamera::OnStart() {
    startCamScale_ = controller().camy->camsizenormal;
}

void scrBackgroundSizeFollowCamera::OnUpdate() {
    transform().SetLocalScale(controller().camy->camobj->orthographicSize * startObjScale / startCamScale_);
}

}  // namespace twofold
