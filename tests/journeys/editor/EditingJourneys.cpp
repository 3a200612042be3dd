// Path edits, selection, the clipboard and the history, by real input.
#include "foundation/strings/JXString.h"
#include "gameplay/floors/scrFloor.h"
#include "journeys/editor/Authoring.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"

namespace twofold::test {
namespace {

// Adds what path edits need: the floors that carry events, a floor's place on the screen, and a
// drag over several frames with a key held.
class Editing : public Authoring {
protected:
    static std::vector<int> EventFloors() {
        std::vector<int> floors;
        for (const LevelEvent& evnt : level().levelEvents) floors.push_back(evnt.floor);
        // Sorted, so that expected lists depend only on which floors have events and not on the
        // order in which an edit leaves them.
        std::ranges::sort(floors);
        return floors;
    }

    static Vec2 OnScreen(int floor) {
        const Vec2 pixels = scnEditor::camera().WorldToScreen(scnEditor::floor(floor).transform().position());
        // World pixels count up from the bottom, the pointer's down from the top.
        return {pixels.x, static_cast<float>(Screen::height()) - pixels.y};
    }

    void Drag(Vec2 from, Vec2 to, Key modifier = Key::None) {
        // The modifier goes down before the button and comes up a frame after it, so that it is
        // held for the whole drag. Each pointer position gets a frame of its own, which makes the
        // drag a movement and not a jump.
        game.KeyDown(modifier);
        game.MovePointer(from);
        game.KeyDown(Key::MouseLeft);
        for (const float along : {0.0f, 0.3f, 0.6f, 1.0f}) {
            game.MovePointer(Lerp(from, to, along));
            game.Step();
        }
        game.KeyUp(Key::MouseLeft);
        game.Step();
        game.KeyUp(modifier);
        game.Step();
    }
};

// The path's speed and twirl marks are characters but not floors: they must travel with the floor that they follow.
TEST_F(Editing, EachCommandIsOneEditByFloorAndOneUndoTakesItBack) {
    // Floors first to last are selected, the key is tapped, and then the path and the sorted
    // floors of the events must match.
    struct Case {
        int first, last;
        Key modifier, key;
        std::string path;
        std::vector<int> eventFloors;
    };
    // In the first case W is typed on floor 2, so U goes in after that floor's "/" and the event
    // on floor 5 moves to 6. The order matters for Ctrl+V: the case before it cut floors 4 and 5,
    // "ER" with the Checkpoint, and undo doesn't empty the clipboard. Pasted after floor 1, the
    // copied event lands on floor 3, and those from 2 and 5 move to 4 and 7.
    const Case cases[] = {
        {2, 2, Key::None, Key::W, "R>U/URERR", {2, 6}},         {3, 3, Key::None, Key::Backspace, "R>U/ERR", {2, 4}},
        {1, 1, Key::None, Key::Delete, "R>RERR", {4}},          {2, 3, Key::None, Key::Backspace, "R>ERR", {3}},
        {2, 4, Key::LeftCtrl, Key::L, "R>U/LQRR", {2, 5}},      {2, 2, Key::LeftCtrl, Key::Period, "R>R/RERR", {2, 5}},
        {2, 2, Key::LeftCtrl, Key::X, "R>U/RERR", {5}},         {4, 5, Key::LeftCtrl, Key::X, "R>U/RR", {2}},
        {1, 1, Key::LeftCtrl, Key::V, "R>ERU/RERR", {3, 4, 7}}, {3, 3, Key::LeftCtrl, Key::Delete, "R>U/R", {2}},
    };
    Open("R>U/RERR", R"({"floor": 2, "eventType": "Flash"}, {"floor": 5, "eventType": "Checkpoint"})");
    const std::string before = level().Encode();
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.path);
        Select(edit.first, edit.last);
        game.Tap(edit.modifier, edit.key);
        EXPECT_EQ(level().pathData, edit.path);
        EXPECT_EQ(EventFloors(), edit.eventFloors);
        // The floors built in the scene must keep up with the path, not only the text of the
        // level.
        EXPECT_EQ(scnEditor::floorCount(), PathEdits::FloorCount(level()));
        game.Tap(Key::LeftCtrl, Key::Z);
        // An assertion, not an expectation, because each following case starts from this same
        // level.
        ASSERT_EQ(level().Encode(), before);
    }
}

TEST_F(Editing, ThePointerSelectsFloorsAndRangesAndDragsThem) {
    Open("RRRRR");
    game.Tap(Key::Escape);
    Settle();
    game.Click(OnScreen(2));
    EXPECT_EQ(editor().selection.single(), 2);
    // The camera may still be moving after the click, and the drag's ends are worked out from
    // where the floor is on the screen.
    Settle();

    const std::string before = level().Encode();
    const float height = scnEditor::floor(2).yGlobal();
    // Adding 150 to y moves the pointer down, so the floor's world height must fall. The move is
    // stored as one PositionTrack event on floor 2, and one undo removes it.
    Drag(OnScreen(2), OnScreen(2) + Vec2(0, 150), Key::LeftAlt);
    EXPECT_LT(scnEditor::floor(2).yGlobal(), height - 1);
    EXPECT_EQ(PathEdits::CountEvents(level(), 2, Type::PositionTrack), 1);
    game.Tap(Key::LeftCtrl, Key::Z);
    EXPECT_EQ(level().Encode(), before);

    Settle();
    game.KeyDown(Key::LeftShift);
    game.Click(OnScreen(0));
    // Floor 2 is still selected, so a click on floor 0 with Shift held takes in floors 0, 1 and 2.
    EXPECT_EQ(editor().selection.span().size(), 3);
}

