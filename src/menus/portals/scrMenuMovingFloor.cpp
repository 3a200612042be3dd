/*
 * Moves a floor of the menu world between resting places and steers the camera along with it.
 * originalPos_ is the place of rest; Depart marks the floor as moving and stops landings, and
 * Arrive makes the place reached the new rest. Hop is the entry to the longer trips: once the
 * extra island is unlocked, it sends the floor there or back, depending on atIsland.
 */
#include "menus/portals/scrMenuMovingFloor.h"

#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float HOP_HALF_SECONDS = 0.35f;
constexpr float HOP_PAUSE_SECONDS = 0.2f;
// 0.35 up, 0.2 waiting and 0.35 down make 0.9 seconds. Changing a part of the hop without the
// public total stops the build.
static_assert(scrMenuMovingFloor::HOP_SECONDS == 2 * HOP_HALF_SECONDS + HOP_PAUSE_SECONDS);
constexpr float SETTLE_SECONDS = 0.1f;

scrCamera& PlayCamera() {
    return *scrCamera::instance;
}

void SetLandable(const SceneObject& floor, bool landable) {
    floor.Require<Collider>().SetEnabled(landable);
}

void SetSeen(const SceneObject& floor, bool seen) {
    for (SpriteRenderer* picture : floor.GetAllBelow<SpriteRenderer>()) picture->color.a = seen ? 1 : 0;
}

}  // namespace

void scrMenuMovingFloor::OnWake() {
    originalPos_ = transform().position();
    if (name() == "MovingGem_Bottom") object().SetActive(false);
    if (name() != "MovingGem_Hop") return;
    // Stays active, but cannot be seen or landed on. XtraPop brings both back.
    SetLandable(object(), false);
    SetSeen(object(), false);
}

void scrMenuMovingFloor::ResetPos() {
    if (!usable()) return;
    transform().SetPosition(originalPos_);
    moving = false;
    SetLandable(object(), true);
}

void scrMenuMovingFloor::RestAt(Vec2 position) {
    // Depth is kept. The new rest is stored even while the floor is not usable; ResetPos then
    // skips only the move.
    originalPos_ = Vec3(position, originalPos_.z);
    ResetPos();
}

void scrMenuMovingFloor::SinkBelow(Vec2 surface) {
    if (!usable()) return;
    // A surface at (3, 5) puts the rest at (3, 4).
    originalPos_ = Vec3(surface - Vec2(0, 1), originalPos_.z);
    transform().SetPosition(originalPos_);
    moving = false;
    xtraHidden_ = true;
    SetLandable(object(), false);
    SetSeen(object(), false);
}

void scrMenuMovingFloor::Depart() {
    moving = true;
    SetLandable(object(), false);
}

void scrMenuMovingFloor::Arrive(bool onIsland) {
    // Without this, a later ResetPos would send the floor back to where the trip began.
    RestAt(transform().position());
    atIsland = onIsland;
}

void scrMenuMovingFloor::Run(bool down, const Tracked* owner) {
    if (!usable()) return;
    // Run only starts the named tweens. The floor counts as moving, and cannot be landed on, until
    // a call such as ResetPos ends that.
    Tweens::RestartNamed(down ? "MoveGemDown" : "MoveGemUp", owner);
    PlayCamera().isMoveTweening = true;
    Depart();
}

void scrMenuMovingFloor::XtraPop(bool popIn) {
    if (!usable()) return;
    xtraHidden_ = !popIn;
    const Tween move = Tweens::MoveLocal(object(), Above(popIn ? 1 : 0), POP_SECONDS).Eased(Ease::OutSine);
    if (!popIn) return;
    for (SpriteRenderer* picture : object().GetAllBelow<SpriteRenderer>()) picture->color = Colors::White;
    move.WhenComplete([this] {
        // SinkBelow or a pop the other way may have come during the half second. The floor must
        // then not become landable, so the flag is read on completion.
        if (!xtraHidden_) SetLandable(object(), true);
    });
}

void scrMenuMovingFloor::Hop() {
    if (!usable()) return;
    if (Persistence::GetUnlockedXtra()) return Hop2Xtra();
    Depart();
    Sequence(object())
        .Then(Tweens::MoveLocal(object(), Above(4), HOP_HALF_SECONDS).Eased(Ease::OutQuad))
        .Wait(HOP_PAUSE_SECONDS)
        .Then(Tweens::MoveLocal(object(), Above(1), HOP_HALF_SECONDS).Eased(Ease::InQuad));
}

void scrMenuMovingFloor::Hop2Xtra() {
    if (!usable()) return;
    // The same call serves both directions: from the island it leads back to the front.
    if (atIsland) return Xtra2Front();
    Log::Info("hop2xtra");
    Depart();
    PlayCamera().isMoveTweening = true;
    PlayCamera().positionState = scrCamera::gemToXtra;

    // Only x and y follow the floor; the camera keeps its own depth.
    const auto follow = [this] { PlayCamera().topos = Vec3(Vec2(transform().position()), PlayCamera().topos.z); };
    Sequence(object())
        .Then(Tweens::Move(object(), Vec3(xtraIslandEntrance, 0), 1).Eased(Ease::InOutSine).WhenUpdated(follow))
        .Wait(SETTLE_SECONDS)
        .Call([this] {
            Arrive(true);
            PlayCamera().positionState = scrCamera::moveToXtra;
            // The camera's next move starts from where it is now, with its time counted from zero.
            PlayCamera().frompos = PlayCamera().transform().position();
            PlayCamera().timer = 0;
        });
    // Runs as the trip starts, not when it ends, because the sequence above only queues its steps.
    Persistence::SetUnlockedXtra(true);
}

void scrMenuMovingFloor::Xtra2Front() {
    if (!usable()) return;
    Log::Info("xtra2front");
    Depart();
    PlayCamera().isMoveTweening = true;
    PlayCamera().positionState = 0;
    // The camera's target is the origin from the start; it does not follow the floor as on the way
    // out.
    PlayCamera().topos = Vec3(0, 0, PlayCamera().topos.z);
    Sequence(object())
        .Then(Tweens::MoveLocal(object(), Vec3(entranceToXtraIsland, 0), 0.8f).Eased(Ease::OutQuad))
        .Wait(SETTLE_SECONDS)
        .Call([this] { Arrive(false); });
}

void scrMenuMovingFloor::MoveCamera(bool down) const {
    if (usable()) PlayCamera().positionState = down ? scrCamera::moveToDLC : scrCamera::moveToLevels;
}

void scrMenuMovingFloor::MoveCameraX(bool down) const {
    if (usable()) PlayCamera().positionState = down ? scrCamera::moveToXtra : scrCamera::moveToOrigin;
}

}  // namespace twofold
