/*
 * Carries a run from scene wake-up through countdown or checkpoint run-up into player control, and
 * handles pausing and menu jumps on the side. OnWake builds the state machine, the key handler and
 * the hit texts, and OnStart then begins the run or, in the editor, switches the component off. In
 * player control, presses collect in keyBufferCount and are spent one per frame by Hit, which
 * hands the pivot role to the planet that SwitchChosen returns. The GCS values and the static
 * members outlive the controller and carry choices from one scene to the next.
 */
#include "gameplay/control/scrController.h"

#include "audio/calibration/Calibration.h"
#include "audio/calibration/Notification.h"
#include "audio/scrConductor.h"
#include "effects/ffxPlusBase.h"
#include "effects/filters/ScreenFilters.h"
#include "effects/scenery/scrBackgroundBars.h"
#include "effects/screen/scrFlash.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/UpdateOrder.h"
#include "foundation/input/scrDpadInputChecker.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/ControllerKeys.h"
#include "gameplay/control/HitTextPool.h"
#include "gameplay/control/Presses.h"
#include "gameplay/control/scrFailBar.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/scrMissIndicator.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/custom/CustomLevel.h"
#include "levels/scrLevelMaker.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Stage.h"
#include "platform/scene/StateMachine.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr int TAP_VIBRATION_MS = 50;
constexpr int FRAMES_BEFORE_STANDALONE_PAUSE = 4;
constexpr float DEFAULT_DIFFICULTY_DEGREES = 60;

// Works through static members only, so it needs no live controller.
class VolumeService final : public PlayService {
    void SetVolume(int tenths) override {
        scrController::volume = tenths;
        scrController::ApplyVolume();
    }
};

// Its height is the resting camera's, and it is a hair wider than the screen so that no edge shows.
void CoverScreen(SceneObject& picture) {
    const SpriteRenderer* renderer = picture.Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    const Vec2 screen = Screen::size();
    // At 1920 by 1080 the target is about 17.79 by 10 units; dividing by the sprite's own size
    // turns that into a scale.
    picture.SetLocalScale(Vec2(10 * screen.x / screen.y * 1.0005f, 10) / renderer->sprite().size());
}

bool IsWorldWithinReach(std::string_view world) {
    constexpr int STAGE_FOR_LATER_WORLDS = 3;
    constexpr int STAGE_FOR_EXTRA_WORLDS = 5;
    constexpr int FIRST_LATER_WORLD_INDEX = 5;
    const int stage = Persistence::GetOverallProgressStage();
    // Extra worlds are decided by stage alone, before any index is looked up. Of the others,
    // indices 0 to 4 are open from the start and the rest need stage 3.
    if (JXUtils::IsXtra(world)) return stage >= STAGE_FOR_EXTRA_WORLDS;
    return GCNS::worldIndex(world) < FIRST_LATER_WORLD_INDEX || stage >= STAGE_FOR_LATER_WORLDS;
}

// The lo-fi build on a desktop has no pause menu: Escape quits it.
bool HasPauseMenu() {
    return !GCS::lofiVersion || scrMisc::IsMobile();
}

}  // namespace

scrController::scrController() {
    // Registered at construction, so the static helpers that go through `instance` already work
    // during OnWake.
    instance = this;
    Singletons::play.Fill(*this);
}

// Defined here because ControllerKeys and HitTextPool are only forward-declared in the header, and
// unique_ptr needs the complete types to delete them.
scrController::~scrController() = default;

std::unique_ptr<PlayService> scrController::MakeService() {
    return std::make_unique<VolumeService>();
}

// OnLateUpdate calls this again every frame, so a listener volume set elsewhere is soon
// overwritten; change `volume` instead.
void scrController::ApplyVolume() {
    const float level = static_cast<float>(volume) * 0.1f;
    // Squaring makes the low steps finer: volume 10 gives 0.5, volume 5 gives 0.125 and volume 0
    // is silent.
    Mixer::Get().SetListenerVolume(0.5f * level * level);
}

bool scrController::audioPaused() {
    return Mixer::Get().listenerPaused();
}

void scrController::setAudioPaused(bool value) {
    Mixer::Get().SetListenerPaused(value);
}

