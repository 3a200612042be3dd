// Working on a level with the mouse, and what the editor shows around it.
#include "editor/overlays/EditorPopups.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EventMarkers.h"
#include "editor/view/PathAids.h"
#include "gameplay/camera/scrCamera.h"
#include "journeys/editor/EditorTest.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/graphics/Image.h"

namespace twofold::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using EditorPointerTest = EditorTest;

// The distance between neighbouring floors, in the level's units: floor 2 of a straight path
// stands at (3, 0).
constexpr float TILE = 1.5f;

MATCHER_P(IsNear, point, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    // Converting to Vec2 drops the depth, so positions with two or three coordinates can both be
    // compared.
    return glm::distance(Vec2(arg), Vec2(point)) < 0.03f;
}

TEST_F(EditorPointerTest, ClicksSelectAndShiftClicksMakeRanges) {
    game.KeyDown(Key::LeftShift);
    // With no floor selected there is no anchor for a range, so a Shift click selects nothing.
    ClickAt(PlaceOf(1));
    EXPECT_TRUE(selected().empty());
    game.KeyUp(Key::LeftShift);

    // Neighbours are not hidden by the ring of buttons.
    for (const int floor : {2, 1, 0, 1}) {
        ClickAt(PlaceOf(floor));
        EXPECT_EQ(selected(), FloorSpan::Of(floor));
    }
    game.KeyDown(Key::LeftShift);
    ClickAt(PlaceOf(3));
    EXPECT_EQ(selected(), (FloorSpan{1, 3}));
    // The range turns about the floor clicked without Shift: floor 1 stays its end, and 3 is let
    // go.
    ClickAt(PlaceOf(0));
    EXPECT_EQ(selected(), (FloorSpan{0, 1}));
    game.KeyUp(Key::LeftShift);
    ClickAt({0, 2});
    EXPECT_TRUE(selected().empty());
}

TEST_F(EditorPointerTest, ClicksOnOneSpotGoThroughTheFloorsThere) {
    // The four keys build a square, up, left, down and right, which brings floor 5 back onto floor
    // 1. Escape then clears the selection, so that the first click starts with floor 1.
    Press("Home Right W A S D Escape");
    for (const int floor : {1, 5, 1}) {
        ClickAt(PlaceOf(1));
        EXPECT_EQ(selected(), FloorSpan::Of(floor));
    }
}

TEST_F(EditorPointerTest, ADragPansWithoutSelectingButAShakyClickSelects) {
    Drag(PlaceOf(1), PlaceOf(1) + Vec2(-1, 2));
    // The camera moves against the pointer: a drag by (-1, 2) takes it from the origin to (1, -2),
    // so the level follows the hand.
    EXPECT_THAT(scnEditor::camera().transform().position(), IsNear(Vec2(1, -2)));
    EXPECT_TRUE(selected().empty());
    // A movement this small still counts as a click.
    Drag(PlaceOf(1), PlaceOf(1) + Vec2(0.02f, 0));
    EXPECT_EQ(selected(), FloorSpan::Of(1));

    game.TurnWheel(-100);
    game.Step();
    // The wheel was turned far past the end of the zoom, which stops at 15.
    EXPECT_EQ(scrCamera::instance->userSizeMultiplier, 15);
}

TEST_F(EditorPointerTest, TheRingBuildsAndItsBackwardButtonDeletes) {
    Press("Home");
    // Find throws when nothing of that name is shown. From floor 0, A would lead back against the
    // first R, so the ring leaves it out.
    EXPECT_THROW(Find("A button"), std::runtime_error);
    // Leaves floor 0 alone, so the path at the end is exactly what the ring built.
    Press("End ^Left ^Delete");
    Click("D button");
    Click("W button");
    Click("Q button");
    // C points straight back along the Q just built and deletes it. Shift then turns Y into T, and
    // Space turns back from T, which gives F.
    Click("C button");
    game.KeyDown(Key::LeftShift);
    Click("Y button");
    game.KeyUp(Key::LeftShift);
    Settle();
    game.ClickText("Space");
    EXPECT_EQ(level().pathData, "RUTF");
}

