// Where each destination code leads, and the roads out of the scene.
#include "audio/AudioManager.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "gameplay/hud/scrUIController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/device/Application.h"

namespace twofold {
namespace {

constexpr float FIRST_TRIAL_MULTIPLIER = 1.1f;

// The name must be stored first, since StartLoadingScene reads it at once in the lofi version.
void Load(std::string_view scene, WipeDirection direction = WipeDirection::StartsFromRight) {
    GCS::sceneToLoad = scene;
    scrController::StartLoadingScene(direction);
}

void LoadAtOnce(std::string_view scene) {
    printe("killing all tweens");
    KRVBase::GoToScene(scene);
}

// A trial begins at 1.1, anything else at 1. The exception still counts as a speed trial; only its
// multiplier stays at 1.
void LoadLevel(std::string_view level, bool speedTrial) {
    // That level is a speed trial at its own pace.
    const bool raised = speedTrial && level != "XO-X";
    GCS::speedTrialMode = speedTrial;
    GCS::nextSpeedRun = raised ? FIRST_TRIAL_MULTIPLIER : 1;
    GCS::standaloneLevelMode = false;
    Load(level);
}

// World "3" gives "3-X" once it has recorded attempts or if it has a single level, and "3-1"
// otherwise. In booth mode the answer is always the first level.
std::string EntranceOfWorld(const std::string& world) {
    const GCNS::WorldData& data = GCNS::worldData(world);
    const bool bossReached = Persistence::GetWorldAttempts(data.index) > 0 || data.levelCount == 1;
    return world + (bossReached && !GCS::d_booth ? "-X" : "-1");
}

// Custom levels are played in the editor scene, and standaloneLevelMode is what tells such play
// from editing. The checkpoint is cleared because it belongs to the level played before.
void PlayStandalone(std::vector<std::filesystem::path> paths) {
    GCS::customLevelPaths = std::move(paths);
    GCS::standaloneLevelMode = true;
    GCS::checkpointNum = 0;
    Load(GCNS::sceneEditor);
}

}  // namespace

// The arguments are stored first, because PortalTravelAction reads them from the field.
void scrController::TravelTo(int code, std::string arguments) {
    portalArguments = std::move(arguments);
    PortalTravelAction(code);
}

// StoredDestination keeps the code that OnLandOnPortal left behind; any other code replaces it.
// LeaveAfterWin may call this again with HigherSpeed, which ends in a reload and so goes no
// deeper.
void scrController::PortalTravelAction(int code) {
    if (code != StoredDestination) portalDestination = code;
    travelling_ = true;

    switch (portalDestination) {
        case EndOfLevel: return LeaveAfterWin();
        case GoToWorldBossIfReached: return LoadLevel(EntranceOfWorld(portalArguments), false);
        case GoToLevelSpeedTrial: return LoadLevel(portalArguments, true);
        case GoToLevel: return LoadLevel(portalArguments == "?" ? "secret-X" : portalArguments, false);
        case HigherSpeed: return ReloadAtSpeed(GCS::multiplierIncrement, WipeDirection::StartsFromRight);
        case LowerSpeed: return ReloadAtSpeed(-GCS::multiplierIncrement, WipeDirection::StartsFromLeft);
        case NextLevel: return Load(GetNextLevelName());
        case PreviousLevel: return Load(GetPreviousLevelName(), WipeDirection::StartsFromLeft);
        case LastLevelPlayed: return Load(Persistence::GetSavedCurrentLevel());
        case CalibrationScene: return Load(GCNS::sceneCalibration);
        case CustomLevelsScene:
            GCS::speedTrialMode = false;
            // Both speeds go back to 1, or the multiplier of a trial would follow the player into
            // custom levels.
            GCS::currentSpeedRun = GCS::nextSpeedRun = 1;
            return Load(GCNS::sceneCustomLevelSelect);
        case EditorScene:
            // Standalone play keeps its speed trial through this reload.
            if (!GCS::standaloneLevelMode) GCS::speedTrialMode = false;
            return Load(GCNS::sceneEditor);
        case StorePage:
            if (!gc().addresses.storePage.empty()) Application::OpenAddress(gc().addresses.storePage);
            return Load(GCNS::sceneLevelSelect);
        // An unknown code goes to the scene already named, or reloads the current level if there
        // is none.
        default: return Load(GCS::sceneToLoad.empty() ? levelName : GCS::sceneToLoad);
    }
}

// The order of the checks matters: standalone play comes first, then other custom levels, and the
// rules for built-in worlds apply only to what is left.
void scrController::LeaveAfterWin() {
    // Whatever comes next starts from its first floor, even when it is played in this same scene.
    GCS::checkpointNum = 0;

    if (GCS::standaloneLevelMode) {
        if (GCS::speedTrialMode) return PortalTravelAction(HigherSpeed);
        const auto& paths = GCS::customLevelPaths;
        // With two paths, index 0 moves on to 1, and a win at index 1 leads to the menu. A missing
        // list is treated like a finished one.
        if (!paths || GCS::customLevelIndex >= std::ssize(*paths) - 1) return QuitToMainMenu();
        ++GCS::customLevelIndex;
        return Load(GCNS::sceneEditor);
    }
    if (isCustomLevel()) return QuitToMainMenu();

    if (issololevel || GCS::speedTrialMode) {
        // The first win of a trial returns to the menu; later ones go straight on to the next
        // higher speed.
        return endLevelType == EndLevelType::FirstWinSpeedTrial ? QuitToMainMenu() : PortalTravelAction(HigherSpeed);
    }
    if (!isbosslevel) return Load(GetNextLevelName());
    // The exchange tests practice mode and ends it in one step, so the level reloads as a normal
    // run.
    if (std::exchange(GCS::practiceMode, false)) return LoadAtOnce(levelName);

    // The menu then opens at its start, where it shows what that win unlocked.
    if (currentWorldString == "6" && endLevelType == EndLevelType::FirstWin) GCS::worldEntrance.clear();
    QuitToMainMenu();
}

void scrController::ReloadAtSpeed(float step, WipeDirection direction) {
    GCS::nextSpeedRun = GCS::currentSpeedRun + step;
    Load(levelName, direction);
}

// Going to another scene clears the fail count. Restart starts its wipe directly for that reason:
// the count must survive a retry.
void scrController::StartLoadingScene(WipeDirection direction) {
    GCS::lofiVersion ? LoadAtOnce(GCS::sceneToLoad) : uicontroller().WipeToBlack(direction, {});
    deaths = 0;
}

void scrController::QuitToMainMenu() {
    audioManager().StopLoadingMP3File();
    deaths = 0;
    if (GCS::webVersion) return GoToScene(GCNS::sceneIntro);

    uicontroller().WipeToBlack(WipeDirection::StartsFromRight, {});
    // isCustomLevel() is asked before standaloneLevelMode is cleared below, so the choice of menu
    // still reflects the level being left.
    GCS::sceneToLoad = isCustomLevel() ? GCNS::sceneCustomLevelSelect : GCNS::sceneLevelSelect;
    GCS::standaloneLevelMode = false;
}

// Leaves the global checkpoint number untouched, so the retry resumes from the last checkpoint.
void scrController::Restart() {
    GCS::sceneToLoad = levelName;
    uicontroller().WipeToBlack(WipeDirection::StartsFromRight, {});
}

// A list of one path makes the level its own last part, so a win leads back to the menu and its
// result can be saved.
void scrController::LoadCustomLevel(const std::filesystem::path& path) {
    PlayStandalone({path});
}

void scrController::LoadCustomWorld(const std::filesystem::path& path) {
    PlayStandalone(CustomLevel::GetWorldPaths(path, false, true));
}

// In a speed trial, next and previous mean a higher or lower speed of the same level.
void scrController::GoToNextLevel() {
    PortalTravelAction(GCS::speedTrialMode ? HigherSpeed : NextLevel);
}

void scrController::GoToPrevLevel() {
    PortalTravelAction(GCS::speedTrialMode ? LowerSpeed : PreviousLevel);
}

}  // namespace twofold
