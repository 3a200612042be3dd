// Starting a custom level from any floor, and bringing the scene back to rest.
#include "audio/AudioManager.h"
#include "audio/scrConductor.h"
#include "effects/filters/ScreenBloom.h"
#include "effects/scrVfxPlus.h"
#include "effects/screen/FlashOverlay.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/floors/scrLetterPress.h"
#include "gameplay/hud/scrCountdown.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/scrMissIndicator.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/custom/CustomLevel.h"
#include "platform/input/Input.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenEffect.h"
#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

// The planets get their positions after their own Rewind, so red at the local origin and blue one
// unit along x is what stands, whatever Rewind left there. Red is only a provisional choice here:
// TakeOverFrom picks again once the starting floor is known.
void RewindPlanets(scrController& controller) {
    controller.chosenplanet = controller.redPlanet;
    controller.redPlanet->Rewind();
    controller.bluePlanet->Rewind();
    controller.redPlanet->transform().SetLocalPosition(Vec3(0));
    controller.bluePlanet->transform().SetLocalPosition(Vec3(1, 0, 0));
}

// Gives the controller the state it would have on reaching this floor in play. The planets take
// turns, so the parity of seqID tells which is chosen: floor 0 gives red, floor 1 blue, floor 4
// red again. Must run after RewindScene, which would set the choice back to red.
void TakeOverFrom(const scrFloor& floor, scrController& controller) {
    controller.isCW = !floor.isCCW;
    controller.speed = floor.speed;
    controller.rotationEase = floor.planetEase;
    controller.rotationEaseParts = floor.planetEaseParts;
    controller.keyBufferCount = 0;
    controller.chosenplanet = floor.seqID % 2 == 1 ? controller.bluePlanet : controller.redPlanet;
}

void ClearTracesOfRun(scrController& controller) {
    for (scrController::EffectList* list :
         {&controller.perfectEffects, &controller.hitEffects, &controller.barelyEffects, &controller.missEffects,
          &controller.lossEffects}) {
        list->clear();
    }
    for (scrMissIndicator* mark : Stage::Get().FindAll<scrMissIndicator>()) mark->Die();
    controller.missesOnCurrFloor.clear();
    // The exchange empties the member before the first letter is destroyed, so the controller
    // never holds handles to letters that are going away. Handles that no longer point to a letter
    // are skipped.
    for (const Handle<scrLetterPress>& letter : std::exchange(controller.typingLetters, {})) {
        if (letter) letter->object().Destroy();
    }
}

void StopEffects(scrVfxPlus& scheduler) {
    Tweens::KillAll();
    FlashOverlay::Clear();
    scheduler.ClearEffects();
    scheduler.camAngle = 0;
    scheduler.controllingCam = false;
}

}  // namespace

bool CustomLevel::Play(int seqID) {
    // A path of one floor leaves the planets nowhere to go. This returns before anything is
    // touched, so a refused start counts no checkpoint and leaves the scene as it is.
    if (floors().size() == 1) return false;
    if (seqID != 0) ++checkpointsUsed;

    scrController& play = controller();
    play.caption = levelData.fullCaptionTagged();
    play.stickToFloor = levelData.stickToFloors();
    RewindScene();
    TakeOverFrom(*floors().at(seqID), play);
    SetupConductorWithLevelData();
    // Both flags get the same value, true only when autoplay starts from the very first floor. A
    // start from any later floor sets both to false, even under autoplay.
    conductor().fastTakeoff = play.forceNoCountdown = seqID == 0 && JXC::autoPlay();
    uicontroller().txtCongrats->object().SetActive(false);
    uicontroller().txtPercent->object().SetActive(false);

    // Ends tasks left from an earlier start, so that a waiting one cannot begin a second run
    // beside this one. It has to come before StartTask, or it would stop the new task too.
    StopAllTasks();
    if (GCS::standaloneLevelMode) {
        StartTask(play.WaitForStartCo(seqID));
    } else {
        conductor().Start();
        play.Start_Rewind(seqID);
        FinishCustomLevelLoading(seqID, *play.bluePlanet, *play.redPlanet);
    }
    return true;
}

