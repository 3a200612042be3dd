// How a run ends: the two stages of failing, and the win.
#include "audio/AudioManager.h"
#include "audio/scrConductor.h"
#include "effects/scrVfxPlus.h"
#include "effects/screen/scrFlash.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/WebProgress.h"
#include "foundation/strings/JXString.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/hud/scrCountdown.h"
#include "gameplay/hud/scrPercentageComplete.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/scrMissIndicator.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/custom/CustomLevel.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float COLLAPSE_SECONDS = 0.5f;
constexpr int LONG_AWAITED_BEST_SFX = 3;
constexpr float LONG_AWAITED_BEST_VOLUME = 6;
constexpr int DEATHS_BEFORE_CALIBRATION_HINT = 5;
constexpr int WORLD_WITH_OWN_PRAISE = 7;

// With three paths the last index is 2, and 2 >= 3 - 1 holds. Without a list there is no custom
// world, and the answer is false.
bool IsLastPartOfCustomWorld() {
    return GCS::customLevelPaths && GCS::customLevelIndex >= std::ssize(*GCS::customLevelPaths) - 1;
}

// An empty key is not looked up. It blanks the text, so the object becomes visible without any
// words left from before.
void ShowText(ui::Text& text, std::string_view key) {
    text.text = key.empty() ? "" : JXString::Get(key);
    text.object().SetActive(true);
}

}  // namespace

// First stage of failing. It stops the sound and shrinks the chosen planet, and the end of that
// tween calls Fail2Action. Menus, debug mode and autoplay outside the editor leave at the first
// check.
void scrController::FailAction(bool overload) {
    if (!gameworld || JXC::debug() || (JXC::autoPlay() && !isLevelEditor())) return;
    // The meter can overflow just after the run has ended in another way.
    if (CheckStateIs(States::Fail) || CheckStateIs(States::Fail2) || CheckStateIs(States::Won)) return;

    // The state changes before the tween starts, so a further call during the collapse returns at
    // the check above and cannot start a second one.
    ChangeState(States::Fail);
    if (scrVfxPlus::instance) scrVfxPlus::instance->SetEnabled(false);
    if (overload) uicontroller().txtCountdown->object().Require<scrCountdown>().ShowOverload();
    // An overload makes every live mark on the floor blink, a plain miss just the last one. back()
    // is evaluated only inside the loop, so the list is never empty there.
    for (const Handle<scrMissIndicator>& mark : missesOnCurrFloor) {
        if (mark && (overload || mark == missesOnCurrFloor.back())) mark->StartBlinking();
    }
    if (!GCS::lofiVersion) scrFlash::OnDamage();
    conductor().song->Stop();
    audioManager().StopAllSounds();

    Tweens::To(*chosenplanet, chosenplanet->cosmeticRadius, 0, COLLAPSE_SECONDS).WhenComplete([this] {
        Fail2Action();
    });
    if (Singletons::editorRole && JXC::autoPlay()) Singletons::editorRole->OnAutoPlayFailed();
    StartEffects(lossEffects);
}

// Second stage, entered when the planet has shrunk to nothing. The loss is saved here and not in
// FailAction, and a press is then answered by Fail2_Update.
void scrController::Fail2Action() {
    ChangeState(States::Fail2);
    SaveLoss();
    scrFlash::Flash(Colors::White.WithAlpha(0.3f));
    camy->ZoomOut();
    redPlanet->Die();
    bluePlanet->Die();

    if (isbosslevel || issololevel || isLevelEditor()) {
        SceneObject& completion = uicontroller().txtPercent->object();
        completion.SetActive(true);
        completion.Require<scrPercentageComplete>().UpdatePercent();
    }
    if (isLevelEditor()) return;
    // Restart leaves this count alone, while StartLoadingScene and QuitToMainMenu set it to zero,
    // so it adds up over the retries of one level.
    ++deaths;
    ++scrUIController::hudDeathCounter;
    ShowMilestone();
}

// A built-in level that is not a boss level takes neither branch: its loss is not recorded and
// endLevelType keeps its earlier value.
void scrController::SaveLoss() {
    mistakesManager->CalculatePercentAcc();
    if (isbosslevel && keepsRecords()) {
        endLevelType = mistakesManager->Save(currentWorld, false, GCS::currentSpeedRun);
        if (endLevelType == EndLevelType::NewBestAfterLongTime) {
            conductor().PlaySfx(LONG_AWAITED_BEST_SFX, LONG_AWAITED_BEST_VOLUME, true);
        }
    } else if (isPlayingCustomLevel() && IsLastPartOfCustomWorld()) {
        const std::string hash = customLevel().levelData.Hash();
        // Read before SaveCustom writes, so that it holds the completion from before this run.
        oldPercentComplete = Persistence::GetCustomWorldCompletion(hash);
        endLevelType = mistakesManager->SaveCustom(hash, false, GCS::currentSpeedRun);
    }
}

