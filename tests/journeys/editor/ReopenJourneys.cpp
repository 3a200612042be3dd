// However a gesture or an edit ends, the editor shows what opening the saved level again shows.
#include "journeys/editor/Authoring.h"
#include "journeys/editor/FloorRecord.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"

namespace twofold::test {
namespace {

constexpr float TILE = 1.5f;
// The finest step of a track shift that a level plays, halved.
constexpr float HALF_A_TENTH = TILE / 20;
// Far less than a tenth, and far more than a sum of single-precision places is off by.
constexpr float MISPLACED = 0.01f;
// Twenty floors in a straight line.
constexpr std::string_view STRAIGHT = "RRRRRRRRRRRRRRRRRRR";

MATCHER(IsNear, "") {
    const auto [place, wanted] = arg;
    *result_listener << "at " << place.x << ", " << place.y << " against " << wanted.x << ", " << wanted.y;
    return glm::distance(place, wanted) < 0.03f;
}

class Reopening : public Authoring {
protected:
    static Vec2 PlaceOf(int floor) { return scnEditor::floor(floor).transform().position(); }

    // Such as "3 PositionTrack", in the level's order.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const LevelEvent& evnt : scnEditor::events()) {
            events.push_back(fmt::format("{} {}", evnt.floor, EnumName(evnt.eventType)));
        }
        return events;
    }

    static Vec2 OnScreen(Vec2 world) {
        const Vec2 pixels = scnEditor::camera().WorldToScreen(Vec3(world, 0));
        return {pixels.x, static_cast<float>(Screen::height()) - pixels.y};
    }

    // Alt is held from the press to the release.
    void Grab(int floor) {
        grabbedAt_ = OnScreen(PlaceOf(floor));
        game.KeyDown(Key::LeftAlt);
        game.MovePointer(grabbedAt_);
        game.KeyDown(Key::MouseLeft);
        game.Step();
    }

    // In pixels from the press, downwards.
    void MoveTo(Vec2 pixels) {
        game.MovePointer(grabbedAt_ + pixels);
        game.Step();
    }

    void LetGo() {
        game.KeyUp(Key::MouseLeft);
        game.Step();
        game.KeyUp(Key::LeftAlt);
        game.Step();
    }

    // A tile up, and the key goes down in the frame in which the button is let go, with Alt still held.
    void AltDragEndedBy(int floor, Key modifier, Key key) {
        const Vec2 to = OnScreen(PlaceOf(floor) + Vec2(0, TILE));
        Grab(floor);
        MoveTo(to - grabbedAt_);
        game.KeyDown(modifier);
        game.KeyDown(key);
        game.KeyUp(Key::MouseLeft);
        game.Step();
        game.KeyUp(key);
        game.KeyUp(modifier);
        game.KeyUp(Key::LeftAlt);
        game.Step();
    }

    void AltDrag(int floor, Vec2 byWorld) {
        const Vec2 from = PlaceOf(floor);
        Grab(floor);
        MoveTo(OnScreen(from + byWorld) - grabbedAt_);
        LetGo();
    }

    static std::vector<std::string> DecorationPlaces() {
        std::vector<std::string> places;
        for (const auto& [tag, decorations] : KRVBase::customLevel().decHolder->decorations) {
            for (const Handle<scrDecoration>& decoration : decorations) {
                // Adding zero turns a rounded -0 into 0.
                const Vec2 place = glm::round(Vec2(decoration->transform().position()) * 100.0f) / 100.0f + 0.0f;
                places.push_back(fmt::format("{} at {}, {}", tag, place.x, place.y));
            }
        }
        return places;
    }

    struct Shown {
        std::vector<FloorRecord> floors;
        std::vector<std::string> decorations;
    };

    Shown Record() {
        ui::ClearFocus();
        if (!editor().selection.span().empty()) game.Tap(Key::Escape);
        Settle();
        return {RecordFloors({}), DecorationPlaces()};
    }