float scrController::percentComplete() {
    if (!Singletons::lm || lm().listFloors.empty()) return 0;
    // The current floor counts as done: currentSeqID 4 of 10 floors gives 0.5, and the last floor
    // gives 1.
    return static_cast<float>(instance->currentSeqID + 1) / static_cast<float>(lm().listFloors.size());
}

scrFloor* scrController::currFloor() const {
    return chosenplanet ? chosenplanet->currfloor.get() : nullptr;
}

bool scrController::isEditing() {
    return isLevelEditor() && !GCS::standaloneLevelMode;
}

bool scrController::isOnLastFloor() const {
    // Having no floor counts as being on the last one, so a false result guarantees that both
    // currFloor() and its nextfloor can be followed.
    return !currFloor() || !currFloor()->nextfloor;
}

scrController::States scrController::currentState() const {
    // Reads as Start before DefineStates has made the machine and while the machine holds no
    // state. ChangeState has no such fallback and needs the machine.
    return machine_ ? machine_->state().value_or(States::Start) : States::Start;
}

void scrController::ChangeState(States state) {
    machine_->ChangeState(state);
}

void scrController::OnWake() {
    Startup();
    if (gameworld) MakeNewFilterDictionary();
    if (!gameworld || GCS::standaloneLevelMode) FlushUnusedMemory();
    dpadInputChecker_ = object().Add<scrDpadInputChecker>();
    mistakesManager = object().Add<scrMistakesManager>();
    redPlanet = Handle<SceneObject>(Stage::Get().Find("PlanetRed"))->Require<scrPlanet>();
    bluePlanet = redPlanet->other;

    ChooseCheckpoint();
    // Must be set before ShowBackground, NameLevel and CountValidKeysPressed, which all search
    // this name.
    levelName = sceneName();
    // The request is used up here, so a later scene load does not run the benchmark again.
    benchmarkMode = std::exchange(GCS::turnOnBenchmarkMode, false);
    JXC::setAutoPlay(false);
    if (isMobileMenu()) GCNS::sceneLevelSelect = GCNS::sceneLevelSelectMobile;
    DefineStates();
    if (gameworld) ShowBackground();
    NameLevel();

    if (scrMisc::IsMobile()) {
        uicontroller().pauseButton->object().SetActive(true);
        uicontroller().pauseButton->clicked.Connect(*this, [this] { TogglePauseGame(); });
    }
    if (canvasTemplate && HasPauseMenu()) canvasTemplate.Instantiate();
    SaveDataSetup();
    // OnUpdate uses the keys without a null check, so they have to exist before the first update.
    keys_ = std::make_unique<ControllerKeys>(*this);
    Awake_Rewind();

    if (gameworld) {
        uicontroller().PrepareWipeFromBlack();
        hitTextContainer = SceneObject::Create("HitTexts");
        // Made for playable levels only; ShowHitText checks for the pool and does nothing in menu
        // worlds.
        hitTexts_ = std::make_unique<HitTextPool>(hitTextTemplate, *hitTextContainer);
    }
    if (benchmarkMode && benchmarkTemplate) benchmarkTemplate.Instantiate(&object());
    if (!gameworld && IsAprilFools()) ScreenFilters::Flip(camy->object(), true, true);
}

void scrController::MakeNewFilterDictionary() {
    // Every filter gets an entry, possibly a null one, which is why SetFilter tests both the entry
    // and its handle.
    for (const Filter filter : EnumValues<Filter>()) filterToComp[filter] = ScreenFilters::Find(camy->object(), filter);
}

void scrController::SetFilter(Filter filter, bool on) {
    const auto found = filterToComp.find(filter);
    if (found != filterToComp.end() && found->second) found->second->SetEnabled(on);
}

// A checkpoint outlives only restarts of the scene in which it was reached.
void scrController::ChooseCheckpoint() const {
    const std::string scene = sceneName();
    // Swapping reads the old scene name and records the new one in a single step. An empty old
    // name means no scene came before, and the checkpoint is then kept.
    const std::string previous = std::exchange(GCS::previousScene, scene);
    if (isEngineEditor() && JXC::customCheckpoint()) {
        JXC::setCustomCheckpoint(false);
        GCS::checkpointNum = JXC::customCheckpointPos();
    }
    // Runs after the custom checkpoint is applied, so that one is also reset to 0 on arrival from
    // another scene, in a menu world or in a speed trial.
    if ((!previous.empty() && previous != scene) || !gameworld || GCS::speedTrialMode) GCS::checkpointNum = 0;
}