// The tests are for equality, so a text is set only on the fail that brings the count to exactly
// 5, 100 or 1000. Fail2Action must therefore raise the count first.
void scrController::ShowMilestone() const {
    if (GCS::d_booth) return;
    // These are hard enough that five fails say nothing about the calibration.
    const bool meantToBeHard = levelName.find("XO-") != std::string::npos || levelName.find("B-X") != std::string::npos;
    ui::Text& hint = *uicontroller().txtTryCalibrating;
    if (deaths == DEATHS_BEFORE_CALIBRATION_HINT && !meantToBeHard) ShowText(hint, "status.tryCalibrating");
    if (deaths == 100) ShowText(hint, "status.100Attempts");
    if (deaths == 1000) ShowText(hint, "status.1000Attempts");
}

void scrController::Fail2_Update() {
    if (!ValidInputWasTriggered()) return;
    if (!isLevelEditor()) {
        Restart();
    } else if (!reset_) {
        // reset_ keeps the running task, and the check on it stops an impatient second press from
        // starting another reset.
        reset_ = StartTask(ResetCustomLevel());
    }
}

// Landing only stores where to go. The journey starts from the Won state: at once in Won_Enter for
// menus, after a press in Won_Update for levels. While editing, the state does not change, so
// neither happens.
void scrController::OnLandOnPortal(int destination, std::string arguments) {
    Log::Info("oh yeah yeah");
    if (GCS::d_newgrounds && Singletons::webPortal) Singletons::webPortal->CheckMedals();
    portalDestination = destination;
    portalArguments = std::move(arguments);
    scrFlash::Flash(Colors::White.WithAlpha(0.4f));

    if (gameworld) {
        if (GCS::webVersion || GCS::lofiVersion) WebProgress::RecordWin(levelName);
        const std::string_view praise = SaveWin();
        ShowText(*uicontroller().txtCongrats, disableCongratsMessage ? "" : praise);
    }
    if (!isEditing()) ChangeState(States::Won);
}

// Saves what the kind of level calls for and returns the key of the praise to show. The key is
// empty after an ordinary level of a world, which then ends without words.
std::string_view scrController::SaveWin() {
    mistakesManager->CalculatePercentAcc();
    const bool allPure = mistakesManager->IsAllPurePerfect();
    const std::string_view praise = allPure ? "status.allPurePerfect" : "status.congratulations";

    if (isLevelEditor()) {
        // A test run in the editor earns its praise but leaves no record.
        if (GCS::standaloneLevelMode)
            mistakesManager->SaveCustom(customLevel().levelData.Hash(), true, GCS::currentSpeedRun);
        return praise;
    }
    if (!keepsRecords()) return praise;
    if (!isbosslevel) {
        printe("levelName: {}", levelName);
        // Taking the larger number keeps a replay from lowering the progress: with level 5
        // reached, winning level 2 again still stores 5.
        const int reached = std::max(GetLevelNumber(levelName), Persistence::GetLevelTutorialProgress(currentWorld));
        Persistence::SetLevelTutorialProgress(currentWorld, reached);
        return {};
    }

    endLevelType = GCS::practiceMode || GCS::d_booth ? EndLevelType::WinInPracticeMode
                                                     : mistakesManager->Save(currentWorld, true, GCS::currentSpeedRun);
    // ReloadAtSpeed also adds its step to currentSpeedRun, not to this value, so the increment is
    // not counted twice.
    if (GCS::speedTrialMode) GCS::nextSpeedRun = GCS::currentSpeedRun + GCS::multiplierIncrement;
    const bool ownPraise =
        allPure && currentWorld == WORLD_WITH_OWN_PRAISE && JXString::language() == SystemLanguage::English;
    return ownPraise ? "status.world7AllPurePerfect" : praise;
}

void scrController::Won_Enter() {
    if (!gameworld) PortalTravelAction(StoredDestination);
}

void scrController::Won_Update() {
    // One press, one journey: a second during the wipe would skip a part of a custom world.
    if (!travelling_ && ValidInputWasTriggered()) PortalTravelAction(StoredDestination);
}

}  // namespace twofold
