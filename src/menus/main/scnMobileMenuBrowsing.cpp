// Moving along the strip, opening a portal, and leaving the menu.
#include "audio/AudioManager.h"
#include "foundation/GCS.h"
#include "foundation/input/JXInput.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "menus/main/LevelList.h"
#include "menus/main/RatingPrompt.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/TextWidgets.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/system/Log.h"
#include "platform/ui/Interface.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

using enum scnMobileMenu::MobileMenuPhase;

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SOUND_VOLUME = 0.7f;

void PlaySound(std::string_view name) {
    KRVBase::audioManager().PlayImmediately(name, SOUND_VOLUME, false);
}

// The mouse has its own targets, and the key that closed the pause menu does not count.
bool ConfirmPressed() {
    return JXInput::anyPlayerPress() && Input::PressCount(KeyKind::Mouse) == 0 &&
           KRVBase::controller().ValidInputWasTriggered();
}

}  // namespace

// Input has one receiver at a time: a pause or a text field comes first, then the rating prompt,
// then the current phase. The early returns keep a key meant for one of them from reaching the
// next, so their order matters.
void scnMobileMenu::OnUpdate() {
    if (controller().paused || ui::KeyboardIsTaken()) return;
    if (ratingPrompt->shown()) {
        if (ConfirmPressed()) ratingPrompt->ShowRatingPrompt(false);
        return;
    }
    switch (mobileMenuPhase) {
        case Road:
        case RoadToMainMenu:
            WalkRoad();
            // On the road itself both arrows are inactive and Step refuses. The keys take effect
            // once BringInHomeScreen has shown them.
            FollowArrowKeys();
            return;
        case MainMenu: return Browse();
        case PortalWasExpanded: return ChooseLevel();
        // A level or another destination has been chosen, so input is ignored until the menu is
        // left.
        case PortalWasSelected: return;
    }
}

void scnMobileMenu::Browse() {
    // Checked in each frame of browsing, because an unlock can shift the right end while the
    // selection stays where it is.
    buttonLeft->object().SetActive(selectedPortalIndex != leftmostPortal());
    buttonRight->object().SetActive(selectedPortalIndex != rightmostPortal());
    // The arrow keys come first, so that a press which also counts as a confirmation does not do
    // both.
    if (!FollowArrowKeys() && ConfirmPressed()) {
        // From the home screen this leads to the first portal. On the credits and the colour
        // screen ExpandPortal returns without doing anything.
        selectedPortalIndex == logoScreen ? Step(1) : ExpandPortal();
    }
}

bool scnMobileMenu::FollowArrowKeys() {
    if (JXInput::leftPress()) {
        Step(-1);
    } else if (JXInput::rightPress()) {
        Step(1);
    } else {
        return false;
    }
    return true;
}

void scnMobileMenu::ChooseLevel() {
    if (JXInput::leftPress() || JXInput::rightPress()) {
        // Left wins if both keys go down together. The sound is played when MoveFocus reports
        // true.
        if (levelList->MoveFocus(JXInput::leftPress() ? -1 : 1)) PlaySound("sndMenuMove");
    } else if (JXInput::upPress() || JXInput::downPress()) {
        // The phase is PortalWasExpanded here, so this closes the portal.
        ExpandPortal();
    } else if (ConfirmPressed()) {
        levelList->EnterFocused();
    }
}

// The arrows come in with the home screen, and lead on before it has settled.
void scnMobileMenu::Step(int direction) {
    const int index = selectedPortalIndex + direction;
    // An arrow that is not on show also stops the keys, which is what holds the player on the
    // road.
    const bool shown = (direction < 0 ? buttonLeft : buttonRight)->object().active();
    if (!CanMove() || !shown || index < leftmostPortal() || index > rightmostPortal()) return;
    PlaySound("sndMenuMove");
    MoveToPortal(index, false);
}

float scnMobileMenu::ScreenX(int index) const {
    // The home screen, -1, lies at 0, the screen at -2 lies at -15 and the one at -3 at -30.
    // Portals answer for their own place, so their spacing can differ from that of the screens.
    return index >= 0 ? visiblePortals[index]->xGlobal() : static_cast<float>(index - logoScreen) * ScreenOffsetX;
}

void scnMobileMenu::MoveToPortal(std::string_view world, bool instant) {
    const auto portal = std::ranges::find_if(visiblePortals, [world](const auto& p) { return p->world == world; });
    MoveToPortal(portal == visiblePortals.end() ? logoScreen : static_cast<int>(portal - visiblePortals.begin()),
                 instant);
}

void scnMobileMenu::MoveToPortal(int index, bool instant) {
    if (!CanMove()) return;
    // Has to happen before the index changes, since nothing else remembers which portal was
    // showing its stats.
    if (selectedPortalIndex >= 0) visiblePortals[selectedPortalIndex]->ShowStats(false, false);
    // With four portals, an index of 9 ends at 3. With none, the right end is -1, the home screen,
    // so the lower limit still lies below the upper one as std::clamp demands.
    selectedPortalIndex = std::clamp(index, leftmostPortal(), rightmostPortal());
    if (selectedPortalIndex >= 0) visiblePortals[selectedPortalIndex]->ShowStats(true, false);

    // A slide still under way would pull the camera against the new one.
    cameraMove_.Kill();
    cameraMove_ = Tweens::Move(scrCamera::instance->object(), Tweens::Axis::X, ScreenX(selectedPortalIndex),
                               instant ? 0 : SLIDE_SECONDS)
                      .Eased(Ease::InOutCubic);
    UpdateFlavourText();
    UpdateButtonsText();
    UpdateHint();
    if (selectedPortalIndex == newPortal_) buttonRightGlow->SetActive(false);
}