void CustomLevel::RewindScene() const {
    scrCamera& camera = *controller().camy;
    RewindPlanets(controller());
    conductor().ResetBeatListeners();
    audioManager().StopAllSounds();
    camera.Rewind();
    camParent->SetPosition(Vec3(0));
    conductor().Rewind();
    controller().Awake_Rewind();
    camera.zoomSize = 1;
    // Holding Shift while starting keeps the user's own zoom; otherwise it goes back to 1.
    if (!Input::ShiftHeld()) camera.userSizeMultiplier = 1;
    // The setting is in milliseconds and the scheduler takes seconds: 1500 becomes 1.5.
    scrVfxPlus::instance->vidOffset = static_cast<float>(levelData.miscSettings.GetInt("vidOffset")) * 0.001f;
}

// Blue comes before red in the parameters, and both have the same type, so a swapped call would
// still compile. Outside standalone mode the events are applied to the floors before PrepVfx runs.
void CustomLevel::FinishCustomLevelLoading(int seqID, scrPlanet& bluePlanet, scrPlanet& redPlanet) {
    if (!GCS::standaloneLevelMode) ApplyEventsToFloors();
    // The starting floor is included: with seqID 3, floors 0 to 3 glow.
    for (int passed = 0; passed <= seqID; ++passed) floors().at(passed)->ShowGlows(true);
    UpdateVideo();
    if (!GCS::standaloneLevelMode) PrepVfx(seqID == 0);
    redPlanet.LoadPlanetColor();
    bluePlanet.LoadPlanetColor();
    if (GCS::standaloneLevelMode) Persistence::IncrementCustomWorldAttempts(levelData.Hash());

    // Cleared before CalculatePercentAcc, so that the accuracy starts without the hits of the run
    // before.
    controller().mistakesManager->hitMargins.clear();
    controller().currentSeqID = 0;
    controller().mistakesManager->CalculatePercentAcc();
}

// The order matters. Running tweens are killed before the camera is put back, or they could move
// it again afterwards, and the path is rebuilt before the planets are placed, since they take
// their positions from its floors.
void CustomLevel::ResetScene() {
    // Editing rests paused and standalone play does not. The controller would refuse once the level counts as loading.
    if (paused() == GCS::standaloneLevelMode) controller().TogglePauseGame();
    isLoading = true;

    uicontroller().txtCountdown->object().Require<scrCountdown>().CancelGo();
    ClearTracesOfRun(controller());
    StopEffects(*scrVfxPlus::instance);
    ReloadAssets();
    ResetCamera();
    DisableFilters();
    SetStartingBG();
    videoBG->Stop();
    RebuildPath();
    ResetPlanetsPosition();
    UpdateDecorationSprites();
}

void CustomLevel::ResetCamera() const {
    scrCamera& camera = *controller().camy;
    // Taking the world position as the local one keeps the camera where it is seen once its parent
    // moves to the origin below. With the parent at x 2 and the camera at x 5 in the world, local
    // x goes from 3 to 5, and the parent's move brings the world x back to 5.
    camera.transform().SetLocalPosition(camera.transform().position());
    camera.transform().SetAngles(Vec3(0));
    camParent->SetPosition(Vec3(0));
    camera.followMode = true;
    camera.zoomSize = 1;
    camera.shake = Vec3(0);
    camera.Bgcamstatic->SetEnabled(true);
    if (auto* bloom = camera.object().Get<ScreenBloom>()) bloom->SetEnabled(false);
}

void CustomLevel::ResetPlanetsPosition() {
    scrController& play = controller();
    play.redPlanet->transform().SetPosition(floors().front()->transform().position());
    // Blue goes to the second floor, or shares the first when the path has just one: min(1, 1 - 1)
    // is 0. The path must have at least one floor.
    play.bluePlanet->transform().SetPosition(
        floors()[std::min<size_t>(1, floors().size() - 1)]->transform().position());
    play.redPlanet->Destroy();
    play.bluePlanet->Destroy();
    if (play.hitTextContainer) play.hitTextContainer->SetActive(false);
}

void CustomLevel::DisableFilters() {
    for (const auto& [filter, effect] : controller().filterToComp) {
        if (effect) effect->SetEnabled(false);
    }
}

}  // namespace twofold
