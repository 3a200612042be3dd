// Building a level by keys: the path, its events, the clipboard and the history.
#include "editor/view/EditorPanels.h"
#include "journeys/editor/EditorTest.h"

namespace twofold::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Floor 0 has no letter in the path, so floor n is the one that the path's letter n leads to: in
// "RUEQ5" the U makes floor 2. The expected spans below are counted that way.
class EditorKeysTest : public EditorTest {
protected:
    // With floor 0 selected, and no way back to the earlier level.
    void StartFrom(std::string path) {
        // The path and events are written straight into the level, past the history, so the floors
        // must be remade before Home can select one.
        level().pathData = std::move(path);
        level().levelEvents.clear();
        editor().RemakePath();
        Press("Home");
    }
};

// Each case starts again from "RUEQ5", selects, edits, undoes, redoes and undoes again. The path
// and the selection must both follow in each direction.
TEST_F(EditorKeysTest, EveryEditDoesItsWorkAndIsUndoneInOneStep) {
    struct Case {
        std::string_view select, edit, path;
        FloorSpan selection;
    };
    // From floor 0 this ends on floor 2. Backspace there drops the U and selects floor 1, while
    // Delete drops the E after it and stays on 2. S leads straight back over the U, so it deletes
    // instead of building.
    constexpr std::string_view TWO = "Right Right";
    // Floors 2 to 4, so removing the range takes U, E and Q out and leaves "R5".
    constexpr std::string_view TWO_TO_FOUR = "Right Right +Right +Right";
    const Case cases[] = {
        {TWO, "D", "RUREQ5", {3, 3}},
        {TWO, "+Y", "RUTEQ5", {3, 3}},
        {"Right", "X", "RDUEQ5", {2, 2}},
        {TWO, "S", "REQ5", {1, 1}},
        {TWO, "Space", "RUDEQ5", {3, 3}},
        {TWO, "Tab", "RU!EQ5", {3, 3}},
        {TWO, "F5", "RU55555EQ5", {7, 7}},
        {TWO, "+F7", "RU8888888EQ5", {9, 9}},
        {TWO, "Backspace", "REQ5", {1, 1}},
        {TWO, "Delete", "RUQ5", {2, 2}},
        {TWO, "^Delete", "RU", {2, 2}},
        {TWO, "^Backspace", "EQ5", {0, 0}},
        {TWO, "^+L", "RDEQ5", {2, 2}},
        {TWO_TO_FOUR, "Backspace", "R5", {1, 1}},
        {TWO_TO_FOUR, "Delete", "R5", {2, 2}},
        {TWO_TO_FOUR, "^X", "R5", {1, 1}},
        {"End +Left", "Delete", "RUE", {3, 3}},
        {"+Right +Right", "Backspace", "EQ5", {0, 0}},
        {"Right ^+Right", "^L", "LUQE6", {1, 5}},
        {"Right ^+Right", "^+L", "RDCZ6", {1, 5}},
        {"Right ^+Right", "^.", "DRCE5", {1, 5}},
        {"Right ^+Right", "^,", "ULQZ5", {1, 5}},
        {"Right ^+Right", "^/", "LDZC5", {1, 5}},
        {"+Right +Right ^C End", "^V", "RUEQ5RRU", {8, 8}},
        {"Right +Right ^C Right +Right +Right", "^V", "RURU", {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}, then {}", c.select, c.edit));
        StartFrom("RUEQ5");
        Press(c.select);
        const FloorSpan before = selected();
        // The first pass makes the edit and the second redoes it after the undo, so both must give
        // the same path and selection.
        for (const std::string_view keys : {c.edit, std::string_view("^Y")}) {
            Press(keys);
            EXPECT_EQ(level().pathData, c.path);
            EXPECT_EQ(scnEditor::floorCount(), std::ssize(c.path) + 1);
            EXPECT_EQ(selected(), c.selection);
            Press("^Z");
            EXPECT_EQ(level().pathData, "RUEQ5");
            EXPECT_EQ(selected(), before);
        }
    }
}

// The strings run one after another on the same level with no new start, so each begins with a key
// that sets the selection. The clipboard carries over between them.
TEST_F(EditorKeysTest, WhatCannotApplyChangesNothing) {
    StartFrom("RLRR");
    // The whole encoded level is compared, so a stray event would show as well as a changed path.
    const std::string before = level().Encode();
    for (const std::string_view keys :
         {"Home A Space Tab Backspace ^Backspace ^L ^X 1 ^V ^+V", "Home +Right ^L ^. D 1", "End Delete ^Delete ^D",
          "Escape D F5 2 Backspace ^C ^X",
          // The copied floors would lead straight back, so the range that they were to replace stays too.
          "Home Right Right +Right ^C Left ^V", "End Left +Left ^V"}) {
        Press(keys);
        EXPECT_EQ(level().Encode(), before) << keys;
    }
}

TEST_F(EditorKeysTest, ARangeGrowsAndShrinksAroundItsAnchor) {
    // End is floor 10 on the new level's eleven floors, so the anchor is floor 8.
    Press("End Left Left");
    // Each step goes on from the last. Right and Left leave a range by the floor just beyond its
    // end: from {0, 8} Right selects 9, but from {8, 10} there is no floor 11 and the range stays.
    const std::pair<std::string_view, FloorSpan> steps[] = {{"+Left +Left", {6, 8}},
                                                            {"+Right +Right", {8, 8}},
                                                            {"+Right +Right +Right", {8, 10}},
                                                            {"Right", {8, 10}},
                                                            {"^+Left", {0, 8}},
                                                            {"Left", {0, 8}},
                                                            {"Right", {9, 9}},
                                                            {"Escape", {}}};
    for (const auto& [keys, span] : steps) {
        Press(keys);
        EXPECT_EQ(selected(), span) << keys;
    }
    for (const Handle<scrFloor>& floor : scnEditor::floors()) EXPECT_EQ(floor->floorsprite->color, Colors::White);
}

TEST_F(EditorKeysTest, NumberKeysAndButtonsAddTheEventsOfTheShownPage) {
    // There is no page before the first, so "[" stays there: one "]" later 1 already adds Flash,
    // not SetSpeed. Pressing 2 twice leaves one Twirl, while pressing 1 twice adds two Flash
    // events.
    Press("Home Right [ 2 2 ] 1 1 ] ] 7");
    Click("Bloom");
    EXPECT_THAT(Events(), ElementsAre("1 Twirl", "1 Flash", "1 Flash", "1 SetConditionalEvents", "1 Bloom"));
    // Read from the floor after the Twirl, which shows that the event was applied to the path and
    // not just listed.
    EXPECT_TRUE(scnEditor::floor(2).isCCW);
    Press("^Z ^Z");
    EXPECT_THAT(Events(), ElementsAre("1 Twirl", "1 Flash", "1 Flash"));
}

TEST_F(EditorKeysTest, OneCopiedFloorPastesAsEvents) {
    Press("Home Right 2 7 ^X");
    EXPECT_THAT(Events(), IsEmpty());
    Press("^Z");
    EXPECT_THAT(Events(), ElementsAre("1 Twirl", "1 AddDecoration"));

    // ^V replaces what floor 2 held, so its Checkpoint goes. ^+V adds to it, which gives a second
    // AddDecoration but no second Twirl.
    Press("Right 3 ^V ^+V");
    EXPECT_THAT(Events(), ElementsAre("1 Twirl", "1 AddDecoration", "2 Twirl", "2 AddDecoration", "2 AddDecoration"));
    Press("^Z ^Z");
    EXPECT_THAT(Events(), ElementsAre("1 Twirl", "1 AddDecoration", "2 Checkpoint"));
    EXPECT_EQ(level().pathData, "RRRRRRRRRR");
}

TEST_F(EditorKeysTest, SeveralCopiedFloorsBringTheirEvents) {
    // Floors 1 to 3 are copied and ^+V puts their events on the existing floors from 9 on. The
    // third would need floor 11, so its Checkpoint is left out.
    Press("Home Right 1 Right 2 Right 3 +Left +Left ^C End Left ^+V");
    EXPECT_THAT(Events(), ElementsAre("1 SetSpeed", "2 Twirl", "3 Checkpoint", "9 SetSpeed", "10 Twirl"));
    // ^V builds the three copied floors after floor 2, as 3 to 5. The old floor 3 becomes 6 and
    // takes its Checkpoint along, and the pasted events come last in the list.
    Press("^Z Home Right Right ^V");
    EXPECT_THAT(Events(),
                ElementsAre("1 SetSpeed", "2 Twirl", "6 Checkpoint", "3 SetSpeed", "4 Twirl", "5 Checkpoint"));
}

TEST_F(EditorKeysTest, OnlyTheFirstKeyOfAChainActsInAFrame) {
    StartFrom("RRRR");
    Press("Right");
    // All three keys go down before the one Step, so the same frame sees them together.
    for (const Key key : {Key::Right, Key::Digit1, Key::D}) game.KeyDown(key);
    game.Step();
    for (const Key key : {Key::Right, Key::Digit1, Key::D}) game.KeyUp(key);
    game.Step();
    // The arrow took the second chain, and the letter built on the floor that it selected.
    EXPECT_EQ(level().pathData, "RRRRR");
    // Right moves from floor 1 to 2 and D builds floor 3 after it. The digit adds nothing.
    EXPECT_EQ(selected(), FloorSpan::Of(3));
    EXPECT_THAT(Events(), IsEmpty());

    // Escape leaves the shortcuts in view and opens the file menu beside them.
    Press("Escape ^H Escape");
    EXPECT_TRUE(editor().panels->showingShortcuts());
    EXPECT_TRUE(editor().panels->showingFileActions());
}

TEST_F(EditorKeysTest, EverySelectionByKeyIsAStepEvenWhereNothingMoves) {
    StartFrom("RRRR");
    // StartFrom pressed Home, which would otherwise count in the numbers below.
    editor().history.Clear();
    Press("^F");
    EXPECT_EQ(editor().history.undoCount(), 1);
    // Four presses take the count from 1 to 5, though the last +Left finds the range already at
    // floor 0.
    Press("End +Left ^+Left +Left");
    EXPECT_EQ(editor().history.undoCount(), 5);
    EXPECT_EQ(selected(), (FloorSpan{0, 4}));
    // Four presses shrink {0, 4} to floor 4. The fifth, and the one after it, have no floor beyond
    // to reach and add no step, so the count ends at 5 + 4 = 9.
    Press("+Right +Right +Right +Right +Right");
    EXPECT_EQ(selected(), FloorSpan::Of(4));
    Press("+Right");
    EXPECT_EQ(editor().history.undoCount(), 9);
}

TEST_F(EditorKeysTest, HistoryHoldsAHundredStepsAndASelectionEndsRedo) {
    Press("End");
    // This makes 11 + 101 = 112 floors, one step more than the history holds. However often ^Z is
    // pressed, 100 steps come back, which leaves 12.
    for (int i = 0; i < 101; ++i) Press("D");
    for (int i = 0; i < 105; ++i) Press("^Z");
    EXPECT_EQ(scnEditor::floorCount(), 12);
    // The first ^Y brings floor 13 back. Left is a new step and drops the rest of the redo, so the
    // second ^Y does nothing.
    Press("^Y Left ^Y");
    EXPECT_EQ(scnEditor::floorCount(), 13);
}

}  // namespace
}  // namespace twofold::test
