/*
 * Moves, turns, tints and zooms the play camera by blending from a start value to a goal. Each of
 * the four blends has its own timer and duration; the public methods set the ends and restart the
 * timer, and OnUpdate advances it and writes the result to the transform or the Camera. OnStart
 * takes the first goals from the camera's own state, so position and normal size must be set
 * before it runs.
 */
#include "gameplay/camera/scrCamera.h"

#include "audio/scrConductor.h"
#include "effects/scrVfx.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

constexpr double FOLLOW_BEATS = 2;
constexpr Vec3 HOME{0, 0, scrCamera::CameraZ};

// A move that takes no time has arrived.
float Progress(float elapsed, float duration) {
    // Without the test, a zero duration would divide by zero. The share is not capped here: 3
    // seconds into a 2-second move gives 1.5.
    return duration > 0 ? elapsed / duration : 1;
}

float HeldAxis(Key negative, Key positive) {
    // Both keys held cancel out to 0.
    return static_cast<float>(Input::Held(positive) - Input::Held(negative));
}

}  // namespace

void scrCamera::OnWake() {
    camobj = object().Require<Camera>();
    if (is3D) offset = Vec3(x(), y(), offset.z);
}

void scrCamera::OnStart() {
    // Follow adds the offset to the goal again, so in 3D it is taken off here; otherwise the
    // camera would drift away from where the scene put it.
    topos = frompos = transform().localPosition() - (is3D ? offset : Vec3(0));
    tosize = camsizenormal;
    if (!GCS::lofiVersion || calibrationScreen) {
        tocol = camobj->backgroundColor;
    } else if (SceneObject* background = object().FindChild("BgController")) {
        background->SetActive(true);
    }
    if (isLevelEditor()) editorRotation = true;
    camobj->cullingMask |= Layers::Mask(Layers::FOREGROUND);
}

void scrCamera::Rewind() {
    isPulsingOnHit = isSizeTweening = isMoveTweening = true;
    isZoomingOut = calibrationScreen = false;
    pos = Vec3(0);
    timer = camspeed = 0;
    fromcol = tocol = col = Colors::Clear;
    coltimer = 0;
    coldur = 1;
    rotdur = 5;
    camsizenormal = fromsize = 5;
    pulsemagnitude = 0.1f;
    pulsedur = 1;
    transform().SetLocalPosition(HOME);
    // Comes last because it derives the move's ends from the position, and the zoom's goal from
    // the normal size, that were just reset.
    OnStart();
}

void scrCamera::OnUpdate() {
    const bool editing = isLevelEditor() && controller().paused && followMode;
    // While a paused level is edited, the debug keys are not even read. Zoom runs in either case,
    // so size changes still show when following is suspended.
    if (!editing && !HandleDebugKeys()) {
        Follow();
        Turn();
        FadeBackground();
    }
    Zoom();
}

bool scrCamera::HandleDebugKeys() {
    // Free roaming outlasts debug mode: if it was on, the camera stays detached.
    if (!JXC::debug()) return GCS::d_freeroam;
    if (Input::Held(Key::Tab) && Singletons::controller) ViewObjectInstant(controller().chosenplanet->transform());
    if (Input::WentDown(Key::W)) GCS::d_freeroam = !GCS::d_freeroam;
    if (GCS::d_freeroam) {
        const Vec3 direction(HeldAxis(Key::Left, Key::Right), HeldAxis(Key::Down, Key::Up), 0);
        transform().SetLocalPosition(transform().localPosition() + direction * (Input::ShiftHeld() ? 0.4f : 0.1f));
    }
    const float zoom = HeldAxis(Key::Minus, Key::Equals);
    if (zoom != 0) setNewCamSizeNormal(scrMisc::incrementFloat(camsizenormal, zoom * 0.3f), false);
    return GCS::d_freeroam || zoom != 0;
}

void scrCamera::UpdateFollowDuration() {
    if (!Singletons::conductor) return;
    const scrConductor& clock = conductor();
    if (isLevelEditor()) {
        // At 120 bpm, speed 2 and pitch 1 a move takes 60 / 240 * 2 = 0.5 seconds. The other
        // branches start from the conductor's crotchet, and with lockedSpeed alone the last
        // duration stays.
        camspeed = static_cast<float>(60 / (clock.bpm * controller().speed * clock.song->pitch()) * FOLLOW_BEATS);
    } else if (speedAffectedByBPMChanges) {
        camspeed = static_cast<float>(clock.crotchet * FOLLOW_BEATS / controller().speed);
    } else if (!lockedSpeed) {
        camspeed = static_cast<float>(clock.crotchet * FOLLOW_BEATS);
    }
}

