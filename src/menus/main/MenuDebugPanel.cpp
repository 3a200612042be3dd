/*
 * Offers shortcuts for testing from the main menu, behind a debug switch that repeated taps on the
 * pig turn on and off. The progress shortcuts change the saved state through Persistence and then
 * go to the level select. The resolution field is filled in on waking, in the form that
 * SetResolution reads back.
 */
#include "menus/main/MenuDebugPanel.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "menus/main/scnMobileMenu.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {

void MenuDebugPanel::OnWake() {
    resolutionInputField->SetText(fmt::format("{}x{}", Screen::width(), Screen::height()));
}

void MenuDebugPanel::OnUpdate() {
    // The time runs from the latest tap, so the limit applies to the pause between two taps and
    // not to the whole series. A second finger on the screen also ends the series.
    if (pigCounter_ > 0 && (Time::unscaledNow() - timePigCounter_ > maxTimeToTap || Input::touches().size() > 1)) {
        Log::Info("pigcounter RESET >:(");
        pigCounter_ = 0;
    }
    // Follows the switch frame by frame, so the panel reacts wherever debug mode was changed.
    debugPanel->SetActive(JXC::debug());
}

void MenuDebugPanel::TappedOnPig() {
    timePigCounter_ = Time::unscaledNow();
    // The tap that brings the count to tapsOnPig flips the switch, and the count starts over for
    // the next flip.
    if (++pigCounter_ < tapsOnPig) return;
    pigCounter_ = 0;
    JXC::setDebug(!JXC::debug());
}

void MenuDebugPanel::CompleteFirst5() {
    Persistence::CompleteFirst5();
    GoToLevelSelect();
}

void MenuDebugPanel::CompleteMain() {
    Persistence::CompleteAllMainLevels();
    GoToLevelSelect();
}

void MenuDebugPanel::UnlockBonus() {
    Persistence::CompleteAllMainLevelsAndSpeedTrials();
    GoToLevelSelect();
}

void MenuDebugPanel::BeatSelectedWorld() {
    // A negative index means that no portal is selected, and so there is no world to complete.
    if (mobileMenu().selectedPortalIndex < 0) return;
    Persistence::CompleteWorld(GCNS::worldIndex(mobileMenu().selectedWorld()), false);
    Persistence::SetPassedMobileTutorial(true);
    Persistence::Save();
    GoToLevelSelect();
}

void MenuDebugPanel::BeatFirstWorld() {
    Persistence::CompleteFirst();
    GoToLevelSelect();
}

void MenuDebugPanel::Complete100Percent() {
    Persistence::Complete100();
    GoToLevelSelect();
}

void MenuDebugPanel::StartBenchmark() {
    GCS::turnOnBenchmarkMode = true;
}

void MenuDebugPanel::TurnOffDebugMode() {
    JXC::setDebug(false);
}

void MenuDebugPanel::SetResolution() const {
    const std::vector<std::string> parts = Strings::Split(resolutionInputField->text(), 'x');
    // Gives 0 for whatever cannot be read, and looks into parts only when there are exactly two.
    // "1920x1080" yields 1920 and 1080, while "1920" yields 0 for both sides and is refused below.
    const auto side = [&parts](int i) {
        return parts.size() == 2 ? Strings::ParseInt(Strings::Trim(parts[i])).value_or(0) : 0;
    };
    const bool valid = side(0) > 0 && side(1) > 0;
    // The colour is set before the early return, so that a bad entry turns the label red and a
    // good one restores it.
    resolutionLabel->color = valid ? look::TEXT : Colors::Red;
    if (!valid) return;
    printe("w: {} h: {}", side(0), side(1));
    Screen::SetResolution(side(0), side(1), true);
}

}  // namespace twofold
