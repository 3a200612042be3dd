// Thousands of random keys, clicks and drags. Set TWOFOLD_EDITOR_SEED to try another run.
#include "editor/view/EventMarkers.h"
#include "journeys/editor/EditorTest.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Control.h"
#include "support/Dice.h"

namespace twofold::test {
namespace {

constexpr int ROUNDS = 100;
// Few enough that a round stays within the history.
constexpr int ACTIONS_PER_ROUND = 40;

// Keys that stand here twice, such as End, ^V and ^Z, are drawn twice as often.
constexpr std::string_view KEYS[] = {
    "D",         "W",      "A",     "S",    "E",      "Q",      "Z",      "C",      "Y",       "+T",
    "V",         "B",      "J",     "H",    "+N",     "M",      "Space",  "Tab",    "F5",      "+F7",
    "1",         "2",      "3",     "4",    "5",      "6",      "7",      "[",      "]",       "]",
    "Left",      "Right",  "Right", "Home", "End",    "End",    "+Left",  "+Right", "^+Left",  "^+Right",
    "Backspace", "Delete", "^C",    "^C",   "^X",     "^V",     "^V",     "^+V",    "^L",      "^+L",
    "^,",        "^.",     "^/",    "^Z",   "^Z",     "^Y",     "^F",     "^H",     "^Delete", "^Backspace",
    "=",         "-",      "^-",    "^=",   "Escape", "Escape", "Return", "^S",     "^O",      "P"};
// Numbers with a sign, a fraction or too many digits for an int, and texts with blanks, markup,
// quotes and letters beyond ASCII. What a field accepts of them must survive saving and reading.
constexpr std::string_view TEXTS[] = {"0", "7", "-3", "0.25", "1e38", "99999999999", "ff8800", "a b", "<b>\"\\", "é漢"};

// The random choices all come from dice_, so a seed repeats its run as long as the order of the
// draws stays the same. Adding a draw or a key changes what each seed does.
class RandomInputTest : public EditorTest {
protected:
    static unsigned Seed() {
        const char* chosen = std::getenv("TWOFOLD_EDITOR_SEED");
        // Seed 1 when the variable is not set. A text that does not begin with a number throws.
        return chosen ? std::stoul(chosen) : 1;
    }

    Vec2 Anywhere() {
        const std::size_t x = dice_.Below(Screen::width());
        return {x, dice_.Below(Screen::height())};
    }

    // Mostly something that answers to the pointer.
    Vec2 Target() {
        // Of ten draws, five aim at a control, three at a floor near the selection, one at a
        // marker if there is one, and the rest anywhere.
        const std::size_t kind = dice_.Below(10);
        if (kind < 5) {
            const auto controls = editor().object().GetAllBelow<ui::Control>();
            return FromTop(dice_.OneOf(controls)->box().ScreenRect().centre());
        }
        if (kind < 8) {
            const int near = selected().first + static_cast<int>(dice_.Below(5)) - 2;
            // The draw reaches two floors to either side, which can leave the path: from floor 0
            // it may give -2, which becomes 0.
            return OnScreen(PlaceOf(std::clamp(near, 0, scnEditor::floorCount() - 1)));
        }
        const auto* marker = editor().object().GetBelow<EventIndicator>();
        return kind == 8 && marker ? OnScreen(marker->circlePosition()) : Anywhere();
    }

    // Only the buttons that leave the editor, or lead to the game's own settings, are spared.
    void PointAt(Vec2 position) {
        const ui::Box* box = ui::BoxAt(FromTop(position));
        const bool spared = box && (box->name() == "leave tool" || box->name() == "settings tool");
        // A spared button is swapped for the middle of the screen, so the click or drag still
        // takes place.
        game.MovePointer(spared ? Vec2(Screen::size()) / 2.0f : position);
    }

