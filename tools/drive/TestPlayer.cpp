/*
 * Plays a level through Driver by watching the game's state and pressing one key. Every wait goes
 * through WaitFor, which turns a timeout into an exception. A run that ends is no timeout: the
 * waits during play also finish when it is won or lost, and PlayTo then judges by the floor
 * reached.
 */
#include "drive/TestPlayer.h"

#include <stdexcept>

#include "audio/scrConductor.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrUIController.h"
#include "levels/custom/CustomLevel.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

// Game time allowed for one wait between floors, in place of the shorter default of WaitFor.
constexpr double LONGEST_REST_SECONDS = 600;

bool IsIn(PlayState state) {
    return KRVBase::controller().CheckStateIs(state);
}

bool IsOver() {
    return IsIn(PlayState::Fail) || IsIn(PlayState::Fail2) || IsIn(PlayState::Won);
}

bool IsAskingForPress() {
    if (!Singletons::controller || !scrController::isGameWorld() || !IsIn(PlayState::Start)) return false;
    // A custom level may still be loading while the state is already Start.
    if (Singletons::customLevel && KRVBase::customLevel().isLoading) return false;
    return !KRVBase::uicontroller().txtPressToStart->text.empty();
}

}  // namespace

void TestPlayer::WaitFor(std::string_view what, const std::function<bool()>& done, double seconds) {
    if (!game_.StepUntil(done, seconds)) {
        throw std::runtime_error(fmt::format("Waited in vain for {} in {}", what, game_.scene()));
    }
}

void TestPlayer::WaitForPrompt() {
    WaitFor("the prompt", IsAskingForPress);
}

void TestPlayer::Begin() {
    WaitForPrompt();
    Press();
    WaitFor("the song", [] { return !IsIn(PlayState::Start); });
}

void TestPlayer::Press() {
    // Both events are posted before a single frame, unlike Driver::Tap, so a press costs one frame
    // of song time.
    game_.KeyDown(key);
    game_.KeyUp(key);
    game_.Step();
}

void TestPlayer::WaitUntil(double songPosition) {
    const auto isNext = [&] {
        const scrConductor& conductor = KRVBase::conductor();
        const double frame = static_cast<double>(conductor.song->pitch()) / game_.framesPerSecond();
        // The next frame lands one frame further on, and is nearest once it is within half a frame
        // of the target, hence 1.5. With frames of 0.1 and a target of 2.0, position 1.8 reaches
        // only 1.95 and waits; 1.9 gives 2.05 and stops.
        return IsOver() || conductor.songposition_minusi() + 1.5 * frame > songPosition;
    };
    WaitFor("the song to get there", isNext, LONGEST_REST_SECONDS);
}

void TestPlayer::TapNextFloor(double lateSeconds) {
    const scrController& controller = KRVBase::controller();
    WaitFor("the song", [] { return !IsIn(PlayState::Start); });
    const scrFloor* floor = controller.currFloor();
    if (!floor || !floor->nextfloor) throw std::runtime_error("There is no next floor");

    // Song time runs at the pitch: 0.02 real seconds late at pitch 1.5 is 0.03 in the song.
    WaitUntil(floor->nextfloor->entryTime + lateSeconds * KRVBase::conductor().song->pitch());
    if (IsOver()) return;
    Press();
    // The current floor is looked up afresh in each test, because it changes as frames run.
    WaitFor("the mid-spin",
            [&] { return IsOver() || !controller.currFloor()->midSpin || controller.keyBufferCount == 0; });
}

bool TestPlayer::PlayTo(int floor, double lateSeconds) {
    const scrController& controller = KRVBase::controller();
    while (controller.currentSeqID < floor && !IsOver()) TapNextFloor(lateSeconds);
    return controller.currentSeqID >= floor;
}

bool TestPlayer::PlayToEnd(double lateSeconds) {
    // Floors count from zero, so with ten floors the target is 9.
    return PlayTo(static_cast<int>(KRVBase::lm().listFloors.size()) - 1, lateSeconds);
}

}  // namespace twofold