// Acts at random from a seed given as the test's parameter, so a failing seed repeats the same
// choices.
class RandomAuthor : public Editing, public testing::WithParamInterface<int> {
protected:
    void Act() {
        // Upper bounds of Integer are exclusive. Of a hundred actions about 50 are keys, 30
        // clicks, 10 drags, 3 turns of the wheel and 3 typed texts; the other 4 only let 1 to 19
        // frames pass.
        const int kind = random.Integer(0, 100);
        if (kind < 50) return PressKey();
        if (kind < 80) return Click(Somewhere());
        if (kind < 90) return Drag(Somewhere(), Somewhere(), random.Integer(0, 2) ? Key::LeftAlt : Key::None);
        if (kind < 93) game.TurnWheel(random.Between(-3, 3));
        if (kind >= 97) game.Type(Pick<std::string>({"0", "-7", "2.5", "99999999999", "ff00", "<b>\"\\", "語"}));
        game.Step(random.Integer(1, 20));
    }

    // Out of play-tests, fields and popups.
    void CalmDown() {
        if (KRVBase::controller().paused && editor().popups->showingPopup()) {
            Settle();
            editor().files->AcceptAgreement();
        }
        // The first Escape may be used up by leaving a play-test or a field, so a second follows.
        for (int i = 0; i < 2; ++i) game.Tap(Key::Escape);
        Settle();
    }

    Random random{static_cast<std::uint64_t>(GetParam())};

private:
    template <typename T>
    T Pick(std::vector<T> choices) {
        return choices[random.Integer(0, static_cast<int>(choices.size()))];
    }

    void PressKey() {
        // One time in three a key that moves, deletes or works the clipboard, so that these come
        // up often; otherwise any from A to Slash, where the + 1 includes Slash itself.
        const Key key =
            random.Integer(0, 3) == 0
                ? Pick<Key>({Key::Left, Key::Right, Key::Home, Key::End, Key::Backspace, Key::V, Key::C})
                : KeyAfter(Key::A, random.Integer(0, static_cast<int>(Key::Slash) - static_cast<int>(Key::A) + 1));
        // 0 gives Ctrl with Shift, 1 and 2 Ctrl, 3 and 4 Shift, and 5 to 9 the key alone.
        const int modifiers = random.Integer(0, 10);
        // The agreement leads out of the editor.
        if (key == Key::F1) return;
        if (modifiers == 0) game.KeyDown(Key::LeftShift);
        game.Tap(modifiers < 3 ? Key::LeftCtrl : modifiers < 5 ? Key::LeftShift : Key::None, key);
        game.KeyUp(Key::LeftShift);
    }

    // Below the top bar, whose buttons lead out of the editor.
    Vec2 Somewhere() {
        const Vec2 anywhere{random.Between(0, 1280), random.Between(0, 720)};
        // A third of the positions aim at a floor. It may lie outside the view, hence the clamp
        // below.
        const Vec2 aimed = random.Integer(0, 3) == 0 ? OnScreen(random.Integer(0, scnEditor::floorCount())) : anywhere;
        return glm::clamp(aimed, Vec2(0, 56), Vec2(1279, 719));
    }

    void Click(Vec2 position) {
        // While this text is in sight the click is dropped, and the action does nothing.
        const std::optional<VisibleText> reopen = game.FindText(JXString::Get("editor.openRecent"));
        if (!reopen) game.Click(position, random.Integer(0, 10) == 0 ? Key::MouseRight : Key::MouseLeft);
    }
};

// After each round the level must read back from its file exactly as edited, and undoing the
// round's steps must give the text it began with.
TEST_P(RandomAuthor, NeverBreaksTheLevelOrItsHistory) {
    Open("RRU/RE>RRDR!RR", R"({"floor": 2, "eventType": "Flash"}, {"floor": 5, "eventType": "FromTheFuture", "x": 1})");
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);

        const std::string start = level().Encode();
        // Opening the level is a step too, back to the level before it.
        const std::size_t stepsBefore = editor().history.undoCount();

        // A round stops early at 90 steps, so that the loop below still finds in the history those
        // it has to take back.
        for (int action = 0; action < 75 && editor().history.undoCount() < 90; ++action) Act();
        // Has to come before the shortcuts below, which would otherwise go to a field, a popup or
        // a running play-test.
        CalmDown();
        ASSERT_EQ(game.scene(), GCNS::sceneEditor);

        const std::string edited = level().Encode();
        game.Tap(Key::LeftCtrl, Key::S);
        // Read into a separate level, so that the file is tested and not what the editor holds in
        // memory.
        KORVAN::LevelData read;
        read.Setup();
        ASSERT_TRUE(read.LoadLevel(levelPath()));
        ASSERT_EQ(read.Encode(), edited);

        for (size_t steps = editor().history.undoCount(); steps > stepsBefore; --steps) {
            game.Tap(Key::LeftCtrl, Key::Z);
        }
        ASSERT_EQ(level().Encode(), start);
    }
}

// The seed becomes part of each test's name, so one seed can be run alone.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomAuthor, testing::Values(1, 2, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace twofold::test