TEST_F(EditorPointerTest, AMarkerDraggedRoundItsFloorDelaysItsEvent) {
    Press("Home Right 2");
    // The Twirl has no delay to set and so no marker. The event added next has one, and it is the
    // only one that GetBelow can find.
    EXPECT_THAT(editor().object().GetAllBelow<EventIndicator>(), IsEmpty());
    Press("] 1");
    const auto delay = [] { return scnEditor::events().back().GetFloat("angleOffset"); };
    const auto marker = [] { return editor().object().GetBelow<EventIndicator>()->circlePosition(); };

    // The twirl makes the planet pass below the floor.
    Drag(marker(), PlaceOf(1) + Vec2(0.05f, -1.2f));
    // The planet comes from the left and turns a quarter to get below. The drop is about 2 degrees
    // off and not on the orbit, yet the delay is a round 90 and the marker returns to its ring.
    EXPECT_EQ(delay(), 90);
    EXPECT_THAT(marker(), IsNear(PlaceOf(1) + Vec2(0, -EventIndicator::ORBIT_RADIUS)));
    EXPECT_EQ(selected(), FloorSpan::Of(1));
    Press("^Z");
    EXPECT_EQ(delay(), 0);

    scnEditor::events().back().Set("angleOffset", 50);
    // The delay was written directly, so the marker moves only once the events are applied. The
    // click on it must then leave 50 as it is.
    editor().ApplyEventsToFloors();
    ClickAt(marker());
    EXPECT_EQ(delay(), 50);
}

TEST_F(EditorPointerTest, AMarkerLetGoAsPlayStartsKeepsItsTurn) {
    Press("Home Right 2 ] 1");
    const auto marker = [] { return editor().object().GetBelow<EventIndicator>()->circlePosition(); };
    Grab(marker(), PlaceOf(1) + Vec2(0.05f, -1.2f));
    // P goes down and the button comes up before the same Step, so play starts in the frame that
    // ends the drag. The turn must still be stored.
    game.KeyDown(Key::P);
    game.KeyUp(Key::MouseLeft);
    game.Step();
    game.KeyUp(Key::P);
    EXPECT_TRUE(scnEditor::playMode());
    EXPECT_EQ(scnEditor::events().back().GetFloat("angleOffset"), 90);
}

TEST_F(EditorPointerTest, AltDraggedFloorsStayWhereTheyAreDropped) {
    Press("Home Right +Right");
    game.KeyDown(Key::LeftAlt);
    // Dragging one floor of the selection moves both. Up and then right takes floor 2 from (2, 0)
    // to (3, 1) in tiles, and floor 1 to (2, 1).
    Drag(PlaceOf(2), PlaceOf(2) + Vec2(0, TILE));
    Drag(PlaceOf(1), PlaceOf(1) + Vec2(TILE, 0));
    game.KeyUp(Key::LeftAlt);
    // Floor 1 carries the shift for the range, and floor 3 takes it back so that the rest of the
    // path stays. The second drag changes these two events instead of adding more.
    EXPECT_THAT(Events(), ElementsAre("1 PositionTrack", "3 PositionTrack"));
    EXPECT_THAT(PlaceOf(2), IsNear(Vec2(3, 1) * TILE));
    EXPECT_THAT(PlaceOf(3), IsNear(Vec2(3, 0) * TILE));
    EXPECT_EQ(selected(), (FloorSpan{1, 2}));
    // The line joins the edge where floor 1 used to meet floor 0 with the same edge where it
    // stands now, half a tile left of (2, 1).
    EXPECT_THAT(editor().aids->object().GetBelow<LineRenderer>()->points(),
                ElementsAre(IsNear(Vec2(0.5f, 0) * TILE), IsNear(Vec2(1.5f, 1) * TILE)));

    Press("^Z");
    EXPECT_THAT(PlaceOf(2), IsNear(Vec2(2, 1) * TILE));
}

TEST_F(EditorPointerTest, AnUndoInTheMiddleOfADragEndsIt) {
    Press("End D");
    game.KeyDown(Key::LeftAlt);
    Grab(PlaceOf(11), PlaceOf(11) + Vec2(0, 1));
    // This takes away floor 11 while the pointer still holds it, so letting go must not write a
    // position for it.
    Press("^Z");
    LetGo();
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(selected(), FloorSpan::Of(10));
}

