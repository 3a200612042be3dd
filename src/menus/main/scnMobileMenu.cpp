/*
 * Sets up the menu's strip and brings the player from the road to browsing. OnWake settles which
 * portals are visible and whatever else hangs on the saved progress; OnStart then either begins
 * the road or puts the home screen in place at once. Both ways end in BeginBrowsing, which enters
 * the MainMenu phase. The order of visiblePortals is the order on the strip, and
 * selectedPortalIndex and newPortal_ are indices into it when they are not negative.
 */
#include "menus/main/scnMobileMenu.h"

#include "effects/screen/scrFlash.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/JXUtils.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "menus/main/ColorScreen.h"
#include "menus/main/IntroRoad.h"
#include "menus/main/RatingPrompt.h"
#include "menus/portals/scrPortal.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr float FINAL_LOGO_Y = 0.35f;
constexpr float ARRIVAL_SECONDS = 0.5f;
// A 16:9 screen has about 1.78 and stays below this, so it keeps the scene's own setting.
constexpr float WIDE_ASPECT = 1.8f;
constexpr int SPEED_TRIALS_STAGE = 5;
constexpr Color CHANGE_FLASH = Colors::White.WithAlpha(0.7f);

class MenuMemory final : public MenuService {
    // The next menu to wake then takes its count as a first one and lights no glow.
    void ForgetProgress() override {
        scnMobileMenu::worldsUnlockedCount = scnMobileMenu::NOT_COUNTED;
        scnMobileMenu::speedTrialsMode = false;
    }
};

// Left set, they would send a built-in level's exits to the browser.
void ForgetCustomLevels() {
    GCS::customLevelPaths.reset();
    GCS::customLevelIndex = 0;
    GCS::standaloneLevelMode = false;
}

}  // namespace

scnMobileMenu::scnMobileMenu() {
    instance = this;
    Singletons::phoneMenu.Fill(*this);
    Singletons::menuButtons.Fill(*this);
    ForgetCustomLevels();
}

std::unique_ptr<MenuService> scnMobileMenu::MakeService() {
    return std::make_unique<MenuMemory>();
}

int scnMobileMenu::updateOrder() const {
    return scrPortal::UPDATE_ORDER + 1;
}

bool scnMobileMenu::IsWorldLocked(std::string_view world) const {
    const auto status = portalStatus_.find(world);
    // A world that has been attempted does not count as locked, even if its status still says so.
    // Neither does a world that has no portal in the scene.
    return !JXUtils::IsXtra(world) && status != portalStatus_.end() && status->second == PortalStatus::Locked &&
           Persistence::GetWorldAttempts(GCNS::worldIndex(world)) <= 0;
}

bool scnMobileMenu::IsPadlocked(std::string_view world) const {
    return IsWorldLocked(world) || (speedTrialsMode && !MenuRules::IsComplete(world));
}

const std::string& scnMobileMenu::selectedWorld() const {
    // On the screens left of the portals the index is negative. It turns into a huge unsigned one,
    // which at() rejects instead of reading before the first portal.
    return visiblePortals.at(selectedPortalIndex)->world;
}

void scnMobileMenu::OnWake() {
    Startup();
    // Set early because leftmostPortal() depends on it.
    colorsScreenAvailable = Persistence::IsWorldComplete(0);
    LayOutPortals();
    // Has to come before UpdateSpeedTrialsUI, since it may switch the trials off.
    NoticeNewWorlds();
    xfPig->SetActive(MenuRules::IsComplete("6") && !Persistence::GetUnlockedXtra());

    buttonLeft->object().SetActive(false);
    buttonRight->object().SetActive(false);
    // They cannot be pressed until BeginBrowsing, even while they are already on show during the
    // arrival.
    SetArrowsInteractable(false);
    controller().menuPhase = 0;
    speedTrialsButton->object().SetActive(Persistence::GetOverallProgressStage() >= SPEED_TRIALS_STAGE);
    UpdateSpeedTrialsUI();
    if (Screen::aspect() > WIDE_ASPECT) canvasScaler->match = 1;
}

void scnMobileMenu::LayOutPortals() {
    for (const Handle<scrPortal>& portal : portals) {
        const PortalStatus status = portalStatus_[portal->world] = MenuRules::StatusOf(portal->world);
        status == PortalStatus::Hidden ? portal->object().SetActive(false) : ShowPortal(*portal);
    }
}

void scnMobileMenu::ShowPortal(scrPortal& portal) {
    // Placed by the number of portals shown so far, so hidden worlds leave no gap: with an offset
    // of 8, the third visible portal stands at 16. The portal must therefore be added to the list
    // after this line.
    portal.setX(portalXOffset * static_cast<float>(visiblePortals.size()));
    portal.object().SetActive(true);
    visiblePortals.emplace_back(portal);
}

void scnMobileMenu::NoticeNewWorlds() {
    const int count = MenuRules::ReachableWorldCount();
    // The new count is stored whatever follows, so the same growth is not announced again at the
    // next visit.
    const int before = std::exchange(worldsUnlockedCount, count);
    // A first visit has nothing to compare with. Growth from 3 to 4 points to portal 3, as portals
    // count from 0.
    if (before == NOT_COUNTED || before >= count) return;
    PointTo(count - 1);
    speedTrialsMode = false;
}

void scnMobileMenu::PointTo(int portal) {
    newPortal_ = portal;
    buttonRightGlow->SetActive(true);
}