void scrController::DefineStates() {
    // Start and Fail get no handlers here, so no update in this table moves the run on from them;
    // other code has to call ChangeState.
    machine_ = object().Add<StateMachine<States>>(UpdateOrder::CONTROLLER_STATE);
    machine_->Define(States::Countdown, {.update = [this] { Countdown_Update(); }});
    // The song position on entry is the zero point of the fade in Checkpoint_Update.
    machine_->Define(States::Checkpoint, {.enter = [this] { startTime_ = conductor().songposition_minusi(); },
                                          .update = [this] { Checkpoint_Update(); },
                                          .exit = [this] { Checkpoint_Exit(); }});
    machine_->Define(States::PlayerControl, {.enter = [this] { SetFilter(Filter::Grayscale, false); },
                                             .update = [this] { PlayerControl_Update(); }});
    machine_->Define(States::Fail2, {.update = [this] { Fail2_Update(); }});
    machine_->Define(States::Won, {.enter = [this] { Won_Enter(); }, .update = [this] { Won_Update(); }});
}

void scrController::ShowBackground() {
    if (!background) background = Stage::Get().Find("BG");
    if (!background) background = Stage::Get().Find("Tutorial BG");
    // Only levels with "-X" in their name have their background switched on here; for the others
    // it is merely looked up.
    if (levelName.find("-X") == std::string::npos) return;

    if (Persistence::GetVisualQuality() == VisualQuality::High) {
        if (background) background->SetActive(true);
    } else if (lofiBackground) {
        CoverScreen(*lofiBackground);
        lofiBackground->SetActive(true);
    }
}

void scrController::NameLevel() {
    // The part before the first hyphen is the world key: "3-X" gives "3". Without a hyphen the
    // caption and the world key keep their earlier values.
    const size_t hyphen = levelName.find('-');
    if (gameworld) currentWorld = NO_WORLD;
    if (hyphen == std::string::npos) return;
    uicontroller().canvas->SetEnabled(true);
    caption = GetLocalizedLevelName(levelName);
    currentWorldString = levelName.substr(0, hyphen);
    const GCNS::WorldData* world = GCNS::FindWorld(currentWorldString);
    // A key that matches no world yields NO_WORLD, which turns record keeping off through
    // keepsRecords.
    currentWorld = world ? world->index : NO_WORLD;
}

void scrController::SaveDataSetup() {
    if (!isLevelEditor()) {
        if (!gameworld) {
            GCS::maxLevel = Preferences::GetInt("maxlevel", 0);
        } else if (GCNS::FindWorld(currentWorldString)) {
            // Remembered so that OnStart of the next menu world can put the player back at this
            // world's portal.
            GCS::worldEntrance = currentWorldString;
        }
        GCS::maxCalibrationRank = Preferences::GetInt("maxcalibrationrank", 0);
        if (GCS::d_kong && Singletons::webPortal) {
            Singletons::webPortal->Submit("Highest Level", GCS::maxLevel - 1);
            Singletons::webPortal->Submit("Calibration Rank", GCS::maxCalibrationRank);
        }
    }
    if (GCS::d_customhitmargins) {
        // In degrees. A solo level imposes its own margin; elsewhere the player's stored
        // difficulty applies, or 60 if none is stored.
        GCS::HITMARGIN_COUNTED =
            issololevel ? solomargin : Preferences::GetFloat("difficulty", DEFAULT_DIFFICULTY_DEGREES);
    }
    setupComplete = true;
}

void scrController::OnStart() {
    if (GCS::d_recording) {
        JXC::setAutoPlay(true);
        JXC::setNoHud(true);
    }
    responsive = true;
    // The editor drives play itself, and switches the controller on by unpausing it.
    if (isEditing()) return SetEnabled(false);

    if (gameworld) {
        BeginLevel();
    } else if (!GCS::webVersion && !GCS::worldEntrance.empty() && !CLSMode()) {
        // An instant jump, since the player should appear at the portal rather than travel to it.
        Singletons::phoneMenu ? Singletons::phoneMenu->ReturnToPortal(GCS::worldEntrance)
                              : JumpToWorldPortal(GCS::worldEntrance, true);
    }
    if (!GCS::standaloneLevelMode && Singletons::chatPresence) Singletons::chatPresence->UpdatePresence();

    if (!gameworld) {
        // Menu worlds start within this call, while a playable level starts in a task from floor
        // 0. A standalone level is started by neither branch.
        Start_Rewind(KeepCheckpoint);
    } else if (!GCS::standaloneLevelMode) {
        StartTask(WaitForStartCo(0));
    }
    CheckForAudioOutputChange();
}

