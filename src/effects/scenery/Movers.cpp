/*
 * Moves, turns and sizes scenery frame by frame, apart from scrFloatTween, which hands its motion
 * to one endless tween. Some movers follow the song or its pitch, and others follow real time. The
 * scroller and the camera matcher run in the late update after the play camera, so they use its
 * position and size of the same frame and don't trail behind it.
 */
#include "effects/scenery/Movers.h"

#include "audio/scrConductor.h"
#include "effects/scenery/Painters.h"
#include "foundation/UpdateOrder.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/device/Screen.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float FAIL_SLOWDOWN_PER_SECOND = 1.5f;
// Slower than this, and still going forwards, a walker's legs stand still.
constexpr float SLOWEST_ANIMATED_FACTOR = 0.75f;
constexpr float PAINTING_SCALE = 10;

float SongPitch() {
    const scrConductor* conductor = Singletons::conductor.get();
    // Without a conductor or a song, walkers move at normal pitch.
    return conductor && conductor->song ? conductor->song->pitch() : 1;
}

}  // namespace

void scrGfxFloat::OnStart() {
    // A random start between 0 and half a cycle keeps neighbouring objects from bobbing in step.
    phase_ = Random::Shared().Value() * PI;
    restY_ = useLocalPos ? y() : yGlobal();
}

void scrGfxFloat::OnUpdate() {
    // The phase advances with the song's position, so the bobbing stands still when the song does.
    phase_ += conductor().deltaSongPos * d_speed();
    const float height = restY_ + amplitude * static_cast<float>(std::sin(phase_));
    useLocalPos ? setY(height) : setYGlobal(height);
}

void scrFloatTween::OnStart() {
    setY(y() + distance);
    // y() already includes the distance added above. From a rest height of 5 with distance 1, it
    // starts at 6 and swings down to 4 and back.
    Tweens::MoveLocal(object(), Tweens::Axis::Y, y() - 2 * distance, duration)
        .Eased(Ease::InOutSine)
        .Looping(Tween::FOREVER, LoopMode::BackAndForth)
        .Unscaled();
}

void scrMove::OnUpdate() {
    // The moment is recorded once, when the song has started or needn't be waited for, and the
    // delay counts from it.
    if (!readySince_ && (!waitTillSongStarts || conductor().hasSongStarted)) readySince_ = Time::now();
    if (!readySince_ || Time::now() < *readySince_ + delay) return;

    const float pitch = SongPitch();
    // The velocity is relative to the object's own rotation, so a turned walker moves the way it
    // is turned.
    const Vec2 step = Rotated(velocity, transform().rotation()) * Time::delta() * pitch * speedFactor_;
    transform().SetPosition(Vec2(transform().position()) + step);
    if (decelerateOnFail) Decelerate(pitch);
}

void scrMove::Decelerate(float pitch) {
    if (!controller().CheckStateIs(PlayState::Fail) && !controller().CheckStateIs(PlayState::Fail2)) return;
    // At pitch 1 the factor falls from 1 to 0 in about 0.67 seconds and reaches -1 after about
    // 1.33, so the walker stops and then backs away at full speed.
    speedFactor_ = std::clamp(speedFactor_ - FAIL_SLOWDOWN_PER_SECOND * pitch * Time::delta(), -1.0f, 1.0f);
    if (auto* animator = object().Get<scrSpriteAnimator>()) {
        animator->SetEnabled(speedFactor_ <= 0 || speedFactor_ >= SLOWEST_ANIMATED_FACTOR);
    }
}

void scrRotate::OnUpdate() {
    // Wrapping keeps the angle small, so a long run doesn't lose precision.
    transform().SetLocalRotation(Wrap(transform().localRotation() + degreesPerSecond * Time::delta(), 360));
}

void scrRotateOnAprilFools::OnWake() {
    if (IsAprilFools()) transform().SetRotation(180);
}

int scrScroller::updateOrder() const {
    return UpdateOrder::AFTER_CAMERA;
}

void scrScroller::OnStart() {
    width_ = jumpOffset != 0 ? jumpOffset : object().Require<SpriteRenderer>().bounds().width();
    origin_ = transform().position();
}

void scrScroller::OnLateUpdate() {
    const Vec2 camera = scrCamera::instance->transform().position();
    transform().SetPosition(origin_ + Vec3(camera.x + scrolled_, camera.y, 0));
    scrolled_ += scrollspeed * Time::delta() * d_speed();
    // Jumps back by about one width, which goes unnoticed when the picture repeats at that
    // distance.
    if (scrolled_ < -width_) scrolled_ = 0;
}

void scrIconOrient::OnLateUpdate() {
    // Undoes the turn that a parent gave it during the update, so the icon stays upright.
    if (transform().rotation() != 0) transform().SetRotation(0);
}

int scrMatchCameraSize::updateOrder() const {
    return UpdateOrder::AFTER_CAMERA;
}

void scrMatchCameraSize::OnLateUpdate() {
    object().Require<Camera>().orthographicSize = scrCamera::instance->camobj->orthographicSize;
}

void PaintingStretch::OnWake() {
    const Vec2 size = object().Require<SpriteRenderer>().sprite().pixelSize();
    const float widening = Screen::aspect() / (size.x / size.y);
    // On a screen of aspect 2 a picture of 1.6 gets 1.25 times the base scale, 12.5. A picture at
    // least as wide in shape as the screen keeps its scale.
    if (widening > 1) transform().SetLocalScale(PAINTING_SCALE * widening);
}

}  // namespace twofold