    // Saves, opens the file again and compares.
    void ExpectAsReopened() {
        const Shown edited = Record();
        game.Tap(Key::LeftCtrl, Key::S);
        KORVAN::LevelData saved;
        saved.Setup();
        ASSERT_TRUE(saved.LoadLevel(levelPath()));
        ASSERT_EQ(saved.Encode(), level().Encode());
        Command(Key::O, {levelPath()});
        const Shown fresh = Record();
        EXPECT_EQ(FirstDifference(edited.floors, fresh.floors), std::nullopt);
        EXPECT_EQ(edited.decorations, fresh.decorations);
    }

private:
    Vec2 grabbedAt_{0};
};

// A drag shows the floors away from their places until it is stored, and must put them back however it ends.
TEST_F(Reopening, FloorsAreInTheirPlacesHoweverAnAltDragEnds) {
    struct Case {
        std::string name;
        FloorSpan dragged;
        std::vector<Vec2> moves;
        // Pressed with Ctrl while the button is held, after these floors were copied.
        Key key = Key::None;
        bool shift = false;
        FloorSpan copied = {12, 12};
    };
    const Case cases[] = {
        {"let go", {2, 4}, {{0, -140}}},
        {"undone while held", {2, 4}, {{0, -140}}, Key::Z},
        {"events pasted while held", {2, 4}, {{0, -140}}, Key::V, true},
        {"floors pasted while held", {2, 4}, {{0, -140}}, Key::V, false, {12, 13}},
        {"too small to change the offsets", {2, 4}, {{0, -4}}},
        {"away and back", {2, 4}, {{0, -140}, {1, -1}}},
        {"with floor 0, undone while held", {0, 2}, {{0, -140}}, Key::Z},
    };
    for (const Case& gesture : cases) {
        SCOPED_TRACE(gesture.name);
        Open(STRAIGHT, R"({"floor": 12, "eventType": "Flash"})");
        Select(gesture.copied.first, gesture.copied.last);
        game.Tap(Key::LeftCtrl, Key::C);
        Select(gesture.dragged.first, gesture.dragged.last);
        Settle();

        Grab(gesture.dragged.first + 1);
        for (const Vec2 move : gesture.moves) MoveTo(move);
        if (gesture.key != Key::None) {
            if (gesture.shift) game.KeyDown(Key::LeftShift);
            game.Tap(Key::LeftCtrl, gesture.key);
            game.KeyUp(Key::LeftShift);
        }
        LetGo();

        // A later drag measures from where the floors are shown.
        const int next = gesture.dragged.last + 1;
        Select(next, next);
        Settle();
        const Vec2 dropped = PlaceOf(next) + Vec2(0, TILE);
        AltDrag(next, {0, TILE});
        EXPECT_THAT(std::tuple(PlaceOf(next), dropped), IsNear());
        ExpectAsReopened();
    }
}

// A level plays its track shifts to a tenth of a tile. A drag that ends on a half of a tenth, past a floor that a shift
// already moved, is where a shift a hair short of the half would be shown rounded down and written as the half.
TEST_F(Reopening, AnAltDragOntoAHalfOfATenthIsShownAsTheFileHasIt) {
    struct Case {
        std::string name;
        std::string path;
        // A shift of the track, in tiles, on the floor before the dragged one.
        Vec2 shiftBefore;
        int dragged;
        // In pixels, downwards: 27 is a quarter of a tile at the editor's first zoom.
        Vec2 move;
    };
    const Case cases[] = {
        {"the last floor, across", "RRR", {0.4f, 0}, 3, {27, 0}},
        {"a floor with one after it", "RRRRR", {0.4f, 0}, 3, {27, 0}},
        {"the last floor, upwards", "RRRR", {0, 0.2f}, 4, {0, -27}},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.name);
        Open(drag.path, fmt::format(R"({{"floor": {}, "eventType": "PositionTrack", "positionOffset": [{}, {}]}})",
                                    drag.dragged - 1, drag.shiftBefore.x, drag.shiftBefore.y));
        Select(drag.dragged, drag.dragged);
        Settle();
        const float worldPerPixel = 2 * scnEditor::camera().orthographicSize / static_cast<float>(Screen::height());
        const Vec2 letGoAt = PlaceOf(drag.dragged) + Vec2(drag.move.x, -drag.move.y) * worldPerPixel;
        Grab(drag.dragged);
        MoveTo(drag.move);
        LetGo();
        EXPECT_LE(glm::distance(PlaceOf(drag.dragged), letGoAt), HALF_A_TENTH + 0.001f);
        ExpectAsReopened();
    }
}

