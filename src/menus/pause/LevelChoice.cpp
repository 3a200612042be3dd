/*
 * Holds the level that the pause menu offers to load, apart from the one being played. Reset
 * starts from the current level, CanChange and Change step to its neighbours, and Load passes the
 * choice to GCS and starts the change of scene. The speed of a trial is the exception, as Change
 * writes it to GCS at once. Ask CanChange before Change, which does not test for the ends itself.
 */
#include "menus/pause/LevelChoice.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "levels/model/LevelData.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

using enum PauseButtonsLayout;

PauseButtonsLayout LayoutFor(bool first, bool last) {
    if (first) return last ? HidePreviousAndNextButton : HidePreviousButton;
    return last ? HideNextButton : ShowPreviousAndNextButton;
}

}  // namespace

void LevelChoice::Reset() {
    currentCustomPauseLevel_ = GCS::customLevelIndex;
    currentPauseLevel_ = KRVBase::currentLevel();
}

int LevelChoice::CompareSpeedRunValues(float a, float b) {
    // Change adds its step to a float again and again, and rounding errors pile up. Close values
    // therefore count as equal: 1.005 against 1 gives 0, while 1.1 against 1 gives 1.
    constexpr float TOLERANCE = 0.01f;
    if (std::abs(a - b) < TOLERANCE) return 0;
    return a > b ? 1 : -1;
}

PauseButtonsLayout LevelChoice::GetPauseButtonsLayout() const {
    // Both "3-2" and "3-X" give "3".
    const GCNS::WorldData* world = GCNS::FindWorld(currentPauseLevel_.substr(0, currentPauseLevel_.find('-')));
    const auto& paths = GCS::customLevelPaths;
    // Beyond this line a level outside standalone mode has a known world, which the last return
    // relies on when it reads levelCount.
    if (GCS::standaloneLevelMode ? !paths : !world) return HidePreviousAndNextButton;

    if (GCS::speedTrialMode) {
        // Trial speeds have a lowest value but no highest one here, so the next button stays.
        return LayoutFor(CompareSpeedRunValues(GCS::nextSpeedRun, GCS::minSpeedrunSpeed) <= 0, false);
    }
    if (GCS::standaloneLevelMode && paths) {
        // With three files, position 0 hides the previous button and 2 the next one. The size is
        // signed, so an empty list gives -1 and hides both.
        return LayoutFor(currentCustomPauseLevel_ <= 0, currentCustomPauseLevel_ >= std::ssize(*paths) - 1);
    }
    // The only level of a world counts as its first, whatever its name ends in.
    return LayoutFor(currentPauseLevel_.ends_with("-1") || world->levelCount == 1, currentPauseLevel_.ends_with("-X"));
}

bool LevelChoice::CanChange(bool next) const {
    const PauseButtonsLayout layout = GetPauseButtonsLayout();
    return layout != HidePreviousAndNextButton && layout != (next ? HideNextButton : HidePreviousButton);
}

void LevelChoice::Change(bool next) {
    if (GCS::speedTrialMode) {
        GCS::nextSpeedRun += next ? GCS::multiplierIncrement : -GCS::multiplierIncrement;
    } else if (GCS::standaloneLevelMode) {
        currentCustomPauseLevel_ += next ? 1 : -1;
    } else {
        currentPauseLevel_ =
            next ? KRVBase::GetNextLevelName(currentPauseLevel_) : KRVBase::GetPreviousLevelName(currentPauseLevel_);
    }
}

std::string LevelChoice::LevelName() const {
    if (!GCS::standaloneLevelMode) return KRVBase::GetLocalizedLevelName(currentPauseLevel_);
    if (!GCS::customLevelPaths) return {};
    // A position outside the list makes at() throw.
    const std::filesystem::path& path = GCS::customLevelPaths->at(currentCustomPauseLevel_);
    try {
        if (std::optional<std::string> name = KORVAN::GetCustomLevelName(path)) return *name;
    } catch (const FileError&) {
        // Loading the level will tell the player what is wrong with it.
    }
    // Reached when the level gives no name or its file cannot be read.
    return path.filename().string();
}

std::string LevelChoice::Title() const {
    if (!GCS::speedTrialMode) return LevelName();
    const std::string multiplier = fmt::format("{:.1f}", GCS::nextSpeedRun);
    return fmt::format("{} ({})", LevelName(), JXString::Get("levelSelect.multiplier", {{"[multiplier]", multiplier}}));
}

void LevelChoice::Load() const {
    if (GCS::standaloneLevelMode) {
        // A custom level is passed on by its position in the list, any other by its scene name.
        GCS::customLevelIndex = currentCustomPauseLevel_;
    } else {
        GCS::sceneToLoad = currentPauseLevel_;
    }
    scrController::StartLoadingScene(WipeDirection::StartsFromRight);
}

}  // namespace twofold
