// How a run begins: the reset, the wait for the first press, the music, and starts from a checkpoint.
#include <set>

#include "audio/scrConductor.h"
#include "effects/ffxCheckpoint.h"
#include "effects/filters/ffxSetFilterPlus.h"
#include "effects/scrVfxPlus.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/control/scrFailBar.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrCountdown.h"
#include "gameplay/hud/scrDebugHUDMessage.h"
#include "gameplay/hud/scrPressToStart.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/custom/CustomLevel.h"
#include "levels/scrLevelMaker.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float MENU_FADE_SECONDS = 0.3f;
constexpr float EDITOR_CHECKPOINT_FADE_SECONDS = 1;
constexpr float PARTING_BEATS = 50.0f / 60;
constexpr float LONGEST_PARTING_SECONDS = 0.5f;
// Under every other floor of the track; the portal's swirl keeps just above it.
constexpr int PORTAL_FLOOR_ORDER = -1;

// A set, because many effects may use the same filter and one warm-up each is enough.
std::set<Filter> FiltersSwitchedOnByLevel() {
    std::set<Filter> filters;
    for (const ffxSetFilterPlus* effect : Stage::Get().FindAll<ffxSetFilterPlus>()) {
        if (effect->enableFilter) filters.insert(effect->filter);
    }
    return filters;
}

// Leaves the floor's one-shot effects as they would stand long after a landing.
void ReplayLanding(scrFloor& floor) {
    const std::vector<ffxBase*> effects = floor.object().GetAllBelow<ffxBase>();
    const size_t tweensBefore = TweenNode::running().size();
    for (ffxBase* effect : effects) {
        // A checkpoint's effect is not run in the replay; its floor only gets its icon brought up
        // to date.
        if (dynamic_cast<ffxCheckpoint*>(effect)) {
            floor.UpdateIconSprite();
        } else {
            Guard(effect->name(), [&] { effect->doEffect(); });
        }
    }
    // Completing walks every tween, which a long level cannot afford once per floor.
    if (TweenNode::running().size() != tweensBefore) Tweens::CompleteAll();
}

// Floor 0 is the answer when no checkpoint is found, and is itself not looked at. With checkpoints
// on 12 and 30, floor 25 gives 12.
int LastCheckpointAtOrBefore(int floor) {
    const auto& floors = KRVBase::lm().listFloors;
    while (floor > 0 && !floors.at(floor)->object().Get<ffxCheckpoint>()) --floor;
    return floor;
}

}  // namespace

// Puts the controller back to the state before a run. Menus leave halfway with a black screen,
// which OnMusicScheduled fades away; the saved level name, the caption and the portals concern
// levels only.
void scrController::Awake_Rewind() {
    if (failbar) failbar->Rewind();
    if (scrVfxPlus::instance) scrVfxPlus::instance->SetEnabled(true);
    if (gifMaking) GCS::d_freeroam = forceNoCountdown = true;
    if (!chosenplanet) chosenplanet = redPlanet;
    frameStart_ = Time::frame();
    SetPaused(false);
    isCW = true;
    goShown = false;
    ChangeState(States::Start);
    SetFilter(Filter::Grayscale, false);

    if (!gameworld) return uicontroller().SetToBlack();
    // The LastLevelPlayed destination reads this name back.
    if (!isLevelEditor()) Persistence::SetSavedCurrentLevel(levelName);
    ShowInCaption(caption);
    AnimatePortals();
}

void scrController::AnimatePortals() const {
    for (const Handle<scrFloor>& floor : lm().listFloors) {
        if (!floor) return;
        if (!floor->isportal) continue;
        // A child with the template's name means that an earlier rewind has been here, and the
        // pass ends, so the portal does not get a second swirl.
        if (floor->object().FindChild(animatedPortalTemplate.name)) return;
        animatedPortalTemplate.Instantiate(&floor->object());
        floor->SetSortingOrder(PORTAL_FLOOR_ORDER);
    }
}