void scnMobileMenu::UpdateButtonsText() const {
    const auto name = [this](int screen) {
        // Tested before the colour screen: while that is not available, the credits take index -2,
        // which is also the value of paintingScreen.
        if (screen == leftmostPortal()) return "credits.title";
        if (screen == paintingScreen) return "levelSelect.colorScreen";
        return screen == logoScreen ? "levelSelect.homeScreen" : "levelSelect.worlds";
    };
    // Next to a portal the arrows carry no words. On the home screen with the colour screen
    // available, the left arrow names that screen, -2, and the right one the worlds, 0.
    const bool labelled = selectedPortalIndex < 0;
    leftArrowButtonText->object().SetActive(labelled);
    rightArrowButtonText->object().SetActive(labelled);
    leftArrowButtonText->text = JXString::Get(name(selectedPortalIndex - 1));
    rightArrowButtonText->text = JXString::Get(name(selectedPortalIndex + 1));
}

void scnMobileMenu::UpdateFlavourText() const {
    if (selectedPortalIndex < 0) return flavourText->ShowText({});
    const bool locked = selectedPortalIndex == 0 ? IsWorldLocked(selectedWorld()) : IsPadlocked(selectedWorld());
    locked ? flavourText->ShowLocked() : flavourText->ShowText(selectedWorld());
}

void scnMobileMenu::UpdateHint() const {
    // This also remains for a padlocked portal, which cannot be opened. Below, the index is tested
    // before selectedWorld() is asked, as that throws on the screens without a portal.
    std::string_view key = "levelSelect.hint.move";
    if (selectedPortalIndex == logoScreen) {
        key = "levelSelect.hint.home";
    } else if (selectedPortalIndex >= 0 && !IsPadlocked(selectedWorld())) {
        key = speedTrialsMode ? "levelSelect.hint.trial" : "levelSelect.hint.portal";
    }
    hint->text = JXString::Get(key);
}

void scnMobileMenu::TapPortal(const scrPortal& portal) {
    // While a portal is open, a tap on any portal closes it instead of moving to the one tapped.
    if (mobileMenuPhase == PortalWasExpanded || (selectedPortalIndex >= 0 && portal.world == selectedWorld())) {
        ExpandPortal();
    } else if (mobileMenuPhase == MainMenu) {
        PlaySound("sndMenuMove");
        MoveToPortal(portal.world, false);
    }
}

void scnMobileMenu::ExpandPortal() {
    if (selectedPortalIndex < 0 || mobileMenuPhase == PortalWasSelected) return;
    // Closing comes before the tests for locks, so an open portal can be closed whatever they say.
    if (mobileMenuPhase == PortalWasExpanded) return SetExpanded(false);
    if (IsWorldLocked(selectedWorld())) Log::Info("world locked!!");
    if (IsPadlocked(selectedWorld())) return PlaySound("sndMenuBack");
    // A speed trial skips the level list and goes straight to the boss: world "3" gives "3-X".
    speedTrialsMode ? EnterLevel(selectedWorld() + "-X", true) : SetExpanded(true);
}

void scnMobileMenu::SetExpanded(bool expanded) {
    // While the portal is open CanMove() is false, so neither the arrows nor MoveToPortal can
    // carry the camera away from it.
    mobileMenuPhase = expanded ? PortalWasExpanded : MainMenu;
    PlaySound(expanded ? "sndMenuConfirm" : "sndMenuBack");
    for (const Handle<scrPortal>& portal : visiblePortals) {
        // Expand goes to the selected portal alone; its neighbours hide their stats.
        portal->world == selectedWorld() ? portal->Expand(expanded) : portal->ShowStats(false, expanded);
    }
    SlideControls(expanded ? 1 : 0, !expanded, SLIDE_SECONDS);
    expanded ? levelList->Open(selectedWorld()) : levelList->Close();
}

// The bar's pivot is 0 at rest, 1 while a portal is open and 2 under the rating prompt. For the
// trials it is the button's parent box that moves, with a pivot of 1 on show and 0 when away, so
// the button needs a parent that is a box.
void scnMobileMenu::SlideControls(float barPivotY, bool shown, float seconds) const {
    ui::Box& trials = ui::Box::Of(*speedTrialsButton->object().parent());
    Tweens::MovePivot(*bottomContainer, Tweens::Axis::Y, barPivotY, seconds).Eased(Ease::OutSine);
    Tweens::MovePivot(trials, Tweens::Axis::Y, shown ? 1 : 0, seconds).Eased(Ease::OutSine);
}

void scnMobileMenu::EnterLevel(const std::string& worldAndLevel, bool speedTrial) {
    // A second choice on the way out does nothing. A name without a scene returns before the phase
    // changes, so the menu stays usable.
    if (mobileMenuPhase == PortalWasSelected || !Stage::Get().HasScene(worldAndLevel)) return;
    printe("EnterLevel: {}, {}", worldAndLevel, speedTrial);
    // Set before the journey starts, so that no further key or tap can open, move or choose
    // anything.
    mobileMenuPhase = PortalWasSelected;
    PlaySound("sndMenuConfirm");
    controller().TravelTo(speedTrial ? scrController::GoToLevelSpeedTrial : scrController::GoToLevel, worldAndLevel);
}

void scnMobileMenu::LeaveFor(int destination) {
    // Stricter than EnterLevel, which also works from an open portal.
    if (mobileMenuPhase != MainMenu) return;
    mobileMenuPhase = PortalWasSelected;
    PlaySound("sndMenuConfirm");
    GCS::worldEntrance.clear();
    controller().PortalTravelAction(destination);
}

}  // namespace twofold