void scrController::BeginLevel() {
    GCS::currentSpeedRun = GCS::nextSpeedRun;
    // A custom level brings its own pitch and keeps its own records.
    if (isLevelEditor()) return;

    AudioSource& song = *conductor().song;
    // Multiplies the pitch the song already has: a pitch of 1 at speed run 1.5 outside practice
    // becomes 1.5.
    song.SetPitch(song.pitch() * GCS::currentSpeedRun * (GCS::practiceMode ? GCNS::practiceSpeedMultiplier : 1));
    if (!keepsRecords()) return;
    // Read before the run can save anything, so that IsPercentCompleteBest compares with the
    // record as it stood at the start.
    oldPercentComplete = Persistence::GetPercentCompletion(currentWorld);
    if (isbosslevel) {
        Persistence::IncrementWorldAttempts(currentWorld);
        Persistence::IncrementWorldAttemptsWithoutNewBest(currentWorld);
    }
}

void scrController::OnUpdate() {
    if (GCS::d_drumcontroller && boothModeDebounceCounter > 0) boothModeDebounceCounter -= Time::delta();
    FollowMovingPlatform();
    // The key that closed the pause menu must not open it again.
    if (Time::frame() != frameResumed_) keys_->Update();
}

void scrController::FollowMovingPlatform() {
    moving = false;
    const scrFloor* floor = currFloor();
    if (gameworld || isLevelEditor() || !floor || floor->object().tag != "MovingFloor") return;
    moving = floor->object().Require<MovingFloor>().IsMoving();
    // While the platform moves, Hit and JumpToWorldPortal do nothing, because both test
    // `responsive`. It is set again on the first frame the platform rests.
    responsive = !moving;
    if (moving) chosenplanet->transform().SetPosition(floor->transform().position());
}

void scrController::OnApplicationPause(bool inBackground) {
    if (!gameworld || isLevelEditor()) return;
    // Coming back does not unpause; the player does that. Only the audio output is checked, as it
    // may have changed in the meantime.
    if (!inBackground) {
        CheckForAudioOutputChange();
    } else if (!paused) {
        TogglePauseGame();
    }
}

void scrController::Countdown_Update() {
    // Menu worlds and levels with forceNoCountdown pass on the first update; the others wait until
    // beatNumber reaches countdownTicks.
    if (!gameworld || forceNoCountdown || conductor().beatNumber >= conductor().countdownTicks) {
        ChangeState(States::PlayerControl);
    }
}

// The song fades in while the planets wind up to the checkpoint by themselves.
void scrController::Checkpoint_Update() {
    const double position = conductor().songposition_minusi();
    const double takeOver = lm().listFloors.at(GCS::checkpointNum)->entryTime;
    // With a start at 10 s and a takeover at 14 s, position 12 gives half of startVolume.
    conductor().song->SetVolume(startVolume * InverseLerp(static_cast<float>(startTime_), static_cast<float>(takeOver),
                                                          static_cast<float>(position)));
    if (conductor().hasSongStarted && chosenplanet->AutoShouldHitNow()) Hit();
    // The state is asked again after the hit, so a run that has already left Checkpoint is not
    // pushed into PlayerControl.
    if (CheckStateIs(States::Checkpoint) && takeOver <= position) ChangeState(States::PlayerControl);
}

void scrController::Checkpoint_Exit() {
    SetFilter(Filter::Grayscale, false);
    // Restores the full volume however far the fade had come.
    conductor().song->SetVolume(startVolume);
}

