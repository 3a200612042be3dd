#include "effects/landing/CameraEffects.h"

#include "effects/EffectGates.h"
#include "effects/filters/ScreenFilters.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float JERK_SECONDS = 1;
constexpr float JERK_CREEP = 0.3f;
constexpr float JERK_SKEW_DEGREES = 5;
constexpr float ONE_PULSE_SECONDS = 0.03f;

// A filter on the moving background camera also sees what the static one drew.
void GreyBackground(const scrCamera& cam, bool grey) {
    if (cam.BGcam) ScreenFilters::Require(cam.BGcam->object(), Filter::Grayscale).SetEnabled(grey);
}

// Every filter of both background cameras, the blur and the static grey with the moving grey.
void SwitchBackgroundFilters(const scrCamera& cam, bool on) {
    GreyBackground(cam, on);
    if (cam.BGcam) ScreenFilters::Require(cam.BGcam->object(), Filter::MotionBlur).SetEnabled(on);
    if (cam.Bgcamstatic) ScreenFilters::Require(cam.Bgcamstatic->object(), Filter::Grayscale).SetEnabled(on);
}

}  // namespace

void ffxCamInst::doEffect() {
    cam->ViewObjectInstant(ctrl->chosenplanet->transform());
}

void ffxCamMove::doEffect() {
    cam->isMoveTweening = follow;
}

void ffxJerkCam::OnWake() {
    ffxBase::OnWake();
    disableIfMinFx = true;
    // Drawn once while the screen is still covered, the shaders need not be compiled in the middle of a run.
    SwitchBackgroundFilters(*cam, true);
    wakeFrame_ = Time::frame();
}

void ffxJerkCam::OnUpdate() {
    if (Time::frame() == wakeFrame_ + 1) SwitchBackgroundFilters(*cam, false);
}

void ffxJerkCam::doEffect() {
    if (!ctrl->chosenplanet) return;
    cam->isPulsingOnHit = cam->isMoveTweening = false;
    cam->setCamSizeInstant(size);
    cam->setCamSizeLerp(size, size - JERK_CREEP, JERK_SECONDS);
    cam->ViewObjectInstant(ctrl->chosenplanet->transform());
    if (shouldSkewAngle) cam->SetRotAngleLerp(JERK_SKEW_DEGREES / 2, JERK_SKEW_DEGREES, JERK_SECONDS);
    if (Persistence::GetVisualQuality() == VisualQuality::High) GreyBackground(*cam, true);
}

void ffxCamRestore::doEffect() {
    cam->isPulsingOnHit = cam->isMoveTweening = true;
    cam->transform().SetRotation(0);
    cam->torot = cam->fromrot = 0;
    SwitchBackgroundFilters(*cam, false);
}

void ffxCamSetParams::doEffect() {
    cam->isPulsingOnHit = isPulsing;
    cam->isMoveTweening = isMoving;
    if (tweenDuration != 0) {
        cam->setCamSizeSmooth(size, tweenDuration);
    } else {
        cam->camsizenormal = size;
    }
}

void ffxCamShake::doEffect() {
    tween_.Kill();
    cam->shake = Vec3(0);
    // A shake ends where it began, and the shake of another floor may still be running when this one begins.
    scrCamera& camera = *cam;
    tween_ =
        Tweens::Shake(camera, camera.shake, duration, {.strength = {strength, strength, 0}}).WhenComplete([&camera] {
            camera.shake = Vec3(0);
        });
}

void ffxPulseMag::doEffect() {
    if (!VisualEffectsAreOn()) return;
    cam->isPulsingOnHit = true;
    const float before = std::exchange(cam->pulsemagnitude, pulsemag);
    if (justOnce) Tweens::After(*this, ONE_PULSE_SECONDS, [this, before] { cam->pulsemagnitude = before; });
}

void ffxSetOffset::doEffect() {
    cam->SetYOffset(yoffset);
    cam->SetXOffset(xoffset);
}

}  // namespace twofold
