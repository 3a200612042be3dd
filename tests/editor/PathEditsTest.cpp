/*
 * Edits levels held as path strings and event lists, then checks what each edit left behind. Tests
 * built on the fixture change one shared level step by step, so a later edit counts floors as the
 * earlier ones left them. Two plain tests at the end need no level and cover letter directions and
 * the snapping of event markers.
 */
#include "editor/editing/PathEdits.h"
#include "editor/view/EventMarkers.h"
#include "levels/custom/LevelBounds.h"
#include "levels/model/LevelModelTest.h"
#include "levels/path/Path.h"

namespace twofold {
namespace {

using enum LevelEventType;
using KORVAN::LevelEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PathEditsTest : public KORVAN::LevelModelTest {
protected:
    std::vector<int> EventFloors() const {
        std::vector<int> floors;
        floors.reserve(level.levelEvents.size());
        for (const LevelEvent& evnt : level.levelEvents) floors.push_back(evnt.FloorInFile());
        return floors;
    }

    // The span points at a local floor without events, which lives until the call returns.
    bool Insert(int after, std::string text) {
        const LooseFloor floor{std::move(text), {}};
        return PathEdits::InsertFloors(level, after, {&floor, 1});
    }
};

TEST_F(PathEditsTest, ModifiersStayWithTheirFloors) {
    level.pathData = "R>/UD<L";
    // Three of the seven characters are modifiers of the letter before them, so four floors and
    // the starting floor 0 remain.
    EXPECT_EQ(PathEdits::FloorCount(level), 5);
    Insert(1, "E");
    EXPECT_EQ(level.pathData, "R>/EUD<L");
    PathEdits::Redirect(level, {3, 4}, Path::FlippedVertically);
    EXPECT_EQ(level.pathData, "R>/EDU<L");
    EXPECT_EQ(PathEdits::CopyFloors(level, FloorSpan::Of(4)).front().text, "U<");
    PathEdits::DeleteFloors(level, FloorSpan::Of(4));
    PathEdits::DeleteFloors(level, FloorSpan::Of(1));
    EXPECT_EQ(level.pathData, "EDL");
}

TEST_F(PathEditsTest, AStrayFirstCharacterRemainsAFloorWhenItMoves) {
    level.pathData = "/R";
    // Behind E the slash would read as a modifier of E, so it is rewritten as U when it moves.
    Insert(0, "E");
    EXPECT_EQ(level.pathData, "EUR");
}

TEST_F(PathEditsTest, EventsFollowTheirFloors) {
    for (const int floor : {3, 5, 8, -4, std::numeric_limits<int>::max()}) Add(floor, Flash);
    Insert(3, "U");
    // Insertion behind floor 3 moves 5 and 8 up by one. The negative floor stays, and so does the
    // largest int, which would overflow.
    EXPECT_THAT(EventFloors(), ElementsAre(3, 6, 9, -4, std::numeric_limits<int>::max()));
    // The span includes both ends: floors 4 to 6 go together with the event on 6, and later events
    // drop by three, so 9 becomes 6.
    PathEdits::DeleteFloors(level, {4, 6});
    EXPECT_THAT(EventFloors(), ElementsAre(3, 6, -4, std::numeric_limits<int>::max() - 3));
}

TEST_F(PathEditsTest, UnknownEventsTravelWithTheirFloorsAndLeaveSnapshotsAlone) {
    ASSERT_TRUE(Load(FileText(R"("version": 2)", R"({"floor": 2, "eventType": "Teleport", "far": 7})")));
    const KORVAN::LevelData snapshot = level.Copy();
    Insert(1, "E");
    PathEdits::RemoveEvents(level, 3);
    // The unknown event, now on floor 3, has outlived RemoveEvents. Its copy lands on floor 2 and
    // the original moves on to 5.
    PathEdits::InsertFloors(level, 0, PathEdits::CopyFloors(level, {2, 3}));
    EXPECT_THAT(EventFloors(), ElementsAre(5, 2));
    EXPECT_THAT(level.Encode(), HasSubstr("\"far\""));
    EXPECT_EQ(level.levelEvents.front().floor, LevelEvent::NoFloor);
    EXPECT_EQ(snapshot.levelEvents.front().FloorInFile(), 2);
}

TEST_F(PathEditsTest, WhatIsNotOnThePathIsRefused) {
    Add(0, Flash);
    const std::string before = level.Encode();
    EXPECT_FALSE(PathEdits::DeleteFloors(level, FloorSpan::Of(0)));
    EXPECT_FALSE(PathEdits::DeleteFloors(level, FloorSpan::Of(11)));
    EXPECT_FALSE(Insert(11, "U"));
    EXPECT_EQ(level.Encode(), before);

    // With the starting floor this is one less than the limit, so a single insertion still fits.
    level.pathData.assign(LevelBounds::MAX_FLOORS - 2, 'R');
    EXPECT_TRUE(Insert(1, "U"));
    EXPECT_FALSE(Insert(1, "U"));
    EXPECT_EQ(LevelBounds::ReasonToRefuse(level), std::nullopt);
}

TEST_F(PathEditsTest, AddedEventsAreCopiesAndKeepToOneOfASoloType) {
    Add(9, Twirl);
    const LooseFloor floor{"R", {LevelEvent(1, Twirl), LevelEvent(1, Twirl), LevelEvent(1, Flash)}};
    // The entries are meant for floors 9, 10 and 11. Nothing lands past floor 10, and a floor
    // keeps one Twirl however many it is offered.
    PathEdits::AddEvents(level, 9, std::vector{floor, floor, floor});
    EXPECT_THAT(EventFloors(), ElementsAre(9, 9, 10, 10));
    EXPECT_NE(level.levelEvents[1].id(), level.levelEvents[3].id());
}

TEST(PathDirections, OnlyTheOppositeLetterPointsBackwards) {
    constexpr std::string_view LETTERS = "RJETUGQHLNZFDBCM";
    for (const char entered : LETTERS) {
        const double entryAngle = Path::LayOut(std::string(1, entered), 1).back().entryangle;
        for (const char next : std::string(LETTERS) + "5678!") {
            EXPECT_EQ(PathEdits::PointsBackwards(next, entryAngle), next == PathEdits::Opposite(entered))
                << entered << next;
        }
    }
}

TEST(EventMarker, SnapsToStepsAndStaysWithinTheSweep) {
    struct Case {
        float entry, exit;
        bool isCCW;
        float bearing, offset;
    };
    for (const Case c : {Case{270, 90, false, 2, 90}, Case{270, 90, false, 272, 0}, Case{270, 90, false, 150, 180},
                         Case{270, 90, true, 200, 75}, Case{270, 270, false, 240, 330},
                         // The nearest step lies just before the entry.
                         Case{18, 126, false, 19, 0}}) {
        // The sweep is in radians, the bearing in degrees. From entry 270, bearing 2 is 92 degrees
        // on and snaps to 90; bearing 150 is 240 on, past the sweep of 180, and is held at 180.
        const FloorSweep floor{.entryangle = c.entry * DEG_TO_RAD, .exitangle = c.exit * DEG_TO_RAD, .isCCW = c.isCCW};
        EXPECT_EQ(EventIndicator::AngleOffsetAt(floor, c.bearing), c.offset) << c.entry << " to " << c.bearing;
    }
}

}  // namespace
}  // namespace twofold
