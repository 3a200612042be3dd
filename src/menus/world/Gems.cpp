#include "menus/world/Gems.h"

#include "menus/portals/WorldStats.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "menus/world/MenuView.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float SLIDE_SECONDS = 0.6f;
// The planets follow a frame behind, and must arrive before the gem lets go of them.
constexpr float SETTLE_SECONDS = 0.15f;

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
    Sequence(object())
        .Then(Tweens::Progress(object(), SLIDE_SECONDS, slide).Eased(Ease::InOutSine))
        .Wait(SETTLE_SECONDS)
        .Call([this, to] { gem_->RestAt(to); })
        .Named(std::move(id))
        .Kept()
        .Pause();
}

void GemLift::OnUpdate() {
    if (!gem_->moving) gem_->RestAt(PlayerIsAbove(bottom_, top_) ? top_ : bottom_);
}

void GemLift::doEffect() {
    const bool down = Vec2(transform().position()) == top_;
    gem_->RunAnimation(down);
    AimMenuCamera(down ? MenuView::SecondRow : MenuView::FirstRow);
}

void GemFerry::OnUpdate() {
    auto& gem = object().Require<scrMenuMovingFloor>();
    if (gem.moving) return;
    gem.atIsland = PlayerIsAbove(gem.entranceToXtraIsland, gem.xtraIslandEntrance);
    gem.RestAt(gem.atIsland ? gem.xtraIslandEntrance : gem.entranceToXtraIsland);
}

void GemFerry::doEffect() {
    auto& gem = object().Require<scrMenuMovingFloor>();
    const bool homeward = gem.atIsland;
    if (!homeward) AimMenuCamera(MenuView::Jetty);
    gem.Hop2Xtra();
    // Without a fixed view, the tap that landed here would aim the camera back at the island.
    if (homeward) AimMenuCamera(MenuView::Home);
}

}  // namespace twofold