// The drag of a range shifts the track at its first floor and back after its last. Both shifts must take one move, or
// on a half of a tenth they round apart and every floor after the range moves.
TEST_F(Reopening, ARangeDraggedOntoAHalfOfATenthMovesNoOtherFloor) {
    constexpr std::string_view WINDING = "RRURRDRRURRDRRURRDRRURRDRRURRDRR";
    const std::string straight(40, 'R');
    struct Case {
        std::string name;
        std::string_view path;
        // A shift of the track, in tiles, on the floor before the range.
        Vec2 shiftBefore;
        FloorSpan dragged;
        // In pixels, downwards: 27 is a quarter of a tile at the editor's first zoom.
        Vec2 move;
    };
    const Case cases[] = {
        {"left", straight, {0.4f, 0}, {3, 6}, {-81, 0}},
        {"right", straight, {0.3f, -0.7f}, {9, 12}, {81, 0}},
        {"down", straight, {0, 0.2f}, {17, 18}, {0, 27}},
        {"up", WINDING, {0, 0.2f}, {9, 10}, {0, -27}},
        {"left, along a winding path", WINDING, {0.3f, -0.7f}, {3, 5}, {-81, 0}},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.name);
        Open(drag.path, fmt::format(R"({{"floor": {}, "eventType": "PositionTrack", "positionOffset": [{}, {}]}})",
                                    drag.dragged.first - 1, drag.shiftBefore.x, drag.shiftBefore.y));
        Select(drag.dragged.first, drag.dragged.last);
        Settle();
        std::vector<Vec2> before;
        before.reserve(scnEditor::floorCount());
        for (int floor = 0; floor < scnEditor::floorCount(); ++floor) before.push_back(PlaceOf(floor));
        const float worldPerPixel = 2 * scnEditor::camera().orthographicSize / static_cast<float>(Screen::height());
        const Vec2 letGoBy = Vec2(drag.move.x, -drag.move.y) * worldPerPixel;

        Grab(drag.dragged.first + 1);
        MoveTo(drag.move);
        LetGo();
        ASSERT_EQ(scnEditor::floorCount(), before.size());
        const Vec2 moved = PlaceOf(drag.dragged.first) - before[drag.dragged.first];
        EXPECT_LE(glm::distance(moved, letGoBy), HALF_A_TENTH + 0.001f);
        for (int floor = 0; floor < scnEditor::floorCount(); ++floor) {
            const Vec2 wanted = before[floor] + (drag.dragged.Contains(floor) ? moved : Vec2(0));
            EXPECT_LT(glm::distance(PlaceOf(floor), wanted), MISPLACED) << "floor " << floor;
        }
        ExpectAsReopened();
    }
}