    void Act() {
        const std::size_t kind = dice_.Below(100);
        // Most keys do little during play, so about a third of the actions there go back to
        // editing.
        if (scnEditor::playMode() && kind < 30) return Press("Escape");
        if (kind < 55) return Press(dice_.OneOf(KEYS));
        if (kind < 60) return game.Step(static_cast<int>(dice_.Below(40)));
        if (kind < 62) return game.TurnWheel(static_cast<float>(dice_.Below(5)) - 2);

        const Key modifier =
            dice_.OneOf(std::array{Key::LeftShift, Key::LeftAlt, Key::LeftAlt, Key::CapsLock, Key::CapsLock});
        game.KeyDown(modifier);
        PointAt(Target());
        // From 62 to 64 it is a right click, up to 87 a left click, and from 88 on a drag.
        kind < 88 ? game.Tap(kind < 65 ? Key::MouseRight : Key::MouseLeft) : DragSomewhere();
        game.KeyUp(modifier);
        // The click may have landed in a text field. ^A makes the typed text replace the old one,
        // and one time in four Return is left out, so the field keeps the keys for the next
        // action.
        if (ui::KeyboardIsTaken()) {
            Press("^A");
            game.Type(std::string(dice_.OneOf(TEXTS)));
            if (dice_.Below(4) > 0) Press("Return");
        }
    }

    void DragSomewhere() {
        game.KeyDown(Key::MouseLeft);
        game.Step();
        PointAt(Anywhere());
        game.Step();
        // One drag in five has a key pressed in the middle, which may undo, delete or start play
        // under the held pointer.
        if (dice_.Below(5) == 0) Press(dice_.OneOf(KEYS));
        LetGo();
    }

    void ComeToRest() {
        if (scnEditor::playMode()) Press("Escape");
        // Leaves any text field first, so that the ^Z and ^Y that follow go to the level's
        // history. This comes before the steps are counted, so a change made on leaving is counted
        // too.
        ui::ClearFocus();
        Settle();
        editor().popups->ShowPopup(false, PopupType::SaveBeforeSongImport, true);
        game.Step(2);
    }

    static void ExpectToReadBackEqual() {
        const std::string text = level().Encode();
        KORVAN::LevelData read;
        ASSERT_TRUE(read.LoadLevel(WriteFile("random.korvan", text)));
        ASSERT_EQ(read.Encode(), text);
        // The texts would also agree if encoding had left an event out both times, so the events
        // are counted as well.
        ASSERT_EQ(read.levelEvents.size(), level().levelEvents.size());
    }

    Dice dice_{Seed()};
};

TEST_F(RandomInputTest, NeverFailsAndAlwaysUndoes) {
    std::set<std::string> levels;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", Seed(), round));
        // With the history empty here, undoing all the steps of the round must lead exactly to
        // start.
        editor().history.Clear();
        const std::string start = level().Encode();
        for (int action = 0; action < ACTIONS_PER_ROUND; ++action) {
            Act();
            ASSERT_EQ(editor().history.changingState(), 0);
            ASSERT_EQ(scnEditor::floorCount(), PathEdits::FloorCount(level()));
            // At the limit the oldest steps would be dropped and start could no longer be reached.
            ASSERT_LT(editor().history.undoCount(), EditorHistory::MaxUndoSteps);
        }
        ComeToRest();
        // A failed ASSERT leaves only the function that it stands in, so the test has to stop here
        // by itself.
        ASSERT_NO_FATAL_FAILURE(ExpectToReadBackEqual());

        const std::string end = level().Encode();
        // Counted once before undoing, since undoCount falls with each ^Z, and the same number is
        // needed to redo.
        const std::size_t steps = editor().history.undoCount();
        for (std::size_t i = 0; i < steps; ++i) Press("^Z");
        ASSERT_EQ(level().Encode(), start);
        for (std::size_t i = 0; i < steps; ++i) Press("^Y");
        ASSERT_EQ(level().Encode(), end);
        levels.insert(end);
    }
    // Or the input got stuck somewhere.
    EXPECT_GT(levels.size(), ROUNDS * 2 / 3);
}

}  // namespace
}  // namespace twofold::test
