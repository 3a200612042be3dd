/*
 * Keeps each gem on the player's side of its gap while it is idle, and starts its journey and the
 * matching camera offset when it is landed on. The per-frame checks stand back while the gem's
 * floor is moving, since placing it then would break off the journey. The lift prepares its two
 * slides on waking, while the ferry relies on its floor's hops.
 */
#include "menus/world/Gems.h"

#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "menus/world/MenuView.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float SLIDE_SECONDS = 0.6f;
// The planets follow a frame behind, and must arrive before the gem lets go of them.
constexpr float SETTLE_SECONDS = 0.15f;

// The border is halfway between the stops: with stops at y 2 and 8 it is 5, and a player exactly
// on 5 counts as below.
bool PlayerIsAbove(Vec2 lowerStop, Vec2 upperStop) {
    return static_cast<float>(WorldStats::PivotTile().y) > (lowerStop.y + upperStop.y) / 2;
}

}  // namespace

void GemLift::OnWake() {
    ffxBase::OnWake();
    gem_ = object().Require<scrMenuMovingFloor>();
    top_ = transform().position();
    bottom_ = top_ - Vec2(0, drop_);
    PrepareSlide("MoveGemDown", top_, bottom_);
    PrepareSlide("MoveGemUp", bottom_, top_);
}

void GemLift::PrepareSlide(std::string id, Vec2 from, Vec2 to) {
    const auto slide = [this, from, to](float progress) { transform().SetPosition(glm::mix(from, to, progress)); };
    const Tween kept = Sequence(object())
                           .Then(Tweens::Progress(object(), SLIDE_SECONDS, slide).Eased(Ease::InOutSine))
                           .Wait(SETTLE_SECONDS)
                           .Call([this, to] { gem_->RestAt(to); })
                           .Named(std::move(id))
                           .Kept();
    // Kept and paused, so the slide waits to be played and its handle stays good for the check in
    // OnUpdate. A whole run takes 0.6 + 0.15 = 0.75 seconds.
    kept.Pause();
    slides_.push_back(kept);
}

void GemLift::OnUpdate() {
    const bool sliding = std::ranges::any_of(slides_, &Tween::playing);
    if (!gem_->moving && !sliding) gem_->RestAt(PlayerIsAbove(bottom_, top_) ? top_ : bottom_);
}

void GemLift::doEffect() {
    // Only the exact upper stop counts as up; from any other position the trip goes upwards.
    const bool down = Vec2(transform().position()) == top_;
    gem_->RunAnimationGlobal(down);
    gem_->MoveCamera(down);
    OffsetMenuCamera(down ? MenuView::SecondRow : MenuView::FirstRow);
}

scrMenuMovingFloor& GemFerry::gem() const {
    return object().Require<scrMenuMovingFloor>();
}

void GemFerry::OnUpdate() {
    scrMenuMovingFloor& ferry = gem();
    if (ferry.moving) return;
    const bool playerOnIsland = PlayerIsAbove(ferry.entranceToXtraIsland, ferry.xtraIslandEntrance);
    // surfaced_ lets the first check through even when atIsland already agrees, so that the gem
    // comes up once beside the player.
    if (surfaced_ && playerOnIsland == ferry.atIsland) return;
    ferry.atIsland = playerOnIsland;
    ferry.SinkBelow(playerOnIsland ? ferry.xtraIslandEntrance : ferry.entranceToXtraIsland);
    ferry.XtraPop(true);
    surfaced_ = true;
}

void GemFerry::doEffect() {
    scrMenuMovingFloor& ferry = gem();
    if (ferry.atIsland) {
        ferry.Hop2Xtra();
        // Without a fixed view, the tap that landed here would aim the camera back at the island.
        ferry.MoveCameraX(false);
        return OffsetMenuCamera(MenuView::Home);
    }
    OffsetMenuCamera(MenuView::Jetty);
    // Until the extra worlds are unlocked, the crossing is a separate step that starts once the
    // hop has had its HOP_SECONDS.
    if (Persistence::GetUnlockedXtra()) return ferry.Hop();
    scrCamera::instance->positionState = scrCamera::hopGem;
    ferry.Hop();
    Sequence(object()).Wait(scrMenuMovingFloor::HOP_SECONDS).Call([this] { gem().Hop2Xtra(); });
}

}  // namespace twofold