void scrCamera::AimAtMenuPosition() {
    const auto aim = [this](float targetX, float targetY) { topos = {targetX, targetY, CameraZ}; };
    switch (positionState) {
        case moveToOrigin: return aim(0, 0);
        case moveToLevels: return aim(topos.x, -2);
        case moveToDLC: return aim(topos.x, -12);
        case moveToXtra: return aim(-9, 13);
        case hopGem:
            if (!Persistence::GetUnlockedXtra()) return aim(0, 3);
            // Once the extra world is unlocked, this frame only changes the state; the aim at the
            // origin follows in the next one.
            positionState = moveToOrigin;
            return;
        case gemToXtra: return aim(topos.x, topos.y);
        case moveToChangingRoom: return aim(0, topos.y);
        case xtraIsland: return aim(0, 11);
        case moveCLS: return aim(-5.5f, topos.y);
        default: return;
    }
}

void scrCamera::Follow() {
    UpdateFollowDuration();
    timer += Time::delta();
    AimAtMenuPosition();
    if (!isMoveTweening && !(Singletons::controller && controller().gameworld)) return;
    pos = Lerp(frompos, topos + offset, Progress(timer, camspeed));
    // Shake goes into the transform but not into pos, so Refocus starts its next move from the
    // unshaken place.
    transform().SetLocalPosition(pos + shake);
}

void scrCamera::Turn() {
    if (editorRotation) return;
    rottimer += Time::delta();
    rot = Lerp(fromrot, torot, Progress(rottimer, rotdur));
    transform().SetLocalRotation(rot);
}

void scrCamera::FadeBackground() {
    coltimer += Time::delta();
    col = Lerp(fromcol, tocol, Progress(coltimer, coldur));
    camobj->backgroundColor = col;
}

void scrCamera::Zoom() {
    if (!isSizeTweening || !Singletons::controller) return;
    // A pause freezes the zoom where it is, while the size is still written, so the multipliers
    // keep working.
    if (!controller().paused) pulsetimer += Time::delta();
    camobj->orthographicSize =
        Lerp(fromsize, tosize, Progress(pulsetimer, sizeTweenTime)) * userSizeMultiplier * zoomSize;
}

void scrCamera::ViewObjectInstant(const Transform& target, bool includeOffset) {
    topos = Vec3(Vec2(target.position()), CameraZ);
    // Follow ends at topos plus offset. With a target at x 3 and an offset of 1, both ends are
    // then 4 and the view holds still; without the offset here it would glide from 3 to 4.
    frompos = includeOffset || is3D ? topos + Vec3(Vec2(offset), 0) : topos;
    transform().SetPosition(frompos);
}

void scrCamera::Refocus(const Transform& target) {
    frompos = pos;
    topos = Vec3(Vec2(target.position()), CameraZ);
    timer = 0;
}

void scrCamera::SetToFreeMode() {
    topos = pos = frompos = HOME;
    transform().SetLocalPosition(HOME);
    followMode = false;
}

void scrCamera::RotateSmooth(float angle) {
    // Starts at the angle shown but adds to the goal, so turns in quick succession are not lost:
    // at 30 on the way to 90, another 90 leads from 30 to 180.
    SetRotAngleLerp(rot, torot + angle, rotdur);
}

void scrCamera::SetRotAngleLerp(float from, float to, float duration) {
    fromrot = from;
    torot = to;
    rottimer = 0;
    rotdur = duration;
}

void scrCamera::FlashBg(Color from) {
    // Has to come before the timer is zeroed, because it marks the fade as finished.
    SetBgColour();
    fromcol = from;
    coltimer = 0;
}

void scrCamera::SetBgColour() {
    if (scrVfx::instance) tocol = scrVfx::instance->currentColourScheme.colourBg;
    coltimer = coldur;
}

void scrCamera::setCamSizeSmooth(float size, float duration) {
    camsizenormal = size;
    // KEEP_DURATION reuses the length of the last zoom, whoever set it: straight after ZoomOut
    // that is 10 seconds.
    setCamSizeLerp(camobj->orthographicSize, size, duration == KEEP_DURATION ? sizeTweenTime : duration);
}

void scrCamera::setCamSizeLerp(float from, float to, float duration) {
    fromsize = from;
    tosize = to;
    sizeTweenTime = duration;
    pulsetimer = 0;
}

void scrCamera::setNewCamSizeNormal(float size, bool smooth) {
    smooth ? setCamSizeSmooth(size) : setCamSizeInstant(size);
    camsizenormal = size;
}

void scrCamera::Pulse() {
    // Jumps closer and eases back: with a normal size of 5 and a magnitude of 0.1 it runs from 4.9
    // to 5.
    setCamSizeLerp(camsizenormal - pulsemagnitude, camsizenormal, pulsedur);
}

void scrCamera::ZoomOut() {
    if (GCS::DisableAllZooming) return;
    isZoomingOut = true;
    setCamSizeLerp(fromsize, 100, 10);
}

}  // namespace twofold