void scrController::PlayerControl_Update() {
    if (paused) return;
    // Automatic hits bypass the buffer, which stays shut to the player in these modes because
    // AcceptsPresses returns false.
    if ((JXC::autoPlay() || benchmarkMode) && gameworld && chosenplanet->AutoShouldHitNow()) Hit();

    // Added to what is already waiting: three counted presses in one frame are spent over three
    // frames, one hit each.
    if (ValidInputWasTriggered()) keyBufferCount += CountValidKeysPressed();
    if (!AcceptsPresses()) {
        // Presses that nobody wanted must not burst out later.
        keyBufferCount = 0;
    } else if (keyBufferCount > 0) {
        --keyBufferCount;
        Hit();
    }

    if (!gameworld || isOnLastFloor()) return;
    // The player may be one beat late at the current speed: with a crotchet of 0.5 s and speed 2,
    // the run fails 0.25 s after the next floor's entry time.
    const double lastChance = currFloor()->nextfloor->entryTime + conductor().crotchet / speed;
    if (conductor().songposition_minusi() > lastChance) FailAction(false);
}

bool scrController::AcceptsPresses() const {
    if (GCS::d_stationary || GCS::d_freeroam || benchmarkMode) return false;
    if (gameworld) return !JXC::autoPlay() && !isOnLastFloor();
    // A menu world takes taps freely unless the phone menu exists and is off its road.
    return !Singletons::phoneMenu || Singletons::phoneMenu->IsOnRoad();
}

bool scrController::ValidInputWasTriggered() const {
    // The press that closed the pause menu is no tap.
    if (paused || Time::frame() == frameResumed_ || Presses::SpecialKeyWentDown()) return false;
    return Presses::Any(gameworld, dpadInputChecker_->anyDirDown);
}

int scrController::CountValidKeysPressed() const {
    const int presses = Presses::Count(dpadInputChecker_->anyDirDown);
    const bool playedWithSeveralFingers = levelName.find("XO") != std::string::npos;
    // Three keys struck together count as three taps in a level with "XO" in its name and as one
    // elsewhere.
    return playedWithSeveralFingers ? presses : std::min(presses, 1);
}

void scrController::Hit() {
    if (!responsive || (isLevelEditor() && paused)) return;
    scrMisc::Vibrate(TAP_VIBRATION_MS);
    // Kept so that the end of this method can tell a successful step, which changes the pivot,
    // from a miss, which does not.
    const scrPlanet* const judged = chosenplanet.get();
    chosenplanet = chosenplanet->SwitchChosen();
    // A new pivot has not had its turn this frame.
    chosenplanet->UpdateOrbit();
    if (playerIsOnIntroScene()) return;

    if (camy->followMode) {
        // Restarts the camera's move from where it is now, even if the previous move had not
        // finished. The target takes x and y from the new pivot and keeps the camera's own depth.
        camy->frompos = camy->transform().localPosition();
        camy->topos = Vec3(Vec2(chosenplanet->transform().position()), camy->transform().position().z);
        camy->timer = 0;
    }
    if (camy->isPulsingOnHit && Persistence::GetVisualEffects() != VisualEffects::Minimum) camy->Pulse();
    if (Singletons::editorRole) Singletons::editorRole->MascotBlink();

    // A mid-spin floor is left by one more press, which the player does not make. Were it queued after a miss too,
    // that one miss would repeat every frame.
    if (chosenplanet != judged && currFloor() && currFloor()->midSpin) ++keyBufferCount;
}

void scrController::OnDamage() {
    if (!GCS::lofiVersion) scrFlash::OnDamage();
    if (failbar) failbar->Damage();
    if (bgbars) bgbars->Flash(scrBackgroundBars::BarStatus::miss);
    // The marks are collected so that ClearMisses can fade them out together later.
    if (gameworld) missesOnCurrFloor.emplace_back(chosenplanet->MarkMiss());
}

void scrController::ClearMisses() {
    for (const Handle<scrMissIndicator>& mark : missesOnCurrFloor) {
        // A mark may already have been destroyed, so its handle is tested before use.
        if (mark) mark->FadeOut();
    }
    missesOnCurrFloor.clear();
}

void scrController::ShowHitText(HitMargin margin, Vec3 position, float angle) {
    if (hitTexts_) hitTexts_->Show(margin, position, angle);
}

