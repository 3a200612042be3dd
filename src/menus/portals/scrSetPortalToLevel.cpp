/*
 * Lets several floors share one entrance to the extra worlds. At the start a chooser checks
 * whether the player has earned it, and then either draws its icon or disables itself. Its effect
 * rewrites the shared portalFloor with its own destination, then goes through all the portals and
 * best-score texts so that those of other worlds are cleared away.
 */
#include "menus/portals/scrSetPortalToLevel.h"

#include "effects/screen/scrFlash.h"
#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrPortal.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

constexpr Color TRIAL_DECORATION_TINT{1, 0.7f, 0.7f, 1};
constexpr float ICON_SIZE = 0.86f;

}  // namespace

void scrSetPortalToLevel::OnWake() {
    ffxBase::OnWake();
    // The exchange returns the flag's old value, so of the choosers that share this floor only the
    // first to wake clears its glow.
    if (!std::exchange(portalFloor->dontChangeMySprite, true)) portalFloor->SetGlowColors(Colors::Clear, Colors::Clear);
}

void scrSetPortalToLevel::OnStart() {
    portalsParent_ = Stage::Get().Find("Portals");
    xtraParent_ = Stage::Get().Find("Xtra");
    IsEarned() ? ShowIcon() : SetEnabled(false);
}

bool scrSetPortalToLevel::IsEarned() const {
    // A speed trial needs its own world completed first, on top of any requirement below.
    if (speedTrial && !Persistence::IsWorldComplete(GCNS::worldIndex(worldIndex))) return false;
    if (worldToRequireClearing.empty()) return true;
    const int required = GCNS::worldIndex(worldToRequireClearing);
    return worldClearType == WorldClearType::NormalClear
               ? Persistence::IsWorldComplete(required)
               : Persistence::GetBestSpeedMultiplier(required) >= speedTrialCompletionRequirement;
}

// A renderer of its own, because the floor redraws its icon whenever it is landed on.
void scrSetPortalToLevel::ShowIcon() {
    auto& icon = object().CreateChild("Level icon").Add<SpriteRenderer>(levelIcon);
    // Brings icons to a width of 0.86 whatever their sprite's size: one 2 units wide is scaled by
    // 0.43.
    icon.transform().SetLocalScale(ICON_SIZE / levelIcon.size().x);
    icon.sortingOrder = floor->floorsprite->sortingOrder + 1;
    if (speedTrial) icon.color = Colors::Red;
}

void scrSetPortalToLevel::doEffect() {
    scrFlash::Flash(Colors::White.WithAlpha(0.4f));
    portalFloor->isportal = true;
    portalFloor->CheckPortalSprite();
    portalFloor->levelnumber = speedTrial ? scrController::GoToLevelSpeedTrial : scrController::GoToWorldBossIfReached;
    portalFloor->arguments = speedTrial ? worldIndex + "-X" : worldIndex;
    ShowOnlyOwnPortal();
    ShowOnlyOwnBest();
}

void scrSetPortalToLevel::ShowOnlyOwnPortal() const {
    for (scrPortal* portal : portalsParent_->GetAllBelow<scrPortal>()) {
        if (!portal->xtraWorld) continue;
        const bool own = portal->world == worldIndex;
        // Fades are requested for the other extra worlds too, which hides the one chosen before.
        portal->ShowStats(own, true);
        if (own && portal->xtraDecoration) {
            portal->xtraDecoration->color = speedTrial ? TRIAL_DECORATION_TINT : Colors::White;
        }
    }
}

void scrSetPortalToLevel::ShowOnlyOwnBest() const {
    for (const scrSetPortalToLevel* chooser : xtraParent_->GetAllBelow<scrSetPortalToLevel>()) {
        if (!chooser->bestText) continue;
        // A world's two choosers share one text.
        const bool chosen = speedTrial && chooser->bestText.get() == bestText.get();
        chooser->bestText->lastWorld = chosen ? worldIndex : "";
        chooser->bestText->UpdateText();
    }
}

}  // namespace twofold