void scnMobileMenu::OnStart() {
    // That is -15 without the colour screen and -30 with it.
    credits->SetAnchoredX(ScreenX(leftmostPortal()));
    credits->object().SetActive(false);
    colorsScreen->object().SetActive(false);
    BindButtons();
    UpdateFlavourText();
    UpdateButtonsText();
    // The phase has been Road since construction, so the road can begin without setting it.
    if (!Persistence::GetPassedMobileTutorial()) return road->Begin();

    road->object().SetActive(false);
    scrCamera::instance->setXGlobal(0);
    logo->SetAnchoredY(FINAL_LOGO_Y);
    homeControls->SetAnchoredY(0);
    bottomContainer->SetAnchoredY(0);
    BeginBrowsing();
}

void scnMobileMenu::BindButtons() {
    buttonLeft->clicked.Connect(*this, [this] {
        // Stays set until OnLateUpdate, so whoever asks through MenuButtonsRole later in the frame
        // learns of the press, even if Step refuses to move.
        btnLeftWentDown_ = true;
        Step(-1);
    });
    buttonRight->clicked.Connect(*this, [this] {
        btnRightWentDown_ = true;
        Step(1);
    });
    speedTrialsButton->clicked.Connect(*this, [this] {
        // While a portal is open or a level is chosen the mode must not change, as the open level
        // list belongs to the normal one.
        if (mobileMenuPhase != MobileMenuPhase::MainMenu) return;
        speedTrialsMode = !speedTrialsMode;
        UpdateSpeedTrialsUI();
    });
}

void scnMobileMenu::WalkRoad() {
    road->FollowPlayer();
    // OnUpdate also comes here during RoadToMainMenu. The test of the phase keeps the fall from
    // starting a second time.
    if (!IsOnRoad() || !road->reachedEnd()) return;
    // Recorded before the floors fall, so a menu that starts from now on skips the road.
    Persistence::SetPassedMobileTutorial(true);
    mobileMenuPhase = MobileMenuPhase::RoadToMainMenu;
    road->FallAway([this] { BringInHomeScreen(ARRIVAL_SECONDS); });
}

void scnMobileMenu::BringInHomeScreen(float seconds) {
    // Step looks at whether the arrows are active, so the arrow keys work from here on, though the
    // buttons take no taps until the slide ends.
    buttonLeft->object().SetActive(true);
    buttonRight->object().SetActive(true);
    Tweens::MoveAnchored(*logo, Tweens::Axis::Y, FINAL_LOGO_Y, seconds);
    Tweens::MoveAnchored(*homeControls, Tweens::Axis::Y, 0, seconds);
    // The three slides last equally long, so the end of this one stands for them all.
    Tweens::MoveAnchored(*bottomContainer, Tweens::Axis::Y, 0, seconds).WhenComplete([this] {
        road->object().SetActive(false);
        BeginBrowsing();
    });
}

void scnMobileMenu::BeginBrowsing() {
    mobileMenuPhase = MobileMenuPhase::MainMenu;
    SetArrowsInteractable(true);
    credits->object().SetActive(true);
    colorsScreen->object().SetActive(colorsScreenAvailable);
    UpdateHint();
}

void scnMobileMenu::SetArrowsInteractable(bool interactable) const {
    buttonLeft->interactable = buttonRight->interactable = interactable;
}

void scnMobileMenu::ReturnToPortal(std::string_view world) {
    if (IsOnRoad()) return;
    MoveToPortal(world, true);
    // The prompt moves the camera along Y and the portal along X, so the two do not disturb each
    // other.
    ratingPrompt->PerformRatingCheck();
}

void scnMobileMenu::UnlockXF() {
    // StatusOf reads this flag when a later menu wakes; Unlock changes the strip that is on show
    // now.
    Persistence::SetUnlockedXtra(true);
    Unlock("XF");
}

void scnMobileMenu::UnlockXC() {
    Persistence::SetUnlockedXC(true);
    Unlock("XC");
}

void scnMobileMenu::UnlockXH() {
    Persistence::SetUnlockedXH(true);
    Unlock("XH");
}

void scnMobileMenu::Unlock(std::string_view world) {
    scrFlash::Flash(CHANGE_FLASH);
    for (const Handle<scrPortal>& portal : portals) {
        // An active portal is already in visiblePortals, and a repeated unlock must not add it
        // twice.
        if (portal->world == world && !portal->object().active()) ShowPortal(*portal);
    }
    // After the loop, so that the right end is the portal just added.
    PointTo(rightmostPortal());
}

void scnMobileMenu::UpdateSpeedTrialsUI() const {
    scrFlash::Flash(CHANGE_FLASH);
    look::Restyle(*speedTrialsButton, speedTrialsMode ? look::ButtonKind::Primary : look::ButtonKind::Normal);
    backgroundGradient->color = speedTrialsMode ? backgroundTrialsColor : backgroundNormalColor;
    // Even a clear sprite costs a pass over the screen.
    backgroundGradient->SetEnabled(backgroundGradient->color.a > 0);
    // The mode decides about the padlocks: with trials on, a world that is open but unfinished
    // gets one too.
    for (const Handle<scrPortal>& portal : visiblePortals) {
        portal->UpdateWorldName();
        portal->ShowPadlock(IsPadlocked(portal->world));
    }
    UpdateFlavourText();
    UpdateHint();
}

}  // namespace twofold
