/*
 * Turns draws from one seeded generator into input for a running game. Act makes a single weighted
 * choice and carries it out to the end, stepping the game as it goes, while Travel loads another
 * scene outright. A key may stay down from one action to the next: held_ remembers it until LetGo,
 * which Travel calls first. Act also notes when the scene changes, and secondsInScene counts from
 * that note, so it is only as fresh as the last Act.
 */
#include "soak/Wanderer.h"

#include <array>
#include <string_view>

#include "audio/scrConductor.h"
#include "foundation/BuildSwitches.h"
#include "foundation/GCNS.h"
#include "foundation/KRVBase.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/device/Screen.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Interface.h"
#include "scenes/level/LevelScene.h"

namespace twofold {
namespace {

// The keys a player reaches for; any other key is pressed too, but rarely.
constexpr std::array COMMON_KEYS{Key::Space,  Key::Space,     Key::Space,  Key::Space,  Key::Escape, Key::Space,
                                 Key::Return, Key::Return,    Key::Left,   Key::Right,  Key::Up,     Key::Down,
                                 Key::Tab,    Key::Backspace, Key::Delete, Key::Digit1, Key::Z,      Key::A,
                                 Key::D,      Key::R,         Key::P,      Key::Pad0,   Key::Pad1,   Key::F1};
// Repeating an entry is how these tables give weight: LeftCtrl comes up in half of the draws.
constexpr std::array MODIFIERS{Key::LeftCtrl, Key::LeftCtrl, Key::LeftShift, Key::LeftAlt};
// Chosen to strain whatever reads them: 1e309 is beyond a double, the long row of nines is beyond
// 64 bits, and others hold an unclosed tag, letters of several bytes, a path upwards or mere
// blanks.
constexpr std::array<std::string_view, 12> TEXTS{
    "a", "Orbit", "0", "-1", "3.5", "1e309", "99999999999999999999", "<b>bold", "é漢字ñ", "../../x", "\t", " "};
constexpr std::array<std::string_view, 5> OTHER_SCENES{"scnEditor", "scnCLS", "scnCalibration", "scnSplash",
                                                       "scnEditor"};

constexpr double LONGEST_WAIT_SECONDS = 3;

bool IsOver(const scrController& controller) {
    return controller.CheckStateIs(PlayState::Fail) || controller.CheckStateIs(PlayState::Fail2) ||
           controller.CheckStateIs(PlayState::Won);
}
constexpr double LONGEST_HOLD_SECONDS = 2;
// Multiplied by the floors wanted to cap the whole run: 10 floors may take 6000 frames between
// them, so a song that stands still cannot hold the player for ever.
constexpr int MOST_FRAMES_PER_FLOOR = 600;

}  // namespace

Wanderer::Wanderer(Driver& game, unsigned seed, std::vector<std::filesystem::path> files)
    : game_(game), random_(seed), files_(std::move(files)), places_(BuiltInLevelNames()) {}

std::string_view Wanderer::HomeScene() {
    switch (BuildSwitches::build()) {
        case Build::Phone: return GCNS::sceneLevelSelectMobile;
        case Build::Web: return GCNS::sceneIntro;
        case Build::Desktop:
        case Build::Lofi: return GCNS::sceneLevelSelectDesktop;
    }
    return GCNS::sceneLevelSelectMobile;
}

double Wanderer::secondsInScene() const {
    return game_.device().seconds() - sceneSince_;
}

void Wanderer::Act() {
    if (const std::string scene = game_.scene(); scene != scene_) {
        scene_ = scene;
        sceneSince_ = game_.device().seconds();
    }
    // With files at hand, half of these answers pick one and half are empty; without files all are
    // empty.
    if (Chance(0.05))
        game_.AnswerDialog(files_.empty() || Chance(0.5) ? std::vector<std::filesystem::path>{}
                                                         : std::vector{files_[Below(files_.size())]});

    // One draw from 0 to 99 against rising limits, so each action's share is the gap to the limit
    // before it: text clicks 28 in 100, keys 24, waiting the last 10. Moving one limit changes the
    // shares on both sides of it.
    const std::size_t kind = Below(100);
    if (kind < 28) return ClickSomeText();
    if (kind < 38) return ClickAnywhere(Key::MouseLeft);
    if (kind < 41) return ClickAnywhere(Key::MouseRight);
    if (kind < 47) return Drag();
    // Turns by -3 to 3, and 0 is among them.
    if (kind < 51) return game_.TurnWheel(static_cast<float>(Below(7)) - 3), game_.Step();
    if (kind < 75) return PressSomeKey();
    if (kind < 79) return TypeSomething();
    if (kind < 87) return PlaySomeFloors();
    if (kind < 90) return Hold(COMMON_KEYS[Below(COMMON_KEYS.size())]);
    Wait();
}

void Wanderer::LetGo() {
    for (const Key key : held_) game_.KeyUp(key);
    held_.clear();
    // The step lets the game see the keys come up before anything else happens.
    game_.Step();
}

// Goes home 4 times in 10, to a built-in level 3 times and elsewhere 3 times; without any levels,
// their share goes elsewhere too.
void Wanderer::Travel() {
    LetGo();
    const std::size_t kind = Below(10);
    if (kind < 4) return KRVBase::GoToScene(HomeScene());
    if (kind < 7 && !places_.empty()) return KRVBase::GoToScene(places_[Below(places_.size())]);
    KRVBase::GoToScene(OTHER_SCENES[Below(OTHER_SCENES.size())]);
}

Vec2 Wanderer::Anywhere() {
    return {static_cast<float>(Below(Screen::width())), static_cast<float>(Below(Screen::height()))};
}

void Wanderer::ClickSomeText() {
    const std::vector<VisibleText> texts = game_.Texts();
    // Below needs a count of at least 1, as 0 - 1 would wrap round to a huge limit and the index
    // would run off the list.
    if (texts.empty()) return ClickAnywhere(Key::MouseLeft);
    game_.Click(texts[Below(texts.size())].centre);
    // The click may have landed in an input field, which is the moment when typing has an effect.
    if (ui::KeyboardIsTaken() && Chance(0.7)) TypeSomething();
}

void Wanderer::ClickAnywhere(Key button) {
    const bool modified = Chance(0.15);
    const Key modifier = MODIFIERS[Below(MODIFIERS.size())];
    if (modified) game_.KeyDown(modifier);
    game_.Click(Anywhere(), button);
    if (modified) game_.KeyUp(modifier);
}

void Wanderer::Drag() {
    game_.MovePointer(Anywhere());
    game_.KeyDown(Key::MouseLeft);
    game_.Step();
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    const int steps = 2 + static_cast<int>(Below(20));
    // Ends exactly on the target: 4 steps from 100 to 300 pass 150, 200, 250 and 300. Stepping
    // after each move gives the game a drag over several frames rather than one jump.
    for (int i = 1; i <= steps; ++i) {
        game_.MovePointer(from + (to - from) * (static_cast<float>(i) / steps));
        game_.Step();
    }
    game_.KeyUp(Key::MouseLeft);
    game_.Step();
}

void Wanderer::PressSomeKey() {
    // The rare branch draws from 1 to Pad19 inclusive, leaving out the value 0.
    const Key key = Chance(0.8) ? COMMON_KEYS[Below(COMMON_KEYS.size())]
                                : static_cast<Key>(1 + Below(static_cast<std::size_t>(Key::Pad19)));
    // That range can hold mouse buttons, which need a place to click.
    if (KindOf(key) == KeyKind::Mouse) return ClickAnywhere(key);
    Chance(0.2) ? game_.Tap(MODIFIERS[Below(MODIFIERS.size())], key) : game_.Tap(key);
}

void Wanderer::TypeSomething() {
    game_.Type(std::string(TEXTS[Below(TEXTS.size())]));
    game_.Step();
    if (Chance(0.5)) game_.Tap(Key::Return);
}

// Good play reaches what random presses never do: checkpoints, the end of a level, the results. Each press comes in
// the frame nearest to the next floor's time, give or take a little.
void Wanderer::PlaySomeFloors() {
    if (!Singletons::controller || !scrController::isGameWorld()) return PressSomeKey();
    // Space is meant to start, restart or resume; the floors are left to a later call.
    if (const scrController& controller = KRVBase::controller();
        controller.CheckStateIs(PlayState::Start) || IsOver(controller) || controller.paused) {
        return game_.Tap(Key::Space);
    }

    const int floors = 1 + static_cast<int>(Below(Chance(0.2) ? 400 : 30));
    // Drawn once for the run, so this player is steadily early or steadily late by up to 40
    // milliseconds.
    const double lateSeconds = std::uniform_real_distribution(-0.04, 0.04)(random_);
    const scrFloor* pressedFor = nullptr;
    for (int frame = 0, pressed = 0; frame < floors * MOST_FRAMES_PER_FLOOR && pressed < floors; ++frame) {
        // Asked again in each frame, because the step before may have left the level and taken the
        // controller with it.
        if (!Singletons::controller || !scrController::isGameWorld()) return;
        const scrController& controller = KRVBase::controller();
        const scrFloor* floor = controller.currFloor();
        if (IsOver(controller) || controller.paused || !floor || !floor->nextfloor) return;

        const scrConductor& conductor = KRVBase::conductor();
        // Song time that passes in a frame: at pitch 1.5 and 60 frames a second, 0.025 seconds.
        const double frameSeconds = conductor.song->pitch() / game_.framesPerSecond();
        const double due = floor->nextfloor->entryTime + lateSeconds * conductor.song->pitch();
        // The press counts in the next frame, so 1.5 frames ahead puts it within half a frame of
        // the due time. At 60 frames a second and pitch 1, a floor due at 10 is pressed for once
        // the song passes 9.975. A floor stays current until the press lands, and pressedFor
        // prevents a second one; midSpin floors get none.
        if (floor != pressedFor && !floor->midSpin && conductor.songposition_minusi() + 1.5 * frameSeconds > due) {
            game_.KeyDown(Key::Space);
            game_.KeyUp(Key::Space);
            pressedFor = floor;
            ++pressed;
        }
        game_.Step();
    }
}

void Wanderer::Hold(Key key) {
    if (KindOf(key) == KeyKind::Mouse) return;
    game_.KeyDown(key);
    held_.insert(key);
    game_.StepSeconds(std::uniform_real_distribution(0.0, LONGEST_HOLD_SECONDS)(random_));
    // One time in five the key stays down and in held_, so that later actions happen with it held.
    if (Chance(0.8)) {
        game_.KeyUp(key);
        held_.erase(key);
        game_.Step();
    }
}

void Wanderer::Wait() {
    game_.StepSeconds(std::uniform_real_distribution(0.0, LONGEST_WAIT_SECONDS)(random_));
}

}  // namespace twofold
