/*
 * Moves objects in three ways: a looping tween built once on waking, a chase of the camera in the
 * late update, and a step per frame from the arrow keys.
 */
#include "effects/decoration/Travellers.h"

#include "gameplay/camera/scrCamera.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

// However fast the camera goes, its escort stays in view.
constexpr float LONGEST_LAG = 1;

// Gives -1, 0 or 1, and two opposite keys held together cancel out.
float ArrowAxis(Key less, Key more) {
    return static_cast<float>(Input::Held(more)) - static_cast<float>(Input::Held(less));
}

}  // namespace

void PathAnimation::OnWake() {
    std::vector<Vec3> path;
    path.reserve(waypoints.size());
    for (const Vec2 waypoint : waypoints) path.push_back(transform().localPosition() + Vec3(waypoint, 0));
    tween_ = Tweens::MoveAlong(object(), std::move(path), duration).Eased(ease).Looping(loops, loopMode);
    SetPlaying(playsAtOnce);
}

void PathAnimation::SetPlaying(bool playing) {
    playsAtOnce = playing;
    playing ? tween_.Resume() : tween_.Pause();
}

void CameraEscort::OnLateUpdate() {
    const Vec2 camera = scrCamera::instance->transform().position();
    // The gap shrinks by a share that depends on elapsed time, not on the number of frames: after
    // lagSeconds about 37% of it is left.
    const Vec2 lag = (Vec2(transform().position()) - camera) * std::exp(-Time::delta() / lagSeconds);
    // A gap of 4 is scaled by 1/4 down to 1, while one of 0.5 keeps its length. The lower bound
    // also avoids dividing by a zero length.
    transform().SetPosition(camera + lag * (LONGEST_LAG / std::max(glm::length(lag), LONGEST_LAG)));
}

void TrailSampleMovement::OnUpdate() {
    const float across = ArrowAxis(Key::Left, Key::Right);
    const float along = ArrowAxis(Key::Down, Key::Up);
    if (across == 0 && along == 0) return;
    const Vec3 direction = movementIs3D ? Vec3(across, 0, along) : Vec3(across, along, 0);
    transform().SetPosition(transform().position() + direction * moveSpeed * Time::delta());
    if (spriteRenderer && across != 0) spriteRenderer->SetFlip(across < 0, spriteRenderer->flipY());
}

}  // namespace twofold