// Whatever a key does in the frame that ends a drag, it does to the level with the drag in it.
TEST_F(Reopening, ACommandInTheFrameThatEndsAnAltDragSeesTheDrag) {
    using ::testing::Contains;
    using ::testing::Not;
    using ::testing::UnorderedElementsAre;
    static constexpr int FLOORS = static_cast<int>(STRAIGHT.size()) + 1;
    struct Case {
        std::string name;
        Key modifier;
        Key key;
        std::function<void()> expect;
        // The floor that is selected and dragged, after `prepare`.
        int dragged = 3;
        std::function<void()> prepare = [] {};
    };
    const auto addFloorAfter2 = [this] {
        Select(2, 2);
        game.Tap(Key::D);
    };
    const Case cases[] = {
        {"save", Key::LeftCtrl, Key::S,
         [this] {
             KORVAN::LevelData saved;
             saved.Setup();
             ASSERT_TRUE(saved.LoadLevel(levelPath()));
             EXPECT_EQ(saved.Encode(), level().Encode());
             EXPECT_THAT(Events(), Contains("3 PositionTrack"));
         }},
        {"copy", Key::LeftCtrl, Key::C,
         [this] {
             Select(8, 8);
             game.Tap(Key::LeftCtrl, Key::V);
             EXPECT_THAT(Events(), Contains("8 PositionTrack"));
         }},
        // A single floor gives up its events, and the shift after it stays.
        {"cut", Key::LeftCtrl, Key::X,
         [] { EXPECT_THAT(Events(), UnorderedElementsAre("12 Flash", "4 PositionTrack")); }},
        {"paste", Key::LeftCtrl, Key::V,
         [] {
             EXPECT_THAT(Events(), Contains("3 PositionTrack"));
             EXPECT_EQ(scnEditor::floorCount(), FLOORS + 2);
         }},
        // The drag is taken back, and not the floor added before it.
        {"undo", Key::LeftCtrl, Key::Z,
         [] {
             EXPECT_THAT(Events(), Not(Contains("3 PositionTrack")));
             EXPECT_EQ(scnEditor::floorCount(), FLOORS + 1);
         },
         3, addFloorAfter2},
        // The drag is a new step, after which there is nothing to redo.
        {"redo", Key::LeftCtrl, Key::Y,
         [] {
             EXPECT_THAT(Events(), Contains("2 PositionTrack"));
             EXPECT_EQ(scnEditor::floorCount(), FLOORS);
         },
         2,
         [&, this] {
             addFloorAfter2();
             game.Tap(Key::LeftCtrl, Key::Z);
         }},
        {"play-test", Key::None, Key::P,
         [this] {
             ASSERT_TRUE(scnEditor::playMode());
             EXPECT_THAT(std::tuple(PlaceOf(3), Vec2(3, 1) * TILE), IsNear());
             game.Tap(Key::Escape);
             EXPECT_THAT(Events(), Contains("3 PositionTrack"));
         }},
    };
    for (const Case& command : cases) {
        SCOPED_TRACE(command.name);
        Open(STRAIGHT, R"({"floor": 12, "eventType": "Flash"})");
        Select(12, 13);
        game.Tap(Key::LeftCtrl, Key::C);
        command.prepare();
        // A selection is a step of the history too, and would leave nothing to redo.
        if (editor().selection.single() != command.dragged) Select(command.dragged, command.dragged);
        Settle();
        AltDragEndedBy(command.dragged, command.modifier, command.key);
        command.expect();
        ExpectAsReopened();
    }
}

// The floors after a track shift move when it goes or comes, and the decorations that stand on them with them.
TEST_F(Reopening, DecorationsFollowTheTrackShiftsThatTheClipboardMoves) {
    struct Case {
        std::string name;
        int copied;
        int selected;
        Key key;
        bool shift = false;
    };
    const Case cases[] = {
        {"cut", 3, 3, Key::X},
        {"pasted over", 3, 1, Key::V},
        {"pasted on top", 3, 1, Key::V, true},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        Open("RRRRRRRR", R"({"floor": 3, "eventType": "PositionTrack", "positionOffset": [0, 2]},
                            {"floor": 5, "eventType": "AddDecoration", "tag": "d"})");
        Select(edit.copied, edit.copied);
        game.Tap(Key::LeftCtrl, Key::C);
        Select(edit.selected, edit.selected);
        if (edit.shift) game.KeyDown(Key::LeftShift);
        game.Tap(Key::LeftCtrl, edit.key);
        game.KeyUp(Key::LeftShift);
        ExpectAsReopened();
    }
}

TEST_F(Reopening, ASettingChangedTimesTheFloorsAsOpeningDoes) {
    struct Case {
        std::string setting;
        std::string value;
    };
    const Case cases[] = {{"countdownTicks", "2"}, {"bpm", "150"}, {"pitch", "150"}, {"offset", "300"}};
    for (const Case& change : cases) {
        SCOPED_TRACE(change.setting);
        Open("RRURRDRR", R"({"floor": 3, "eventType": "SetSpeed", "beatsPerMinute": 200})");
        // Opening shows the song's settings.
        Enter(Part(settings(), change.setting + "/Control"), change.value);
        Settle();
        ASSERT_THAT(level().songSettings.Encode(true),
                    ::testing::HasSubstr(fmt::format(R"("{}": {})", change.setting, change.value)));
        ExpectAsReopened();
    }
}

}  // namespace
}  // namespace twofold::test