// Prepares the level, waits for a press unless the level is being edited, then hands over to
// Start_Rewind. The effects go to the scheduler before RebuildUpToCheckpoint, because that call
// moves the scheduler to the checkpoint's time.
Task<> scrController::WaitForStartCo(int seqID) {
    // The mode flag changes as soon as the player asks to leave, while this scene still runs.
    const bool standalone = isPlayingCustomLevel();
    const bool waitsForPress = !isEditing();
    // The checkpoint number is global and may come from a longer level: 40 in a level of 30 floors
    // falls back to 0 here, before it is used as an index.
    if (GCS::checkpointNum >= std::ssize(lm().listFloors)) GCS::checkpointNum = 0;
    if (seqID > 0 || GCS::checkpointNum > 0) startedFromCheckpoint = true;
    uicontroller().canvas->SetEnabled(true);
    ShowInCaption(WithMultiplier(caption));
    // RebuildUpToCheckpoint and FindScrubStart read the entry times, so they have to be there
    // before either runs.
    if (!standalone) lm().CalculateFloorEntryTimes();
    chosenplanet->FirstFloorAngleSetup();

    // Drawing each filter once, behind the black screen, keeps its first real use from stalling play.
    const std::set<Filter> filters = FiltersSwitchedOnByLevel();
    for (const Filter filter : filters) SetFilter(filter, true);
    co_await Frames{2};
    // Switched off before the checkpoint is rebuilt, so that a filter which the rebuild turns on
    // stays on.
    for (const Filter filter : filters) SetFilter(filter, false);

    HandEffectsToScheduler(seqID, standalone);
    if (GCS::checkpointNum != 0) RebuildUpToCheckpoint();
    // The planets start together and part when OnMusicScheduled lets this radius grow to
    // startRadius().
    chosenplanet->cosmeticRadius = 0;
    // A run that began before its song had loaded would stay silent.
    while (standalone && customLevel().songIsLoading()) co_await NextFrame{};
    scrPressToStart& prompt = uicontroller().txtPressToStart->object().Require<scrPressToStart>();
    prompt.ShowText();
    if (standalone) {
        co_await NextFrame{};
        customLevel().isLoading = false;
    }
    while (waitsForPress && !ValidInputWasTriggered()) co_await NextFrame{};

    prompt.HideText();
    uicontroller().txtCountdown->object().Require<scrCountdown>().ShowGetReady();
    conductor().Rewind();
    conductor().Start();
    // KeepCheckpoint leaves the global number as it was settled above; any other argument would
    // overwrite it.
    Start_Rewind(KeepCheckpoint);
    if (standalone) customLevel().FinishCustomLevelLoading(seqID, *bluePlanet, *redPlanet);
}

// The caption is changed only in a speed trial, where a speed of 1.1 is shown with one decimal as
// "1.1" within the translated text.
std::string scrController::WithMultiplier(const std::string& text) {
    if (!GCS::speedTrialMode) return text;
    const std::string multiplier = fmt::format("{:.1f}", GCS::currentSpeedRun);
    return text + " (" + JXString::Get("levelSelect.multiplier", {{"[multiplier]", multiplier}}) + ")";
}

// The two kinds of level tell a run from the beginning differently: a custom level by seqID, a
// built-in one by the global checkpoint number. Built-in levels also need their components turned
// into scheduled effects first.
void scrController::HandEffectsToScheduler(int seqID, bool standalone) const {
    if (standalone) {
        customLevel().PrepVfx(seqID == 0);
        customLevel().UpdateDecorationSprites();
    } else {
        CustomLevel::SetFxPlusFromComponents(lm().listFloors, useComponentNotationForFx);
        CustomLevel::PrepVfx(lm().listFloors, GCS::checkpointNum == 0, nullptr);
    }
}