TEST_F(EditorPointerTest, FloorNumbersFollowTheViewAndRestDuringPlay) {
    Press("End D D D D D D D D D D ^F Escape");
    Settle();
    ASSERT_TRUE(game.FindText("19"));
    // Both are measured on the screen once the view is at rest, within 4 pixels.
    EXPECT_LT(glm::distance(game.FindText("19")->centre, OnScreen(PlaceOf(19))), 4);
    Press("End P");
    game.Step(10);
    EXPECT_FALSE(game.FindText("19"));
    Press("Escape");
    Settle();
    EXPECT_TRUE(game.FindText("19"));
    Press("^F");
    EXPECT_FALSE(game.FindText("19"));
}

TEST_F(EditorPointerTest, MenusOpenAndCloseAsExpected) {
    const EditorPanels& panels = *editor().panels;
    Click("File button");
    EXPECT_TRUE(panels.showingFileActions());
    Click("File button");
    EXPECT_FALSE(panels.showingFileActions());

    Press("Escape");
    Settle();
    game.ClickText("Shortcuts (ctrl-h)");
    Settle();
    EXPECT_FALSE(game.FindText("Save (ctrl-s)"));
    EXPECT_TRUE(game.FindText("ctrl-z: Undo"));
    game.Click({640, 715});
    Settle();
    EXPECT_FALSE(game.FindText("ctrl-z: Undo"));

    // The settings page takes the keys, and the Escape that closes it.
    Press("End");
    Click("settings tool");
    Settle();
    Press("Backspace Escape");
    EXPECT_FALSE(Singletons::pauseMenu->IsShown());
    // Neither key reached the level: Backspace would have selected floor 9, and Escape would have
    // left no selection.
    EXPECT_EQ(selected(), FloorSpan::Of(10));
}

TEST_F(EditorPointerTest, TheFileButtonBrightensUnderThePointer) {
    const EditorPanels& panels = *editor().panels;
    const auto alphas = [&] { return std::pair(panels.fileIcon->color.a, panels.fileArrow->color.a); };
    Settle();
    game.MovePointer(Find("File button"));
    game.Step();
    // One frame is not enough to brighten, so the button fades in rather than jumping. The fade
    // from 0.5 to 1 must be over within 0.3 seconds.
    EXPECT_LT(alphas().first, 0.6f);
    game.StepSeconds(0.3);
    EXPECT_EQ(alphas(), std::pair(1.0f, 1.0f));
    game.MovePointer({640, 400});
    game.StepSeconds(0.3);
    EXPECT_EQ(alphas(), std::pair(0.5f, 0.5f));
}

// The popup has the keys, and the plain keys' commands wait with the file button's fade.
TEST_F(EditorPointerTest, TheFileButtonRestsWhileAPopupIsOpen) {
    const EditorPanels& panels = *editor().panels;
    const auto alphas = [&] { return std::pair(panels.fileIcon->color.a, panels.fileArrow->color.a); };
    Settle();
    Press("F1");
    Settle();
    ASSERT_TRUE(editor().popups->showingPopup());
    // Taken with the popup already open, so it holds whatever the button rests at then.
    const auto resting = alphas();
    game.MovePointer(Find("File button"));
    game.StepSeconds(0.3);
    EXPECT_EQ(alphas(), resting);
}

class EditorScreenTest : public EditorTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    EditorScreenTest() : EditorTest({GetParam().first, GetParam().second}) {}
};

TEST_P(EditorScreenTest, EveryTextFitsAndIsOnTheScreen) {
    // The keys build on one another: the texts are checked with no selection, with a floor
    // selected, on two more pages of events and with the shortcuts open.
    for (const std::string_view keys : {"^= ^= ^= Escape", "Escape End D", "]", "]", "^H"}) {
        Press(keys);
        Settle();
        for (const VisibleText& text : game.Texts()) {
            EXPECT_TRUE(text.fits) << text.text;
            EXPECT_THAT(text.text, ::testing::Not(::testing::HasSubstr("missing key")));
        }
    }
    const Rect screen{Vec2(0), Vec2(Screen::size())};
    const Rect shortcuts = editor().panels->shortcutsPanel->ScreenRect();
    // The intersection equals the panel only where the panel lies wholly on the screen.
    EXPECT_EQ(screen.Intersection(shortcuts), shortcuts);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EditorScreenTest, ::testing::Values(std::pair(800, 600), std::pair(1680, 720)));

}  // namespace
}  // namespace twofold::test