void scrController::StartEffects(const EffectList& effects) {
    // A level can tie thousands of moves of its whole track to one tap.
    constexpr size_t MOST_WORK_PER_TAP = 500'000;
    size_t work = 0;
    for (const Handle<ffxPlusBase>& effect : effects) {
        // Tested before each effect, so one that starts below the limit runs in full: after
        // workloads of 400,000 and 200,000 the third effect is dropped.
        if (work >= MOST_WORK_PER_TAP)
            return Log::Warning("Too many effects answer this tap; the rest are passed over");
        if (!effect) continue;
        Guard(effect->name(), [&] {
            work += effect->workload();
            effect->StartEffect();
        });
    }
}

bool scrController::TogglePauseGame() {
    // A standalone level refuses to pause during its first four frames and while it loads; the
    // caller gets the unchanged state back.
    if (GCS::standaloneLevelMode && Singletons::customLevel &&
        (Time::frame() - frameStart_ < FRAMES_BEFORE_STANDALONE_PAUSE || customLevel().isLoading)) {
        return paused;
    }
    if (!isLevelEditor() && uicontroller().transitionPanel->object().active()) return paused;
    if (GCS::d_boothDisablePossibleMessUpButtons || GCS::webVersion) QuitToMainMenu();

    SetPaused(!paused);
    // Disabling the controller stops its own updates and thus its keys, so while paused the call
    // that resumes play has to come from elsewhere.
    SetEnabled(!paused);
    // OnUpdate and ValidInputWasTriggered compare this with the current frame, so the press that
    // resumed play is neither a command nor a tap.
    if (!paused) frameResumed_ = Time::frame();
    // The editor gets the pause itself but neither the pause menu nor the audio check.
    if (isEditing()) return paused;

    if (!paused) CheckForAudioOutputChange();
    if (Singletons::pauseMenu) paused ? Singletons::pauseMenu->ShowPauseMenu(false) : Singletons::pauseMenu->Hide();
    return paused;
}

void scrController::SetPaused(bool value) {
    // The flag, the listener and the time scale have to change together, otherwise song and
    // planets would drift apart.
    paused = value;
    setAudioPaused(value);
    Time::SetScale(value ? 0 : 1);
}

void scrController::CheckForAudioOutputChange() {
    if (!Calibration::HasAudioOutputChanged()) return;
    Calibration::UpdateCurrentAudioOutput();
    Notification::instance().Show();
}

void scrController::JumpToWorldPortal(std::string_view world, bool instant) {
    constexpr float LOOK_AHEAD = 3;
    constexpr int SECOND_ROW_BELOW_Y = -4;
    // An empty key skips the progress test, so the way back to the origin is always open once the
    // controller is responsive.
    if (!responsive || (!world.empty() && !IsWorldWithinReach(world))) return;

    camy->SetXOffset(0);
    camy->SetYOffset(world.empty() || JXUtils::IsXtra(world) ? 0 : LOOK_AHEAD);
    Transform& pivot = chosenplanet->transform();
    menuPhase = world.empty() ? 0 : 1;
    if (world.empty()) {
        pivot.SetPosition(Vec2(0));
        camy->positionState = scrCamera::moveToOrigin;
        return;
    }

    const IVec2 portal = GCNS::worldData(world).jumpPortalPosition;
    pivot.SetPosition(Vec2(portal));
    instant ? camy->ViewObjectInstant(pivot, true) : camy->Refocus(pivot);
    camy->isMoveTweening = true;
    // Row comes before kind: a portal at y -5 selects moveToDLC even for an extra world, while y
    // -4 does not.
    if (portal.y < SECOND_ROW_BELOW_Y) {
        camy->positionState = scrCamera::moveToDLC;
    } else {
        camy->positionState = JXUtils::IsXtra(world) ? scrCamera::xtraIsland : scrCamera::moveToLevels;
    }
}

bool scrController::IsPauseMenuShown() const {
    return Singletons::pauseMenu && Singletons::pauseMenu->IsShown();
}

void scrController::OpenSettingsPage() {
    if (!Singletons::pauseMenu) return;
    // Pauses directly instead of through TogglePauseGame, whose refusals would otherwise keep the
    // settings from opening. If the game is already paused, only the page is shown.
    if (!paused) {
        SetPaused(true);
        SetEnabled(false);
    }
    Singletons::pauseMenu->ShowPauseMenu(true);
}

void scrController::ShowInCaption(std::string_view text) {
    uicontroller().txtLevelName->text = text;
}

}  // namespace twofold