// Makes the level look as if it had been played up to the checkpoint. The number must be a valid
// index, since at() throws otherwise; WaitForStartCo has already brought it into range.
void scrController::RebuildUpToCheckpoint() {
    const int checkpoint = GCS::checkpointNum;
    const auto& floors = lm().listFloors;
    const scrFloor& floor = *floors.at(checkpoint);
    chosenplanet->ScrubToFloorNumber(checkpoint, DontScrub, true);
    camy->ViewObjectInstant(chosenplanet->transform(), false);
    speed = floor.speed;

    // The floors are replayed in playing order, the checkpoint's own included, so that where two
    // effects set the same thing the later one wins, as in a real run.
    for (int passed = 0; passed <= checkpoint; ++passed) {
        // The first floor is where a straight run starts, not one it passed.
        if (passed > 0) floors[passed]->ShowAsPassed();
        ReplayLanding(*floors[passed]);
    }
    if (scrVfxPlus::instance) {
        const ffxCheckpoint* marker = floor.object().Get<ffxCheckpoint>();
        // With scrubFourBack set, the scheduler goes back only to the earlier floor that
        // FindScrubStart picks, which leaves the effects between there and the checkpoint still to
        // be played.
        const int rebuiltFloor = marker && marker->scrubFourBack ? FindScrubStart(checkpoint, false) : checkpoint;
        scrVfxPlus::instance->ScrubToTime(static_cast<float>(floors[rebuiltFloor]->entryTime));
    }
    Tweens::CompleteAll();
    // The position is read after the tweens have been completed, so a floor that was being moved
    // is met where it comes to rest.
    if (stickToFloor) chosenplanet->transform().SetPosition(floor.transform().position());
}

// Starts the music and sets up the first floor. What depends on the music having been scheduled,
// such as the next state, is left to OnMusicScheduled.
void scrController::Start_Rewind(int startFloor) {
    if (isLevelEditor() && !isCustomLevel()) {
        Tweens::CompleteAll();
        if (failbar) failbar->Rewind();
    }
    if (startFloor != KeepCheckpoint) GCS::checkpointNum = startFloor;
    const bool atCheckpoint = GCS::checkpointNum != 0;
    if (atCheckpoint && isLevelEditor()) uicontroller().SetToBlack();
    // With the old conductor the countdown state is set here, and OnMusicScheduled leaves it
    // alone.
    if (GCS::d_oldConductor) ChangeState(States::Countdown);
    // The song is moved to the checkpoint only in OnMusicScheduled, so it is muted before
    // StartMusic to keep its opening from being heard.
    if (atCheckpoint) conductor().song->SetVolume(0);
    conductor().StartMusic([this] { PostSong(); }, [this] { OnMusicScheduled(); });

    if (calculateAnglesAndTimesAtRuntime && gameworld) {
        if (!isPlayingCustomLevel()) lm().CalculateFloorEntryTimes();
        lm().CalculateFloorAngleLengths();
    }
    // RebuildUpToCheckpoint has already turned the planet for the checkpoint's floor, and setting
    // it up for the first floor would undo that.
    const bool standsOnCheckpoint = atCheckpoint && currFloor() && currFloor()->seqID == GCS::checkpointNum;
    const bool pastIntroRoad = isMobileMenu() && Persistence::GetPassedMobileTutorial();
    if (!standsOnCheckpoint && !pastIntroRoad) chosenplanet->FirstFloorAngleSetup();
    conductor().hasSongStarted = false;
    if (isLevelEditor() && hitTextContainer) hitTextContainer->SetActive(true);
}

void scrController::OnMusicScheduled() {
    if (GCS::checkpointNum != 0) {
        StartMusicAtCheckpoint();
    } else if (!GCS::d_oldConductor) {
        // Menus, and levels with forceNoCountdown, give control to the player at once.
        ChangeState(gameworld && !forceNoCountdown ? States::Countdown : States::PlayerControl);
    }
    if (!gameworld) uicontroller().FadeFromBlack(MENU_FADE_SECONDS);

    // The pitch shortens the beat along with the song. At 120 bpm and pitch 1 a beat lasts 0.5 s
    // and the parting about 0.42 s; at 60 bpm it would take 0.83 s and is cut to 0.5 s.
    const float beatSeconds = 60 / (conductor().bpm * conductor().song->pitch());
    Tweens::To(*chosenplanet, chosenplanet->cosmeticRadius, startRadius(),
               std::min(PARTING_BEATS * beatSeconds, LONGEST_PARTING_SECONDS));
}

