/*
 * Turns key presses into hidden modes, pausing, menu jumps and debug actions. The constructor
 * pairs each hidden key sequence with an action and the place where it works, and Update runs the
 * groups of checks in a fixed order. A mode that a sequence has just switched already counts for
 * the later checks of the same call, since they read the flags afresh. Actions that affect the run
 * or the scene go through the controller or the helpers of KRVBase.
 */
#include "gameplay/control/ControllerKeys.h"

#include "audio/AudioManager.h"
#include "effects/screen/scrFlash.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/JXConstants.h"
#include "foundation/PlanetLooks.h"
#include "foundation/input/JXInput.h"
#include "foundation/input/KeyCombo.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrDebugHUDMessage.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"

namespace twofold {
namespace {

// Also the last index of the two tables in JumpWithKey, which have eight entries each; a higher
// value needs longer tables.
constexpr int LAST_JUMP_KEY = 7;

void Acknowledge() {
    scrFlash::Flash(Colors::White);
}

// The saved colours say it all: loading them gives each planet its look and recolours the logo.
void SetLooks(Color red, Color blue) {
    // The flag picks the planet, true for the red one. Both colours are saved before either planet
    // loads, because loading takes its colour from the save.
    Persistence::SetPlayerColor(red, true);
    Persistence::SetPlayerColor(blue, false);
    KRVBase::controller().redPlanet->LoadPlanetColor();
    KRVBase::controller().bluePlanet->LoadPlanetColor();
    Acknowledge();
}

void TransMode() {
    SetLooks(PlanetLooks::transBlueColor, PlanetLooks::transPinkColor);
}

void EnbyMode() {
    SetLooks(PlanetLooks::nbYellowColor, PlanetLooks::nbPurpleColor);
}

void RainbowMode() {
    SetLooks(PlanetLooks::rainbowColor, PlanetLooks::rainbowColor);
}

void SamuraiMode() {
    for (const Handle<scrPlanet>& planet : {KRVBase::controller().redPlanet, KRVBase::controller().bluePlanet}) {
        // Each planet flips its own saved state, so if only one is dressed, the two swap.
        const bool dressed = !Persistence::GetSamuraiMode(planet->isRed);
        Persistence::SetSamuraiMode(dressed, planet->isRed);
        planet->ToggleSamurai(dressed);
    }
    Acknowledge();
}

void ToggleDebugMode() {
    JXC::setDebug(!JXC::debug());
    printe("debug mode is: {}", JXC::debug());
}

void ToggleTypingMode() {
    GCS::typingMode = !GCS::typingMode;
    Acknowledge();
}

void TogglePracticeMode() {
    // Flipped before the restart, so that the new run already finds the new setting.
    GCS::practiceMode = !GCS::practiceMode;
    Acknowledge();
    KRVBase::controller().Restart();
}

void EnterHiddenWorld(bool speedTrial) {
    KRVBase::controller().TravelTo(speedTrial ? scrController::GoToLevelSpeedTrial : scrController::GoToLevel,
                                   speedTrial ? "XO-X" : "XO-1");
}

void SetBoothMode(bool on) {
    // Switching booth mode on also completes the first levels, before the level select opens.
    // Switching it off does not take that progress back.
    if (on) Persistence::CompleteFirst5();
    GCS::d_booth = GCS::d_drumcontroller = on;
    KRVBase::GoToLevelSelect();
    Acknowledge();
}

void CompleteEverything() {
    Persistence::Complete100();
    KRVBase::GoToLevelSelect();
    Acknowledge();
}

void ToggleHitSounds() {
    GCS::d_hitsounds = !GCS::d_hitsounds;
    // Clearing the flag does not silence what is already playing, so the sounds are stopped as
    // well. Switching on starts none.
    if (!GCS::d_hitsounds) KRVBase::audioManager().StopAllSounds();
    scrDebugHUDMessage::LogBool(GCS::d_hitsounds, "Hit Sounds");
}

}  // namespace

// The bonus sequence is kept out of the table because it needs debug mode as well as the menu
// world, a condition that Where cannot express.
ControllerKeys::ControllerKeys(scrController& controller)
    : controller_(controller), bonusScene_(KRVBase::gc().keySequences.bonusScene) {
    const KeySequences& keys = KRVBase::gc().keySequences;
    const auto add = [this](const std::vector<Key>& sequence, Where where, std::function<void()> toggle) {
        hiddenModes_.push_back({JXCheatCode(sequence), where, std::move(toggle)});
    };
    add(keys.debugMode, Where::Anywhere, ToggleDebugMode);
    add(keys.typingMode, Where::Anywhere, ToggleTypingMode);
    add(keys.practiceMode, Where::Anywhere, TogglePracticeMode);
    add(keys.transLook, Where::Anywhere, TransMode);
    add(keys.enbyLook, Where::Anywhere, EnbyMode);
    add(keys.samuraiLook, Where::Anywhere, SamuraiMode);
    add(keys.rainbowLook, Where::MenuWorld, RainbowMode);
    add(keys.hiddenWorld, Where::MenuWorld, [] { EnterHiddenWorld(false); });
    // The role may be used without a test here: IsHere lets this entry through only while the
    // phone menu exists.
    add(keys.hiddenWorldOnPhoneMenu, Where::PhoneMenu,
        [] { EnterHiddenWorld(Singletons::phoneMenu->IsSpeedTrialSelected()); });
    add(keys.hiddenWorldSpeedTrial, Where::MenuWorld, [] { EnterHiddenWorld(true); });
    add(keys.boothOn, Where::Anywhere, [] { SetBoothMode(true); });
    add(keys.completeAll, Where::Anywhere, CompleteEverything);
    add(keys.boothOff, Where::Anywhere, [] { SetBoothMode(false); });
}

void ControllerKeys::Update() {
    CheckHiddenModes();
    CheckCancelKey();
    if (!controller_.gameworld) CheckMenuKeys();
    if (GCS::d_drumcontroller) CheckBoothKeys();

    const bool developing = KRVBase::isEngineEditor() && !KRVBase::isLevelEditor();
    // Shift is needed for all debug keys. Outside debug mode they work only in the engine's
    // editor, and there not in the level editor.
    if (Input::ShiftHeld() && (JXC::debug() || developing)) CheckDebugKeys();
}

bool ControllerKeys::IsHere(Where where) const {
    // The phone menu is recognised by its filled role; the menu world is simply any scene that is
    // not a gameworld.
    if (where == Where::PhoneMenu) return static_cast<bool>(Singletons::phoneMenu);
    return where == Where::Anywhere || !controller_.gameworld;
}

void ControllerKeys::CheckHiddenModes() {
    for (HiddenMode& mode : hiddenModes_) {
        // The place is tested first, so a sequence is not polled where it does not apply. The loop
        // does not stop at a match, and sequences that complete in the same frame all take effect.
        if (IsHere(mode.where) && mode.code.CheckCheatCode()) mode.toggle();
    }
}

void ControllerKeys::CheckCancelKey() {
    // While paused, the key is ignored here, so this method opens the pause menu but does not
    // close it.
    if (!JXInput::cancelPressed() || controller_.paused) return;
    if (!controller_.gameworld && GCS::lofiVersion && scrMisc::platform == Platform::Windows) {
        Application::Quit();
    } else {
        controller_.TogglePauseGame();
    }
}

void ControllerKeys::CheckMenuKeys() {
    if (JXC::debug() && bonusScene_.CheckCheatCode()) {
        printe("loading b-x");
        KRVBase::GoToScene("B-X");
    }
    // The first key found ends the loop, so there is one jump per frame and the lower digit wins.
    // The back quote stands in for 0.
    for (int key = 0; key <= LAST_JUMP_KEY && !scrController::CLSMode(); ++key) {
        if (Input::WentDown(KeyAfter(Key::Digit0, key)) || (key == 0 && Input::WentDown(Key::BackQuote))) {
            JumpWithKey(key);
            break;
        }
    }
    if (JXEditorUtils::CheckForKeyCombo(true, true, Key::C)) {
        controller_.PortalTravelAction(scrController::CustomLevelsScene);
    } else if (JXEditorUtils::CheckForKeyCombo(true, true, Key::E)) {
        controller_.PortalTravelAction(scrController::EditorScene);
    }
}

void ControllerKeys::CheckBoothKeys() {
    if (controller_.gameworld && Input::WentDown(Key::Tab)) {
        // Set before the skip, which reports the end of the level to the controller.
        controller_.disableCongratsMessage = true;
        SkipToNextLevel();
    }
    if (Input::WentDown(Key::End)) controller_.gameworld ? scrController::QuitToMainMenu() : JumpWithKey(0);
}

void ControllerKeys::CheckDebugKeys() {
    // One chain, so at most one action runs per frame and an earlier key wins over a later one.
    if (Input::WentDown(Key::A)) {
        JXC::setAutoPlay(!JXC::autoPlay());
    } else if (Input::WentDown(Key::H)) {
        // With Ctrl held nothing is given, yet the press still ends the chain.
        if (!Input::CtrlHeld()) Persistence::GiveAchievements();
    } else if (Input::WentDown(Key::M)) {
        ToggleHitSounds();
    } else if (Input::WentDown(Key::N) && controller_.gameworld) {
        SkipToNextLevel();
    } else if (Input::WentDown(Key::R) && !GCS::lofiVersion) {
        // Left Ctrl drops the checkpoint before the restart, so the level begins at 0.
        if (Input::Held(Key::LeftCtrl)) GCS::checkpointNum = 0;
        controller_.Restart();
    } else if (Input::WentDown(Key::U) && !GCS::lofiVersion) {
        GCS::checkpointNum = GCS::customInternalUseCheckpoint;
        controller_.Restart();
    } else if (Input::Held(Key::Comma) || Input::Held(Key::Period)) {
        // Tests for held keys, not presses, so scrubbing repeats in every frame. Comma passes
        // false and wins when both are held.
        controller_.ScrubAdjacent(!Input::Held(Key::Comma));
    } else if (Input::WentDown(Key::Slash)) {
        controller_.Scrub(controller_.customCheckpoint, false);
    } else if (Input::WentDown(Key::P) && controller_.gameworld && !KRVBase::isLevelEditor()) {
        printe("killing all tweens");
        KRVBase::GoToScene(KRVBase::GetPreviousLevelName());
    } else if (Input::WentDown(Key::Z)) {
        GCS::d_stationary = !GCS::d_stationary;
        scrDebugHUDMessage::LogBool(GCS::d_stationary, "Stationary");
    } else if (Input::WentDown(Key::Backslash) && controller_.background) {
        controller_.background->SetActive(!controller_.background->active());
    }
}

void ControllerKeys::JumpWithKey(int key) {
    static constexpr std::string_view FIRST_ROW[] = {"", "1", "2", "3", "4", "5", "6", "B"};
    static constexpr std::string_view SECOND_ROW[] = {"", "7", "8", "9", "10", "11", "12", ""};
    const scrFloor* floor = controller_.currFloor();
    // The component alone blocks the jump, even while its floor stands still, because IsMoving is
    // not asked.
    if (KRVBase::isMobileMenu() || (floor && floor->object().Get<MovingFloor>())) return;

    const Vec3 pivot = controller_.chosenplanet->transform().position();
    // The pivot's place picks the row: at (3, -4) key 2 means world 8, at (0, 0) it means world 2.
    // Key 7 leads to B from the first row and nowhere from the second.
    const std::string_view world = (pivot.y < -3.5f && pivot.x > 2 ? SECOND_ROW : FIRST_ROW)[key];
    // Key 0 is let through with its empty name; for other keys an empty name means there is no
    // such world.
    if (key == 0 || !world.empty()) controller_.JumpToWorldPortal(world, false);
}

void ControllerKeys::SkipToNextLevel() {
    // Landing on the portal is reported first, with the end of the level as its destination, and
    // only then is the level skipped.
    controller_.OnLandOnPortal(scrController::EndOfLevel, "");
    controller_.SkipLevel();
}

}  // namespace twofold
