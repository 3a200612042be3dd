/*
 * Turns each camera move into a shot (holder position, angle, zoom and follow mode) and glides
 * there with three tweens shared through `vfx->camTweens`. In play a move starts from what the
 * camera shows now. A scrub instead chains the finished moves into one settled shot and restarts
 * the last move if it is still running. The mode is switched before the glide begins, because the
 * holder's position means something else in each mode.
 */
#include "effects/screen/ffxCameraPlus.h"

#include "effects/EffectGates.h"
#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void ffxCameraPlus::OnWake() {
    ffxPlusBase::OnWake();
    disableIfMinFx = !dontDisable;
    camParent_ = cam->object().parent();
    // Read once, so a floor that moves later does not shift the place a Tile move aims at.
    floorPos_ = object().position();
}

ffxCameraPlus::Shot ffxCameraPlus::ShotAfter(const Shot& before) const {
    const Vec2 target(targetX, targetY);
    switch (movementType) {
        case CamMovementType::Player: return {target, targetRot, targetZoom, true};
        case CamMovementType::Tile: return {floorPos_ + target, targetRot, targetZoom, false};
        case CamMovementType::Global: return {target, targetRot, targetZoom, false};
        case CamMovementType::LastPosition: break;
    }
    // Position and angle add up, but zoom is absolute: from (2, 1) at 30 degrees, a target of (1,
    // 0) and 15 degrees gives (3, 1) at 45.
    return {before.position + target, before.angle + targetRot, targetZoom, before.follows};
}

void ffxCameraPlus::StartEffect() {
    AdjustDurationForHardbake();
    // The earlier glide must end before the camera is read below, or a relative move would add to
    // a point halfway along it.
    for (const Tween& tween : vfx->camTweens) tween.CompleteAndKill();

    const Shot shot = ShotAfter({camParent_->position(), vfx->camAngle, cam->zoomSize, cam->followMode});
    if (shot.follows != cam->followMode) shot.follows ? SwitchToFollowMode() : SwitchToFreeMode();
    GlideTo(shot);
}

void ffxCameraPlus::ScrubToTime(float t) {
    if (!IsDueAt(t) || (!dontDisable && !VisualEffectsAreOn())) return;
    // The first camera move to ask gets the whole run and handles it for all; the others find it
    // empty and return.
    const std::vector<ffxCameraPlus*> moves = vfx->TakeLeadingRun<ffxCameraPlus>(t);
    if (moves.empty()) return;

    Shot settled;
    for (const ffxCameraPlus* move : moves) {
        if (!move->IsRunningAt(t)) settled = move->ShotAfter(settled);
    }
    Show(settled);
    cam->object().SetPosition(Vec3(settled.position, scrCamera::CameraZ));

    ffxCameraPlus& current = *moves.back();
    if (!current.IsRunningAt(t)) return CutToMode(settled.follows);

    const Shot shot = current.ShotAfter(settled);
    // Going from free to following, the holder's place in the world must become an offset without
    // moving the view, since the glide starts from there.
    shot.follows && !settled.follows ? SwitchToFollowMode() : CutToMode(shot.follows);
    current.GlideTo(shot);
    // The new tweens begin at zero; a move that started at 10 s and is scrubbed to 10.5 s is put
    // 0.5 s in.
    for (const Tween& tween : vfx->camTweens) tween.Seek(t - current.startTime);
}

void ffxCameraPlus::Show(const Shot& shot) {
    camParent_->SetPosition(Vec3(shot.position, 0));
    vfx->camAngle = shot.angle;
    cam->object().SetAngles({0, 0, shot.angle});
    cam->zoomSize = shot.zoom;
}

void ffxCameraPlus::GlideTo(const Shot& shot) {
    eventTween = Tweens::Move(*camParent_, Vec3(shot.position, 0), duration).Eased(ease);
    vfx->camTweens = {eventTween, Tweens::To(*vfx, vfx->camAngle, shot.angle, duration).Eased(ease),
                      Tweens::To(*cam, cam->zoomSize, shot.zoom, duration).Eased(ease)};
    vfx->controllingCam = true;
    eventTween.WhenComplete([self = Handle<ffxCameraPlus>(this), shot] {
        if (!self) return;
        self->Show(shot);
        // Show has already written the final angle to the camera itself, so the scheduler can stop
        // turning it.
        self->vfx->controllingCam = false;
    });
}

// Both switches leave the picture where it is.
void ffxCameraPlus::SwitchToFollowMode() {
    const Vec2 view = camParent_->position();
    const Vec2 planet = ctrl->chosenplanet->object().position();
    // With the view at (10, 4) and the planet at (7, 4), the holder gets the offset (3, 0). That
    // drags its child, the camera, along, so the camera is put back next, and its local position
    // is read only after both.
    camParent_->SetPosition(Vec3(view - planet, 0));
    cam->object().SetPosition(Vec3(view, scrCamera::CameraZ));
    cam->frompos = cam->object().localPosition();
    cam->topos = Vec3(planet, scrCamera::CameraZ);
    cam->followMode = true;
}

void ffxCameraPlus::SwitchToFreeMode() {
    // While following, the holder has only an offset, so it takes over the camera's world position
    // before the mode changes.
    camParent_->SetPosition(Vec2(cam->object().position()));
    cam->SetToFreeMode();
}

void ffxCameraPlus::CutToMode(bool follows) {
    if (!follows) return cam->SetToFreeMode();
    cam->ViewObjectInstant(ctrl->chosenplanet->object());
    cam->followMode = true;
}

}  // namespace twofold