void scrController::StartMusicAtCheckpoint() {
    conductor().hasSongStarted = true;
    // Autoplay in the editor skips the pre-roll, so the music starts at the checkpoint's own
    // floor.
    Scrub(GCS::checkpointNum, isLevelEditor() && JXC::autoPlay());
    ChangeState(States::Checkpoint);
    scrDebugHUDMessage::Log("OnMusicStart");
    if (isLevelEditor()) uicontroller().FadeFromBlack(EDITOR_CHECKPOINT_FADE_SECONDS);
}

// Menu music passes this method on again and so repeats. The second callback is empty, because
// OnMusicScheduled would change the state and fade the screen once more.
void scrController::PostSong() {
    if (!gameworld) conductor().StartMusic([this] { PostSong(); }, {});
}

// Finds the nearest earlier floor that leaves time for a countdown. With 4 ticks, a crotchet of
// 0.5 s and speed 1, the countdown takes 2 s, so a floor entered at 10 s needs one entered at 8 s
// or before. Double speed halves that time. If no floor from 1 upwards is early enough, the floor
// itself is returned and there is no pre-roll.
int scrController::FindScrubStart(int floor, bool forceNoPreRoll) {
    if (forceNoPreRoll) return floor;
    const auto& floors = lm().listFloors;
    const double countdown = conductor().countdownTicks * conductor().crotchetAtStart / floors.at(floor)->speed;
    for (int earlier = floor - 1; earlier >= 1; --earlier) {
        if (floors[earlier]->entryTime <= floors[floor]->entryTime - countdown) return earlier;
    }
    return floor;
}

// Puts the planet on the floor but the music on the floor found by FindScrubStart, which may be
// earlier. The speed comes from the target floor, not from the one where the music starts.
void scrController::Scrub(int floor, bool forceNoPreRoll) {
    if (!Singletons::lm || floor < 0 || floor >= std::ssize(lm().listFloors)) {
        return scrDebugHUDMessage::Log("Past the limit");
    }
    const int musicFloor = FindScrubStart(floor, forceNoPreRoll);
    speed = lm().listFloors[floor]->speed;
    chosenplanet->ScrubToFloorNumber(floor, musicFloor == floor ? DontScrub : musicFloor,
                                     isLevelEditor() || JXC::debug());
    if (JXC::debug()) camy->ViewObjectInstant(chosenplanet->transform(), false);
    conductor().ScrubMusicToTile(musicFloor);
    // Outside the editor the scheduler was already moved by RebuildUpToCheckpoint.
    if (isLevelEditor() && scrVfxPlus::instance) {
        scrVfxPlus::instance->ScrubToTime(static_cast<float>(lm().listFloors[musicFloor]->entryTime));
    }
}

// Replays the level within the same scene. Standalone play hides the change behind a wipe and
// waits until the screen is covered; the editor resets in full view.
Task<> scrController::ResetCustomLevel() {
    if (GCS::standaloneLevelMode) {
        // Shared, because the wipe outlives this task if the task is stopped.
        const auto covered = std::make_shared<bool>(false);
        // The check takes the closure's own copy constructor for a parameter of this coroutine.
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
        uicontroller().WipeToBlack(WipeDirection::StartsFromRight, [covered] { *covered = true; });
        while (!*covered) co_await NextFrame{};
    }
    for (const Handle<scrFloor>& floor : lm().listFloors) {
        if (floor) floor->ShowGlows(false);
    }
    // Worked out before ResetScene, while currentSeqID still names the floor where the run ended.
    // A speed trial, like a run in the editor, keeps the checkpoint number it had.
    if (GCS::standaloneLevelMode && !GCS::speedTrialMode) GCS::checkpointNum = LastCheckpointAtOrBefore(currentSeqID);
    customLevel().ResetScene();
    customLevel().Play(GCS::checkpointNum);
    if (GCS::standaloneLevelMode) {
        co_await NextFrame{};
        uicontroller().WipeFromBlack();
    }
}

}  // namespace twofold
