/*
 * Checks that track animations, moves, recolours and decoration moves give the same picture
 * whether a level is played through or entered part way. The fixture reads a floor as its
 * difference from where it started, so a resting floor reads as zero offset and turn. Most tests
 * load events as JSON, then play, restart or scrub to a floor and compare what the floors show.
 * The expected positions imply that one tile of offset is 1.5 world units, and that passing one
 * floor takes one beat.
 */
#include "effects/EffectsTest.h"
#include "effects/track/TrackColorCycles.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/media/TestMedia.h"
#include "platform/tween/Tweens.h"

namespace twofold::test {
namespace {

using namespace testing;

// The readings are relative to the floor's own start position and rotation, so the same
// expectations hold for any floor whatever the shape of the path.
class TrackEffects : public EffectsTest {
protected:
    static Vec2 OffsetOf(int floor) { return Floor(floor).transform().position() - Floor(floor).startPos; }
    static float TurnOf(int floor) { return Floor(floor).transform().rotation() - Floor(floor).startRot.z; }
    static float ScaleOf(int floor) { return Floor(floor).transform().localScale().x; }
    static Color ColorOf(int floor) {
        // The visible colour is the product of the sprite's colour and the material's tint, so a
        // change made to either of them shows up here.
        return Floor(floor).floorsprite->color * Floor(floor).floorsprite->material.tint();
    }

    static bool IsInPlace(int floor) {
        // All four values have to be at rest, since an animation may change just one of them.
        // Offset and turn get a small tolerance, while scale and alpha must be exactly 1.
        return glm::length(OffsetOf(floor)) < 0.001f && std::abs(TurnOf(floor)) < 0.001f && ScaleOf(floor) == 1 &&
               ColorOf(floor).a == 1;
    }

    // Flattens the track to nine numbers per floor, so two moments can be compared in one
    // assertion. The index of a mismatch divided by nine gives the floor, and the remainder gives
    // the value.
    static std::vector<float> TrackState() {
        std::vector<float> state;
        for (int floor = 0; floor < std::ssize(CustomLevel::floors()); ++floor) {
            const Color color = ColorOf(floor);
            state.insert(state.end(), {OffsetOf(floor).x, OffsetOf(floor).y, TurnOf(floor), ScaleOf(floor), color.r,
                                       color.g, color.b, color.a, static_cast<float>(Floor(floor).styleNum)});
        }
        return state;
    }
};

TEST_F(TrackEffects, EveryEntryAndExitKeepsTheSameFloorsInPlaceWhetherPlayedOrSkipped) {
    const std::pair<std::string, std::string> animations[] = {
        {"Assemble", "Scatter"},      {"Assemble_Far", "Scatter_Far"},
        {"Extend", "Retract"},        {"Grow", "Shrink"},
        {"Grow_Spin", "Shrink_Spin"}, {"Fade", "Fade"},
        {"Drop", "Shrink"},           {"Rise", "Fade"}};
    for (const auto& [entry, exit] : animations) {
        SCOPED_TRACE(entry);
        Load("", fmt::format(R"("trackAnimation": "{}", "beatsAhead": 3, "trackDisappearAnimation": "{}",
                                "beatsBehind": 2)",
                             entry, exit));
        // With the player on floor 12, three beats ahead and two behind, floors 10 to 14 must have
        // settled. Floors 0, 5 and 8 have left, and 19 and 39 have yet to arrive.
        const auto expectWindowAround12 = [] {
            for (const int floor : {0, 5, 8, 19, 39}) EXPECT_FALSE(IsInPlace(floor)) << floor;
            for (const int floor : {10, 12, 14}) EXPECT_TRUE(IsInPlace(floor)) << floor;
        };
        player.Begin();
        ASSERT_TRUE(player.PlayTo(12));
        expectWindowAround12();
        // The same window is now reached by a restart, without playing the floors before it, so
        // the animations must be put straight into their state at floor 12.
        RestartAt(12);
        expectWindowAround12();

        player.Begin();
        ASSERT_TRUE(player.PlayToEnd());
        // The last floor must stay after the level ends, and two more seconds give a wrong exit
        // the time to show.
        game.StepSeconds(2);
        EXPECT_TRUE(IsInPlace(39));
    }
}

// The ranges overlap on purpose of the comparison: later events override parts of the first one,
// and two ranges run backwards, such as 30 to 25. The event on floor 15 lies beyond the restart at
// 10, so it must still be waiting to happen.
TEST_F(TrackEffects, ALaterStartShowsTheMovesAndColoursThatPlayingThereDoes) {
    Load(R"(
        {"floor": 1, "eventType": "MoveTrack", "startTile": [20, "Start"], "endTile": [0, "End"],
         "positionOffset": [0, 2], "rotationOffset": 30, "scale": 50, "opacity": 40},
        {"floor": 2, "eventType": "RecolorTrack", "trackColor": "ff0000", "trackStyle": "Neon"},
        {"floor": 3, "eventType": "MoveTrack", "startTile": [30, "Start"], "endTile": [25, "Start"],
         "positionOffset": [1, -1], "duration": 3},
        {"floor": 4, "eventType": "MoveTrack", "startTile": [28, "Start"], "endTile": [33, "Start"], "scale": 150},
        {"floor": 5, "eventType": "RecolorTrack", "startTile": [24, "Start"], "endTile": [21, "Start"],
         "trackColorType": "Stripes", "trackColor": "00ff00", "secondaryTrackColor": "0000ff"},
        {"floor": 15, "eventType": "MoveTrack", "startTile": [0, "End"], "endTile": [0, "End"], "scale": 10})");
    player.Begin();
    ASSERT_TRUE(player.PlayTo(10));
    EXPECT_THAT(OffsetOf(22), IsAbout(Vec2(0, 3)));
    // A later move replaces the offset of an earlier one and does not add to it. Floor 26 was sent
    // to (0, 2) tiles, then to (1, -1), which is (1.5, -1.5) units.
    EXPECT_THAT(OffsetOf(26), IsAbout(Vec2(1.5f, -1.5f)));
    // Although the range is written from 24 down to 21, floor 21 takes the first stripe colour and
    // 22 the second. The alpha of 0.4 comes from the move on floor 1, so recolouring must leave
    // opacity alone.
    EXPECT_THAT(AsVector(ColorOf(21)), IsAbout(Vec4(0, 1, 0, 0.4f)));
    EXPECT_THAT(AsVector(ColorOf(22)), IsAbout(Vec4(0, 0, 1, 0.4f)));
    EXPECT_FLOAT_EQ(TurnOf(39), 30);
    const std::vector<float> played = TrackState();

    RestartAt(10);
    EXPECT_THAT(TrackState(), Pointwise(FloatNear(0.001f), played));
    player.Begin();
    ASSERT_TRUE(player.PlayTo(18));
    // Shows that the restart did not drop or use up the event on floor 15, which shrinks the last
    // floor to 10 percent.
    EXPECT_FLOAT_EQ(ScaleOf(39), 0.1f);
}

TEST_F(TrackEffects, ARunningMoveIsRebuiltPartWayFromTheEndOfTheOneItCutShort) {
    Load(R"(
        {"floor": 2, "eventType": "MoveTrack", "startTile": [20, "Start"], "endTile": [21, "Start"],
         "positionOffset": [0, 4], "duration": 16, "ease": "Linear"},
        {"floor": 4, "eventType": "MoveTrack", "startTile": [21, "Start"], "endTile": [21, "Start"],
         "duration": 8, "ease": "Linear"})");
    // Four beats of the first move have passed at floor 6, so floor 20 is at 4/16 of 6 units,
    // which is 1.5. On floor 21 the second move took over at floor 4. It starts from the full 6
    // units the first was heading for, and after 2 of its 8 beats 4.5 are left.
    scheduler().ScrubToTime(EntryTime(6));
    EXPECT_THAT(OffsetOf(20), IsAbout(Vec2(0, 1.5f)));
    EXPECT_THAT(OffsetOf(21), IsAbout(Vec2(0, 4.5f)));
    game.StepSeconds(1);
    // One second is two more beats here, so the second move is at 4/8 and half of the 6 units
    // remains.
    EXPECT_THAT(OffsetOf(21), IsAbout(Vec2(0, 3)));
}

TEST_F(TrackEffects, ARebuiltMoveDoesNotBringBackFloorsThatHaveGoneSince) {
    Load(R"({"floor": 1, "eventType": "MoveTrack", "startTile": [0, "Start"], "endTile": [0, "End"], "scale": 80})",
         R"("trackDisappearAnimation": "Shrink", "beatsBehind": 2)");
    RestartAt(20);
    // The move to 80 percent covers the whole track, but floor 10 left long before floor 20, so
    // rebuilding the move must not give it a size again. Floor 19 is one beat behind, within the
    // two allowed, and keeps 0.8.
    EXPECT_EQ(ScaleOf(10), 0);
    EXPECT_FLOAT_EQ(ScaleOf(19), 0.8f);
}

TEST(ColorCycle, EachKindHasItsOwnCurve) {
    using enum TrackColorType;
    // Glow goes to the second colour and back within a cycle, Blink runs to it and jumps back, and
    // Switch changes over at exactly 0.5. Rainbow ignores both colours. At phase 0.05 it expects
    // 0.45 green, where a plain hue of 0.05 would give 0.3.
    const std::tuple<TrackColorType, float, Vec4> cases[] = {
        {Glow, 0.25f, {0.5f, 0, 0.5f, 1}}, {Glow, 0.5f, {0, 0, 1, 1}},        {Glow, 0.99f, {1, 0, 0, 1}},
        {Blink, 0.9f, {0.1f, 0, 0.9f, 1}}, {Switch, 0.49f, {1, 0, 0, 1}},     {Switch, 0.5f, {0, 0, 1, 1}},
        {Rainbow, 0.4f, {0, 1, 0.4f, 1}},  {Rainbow, 0.05f, {1, 0.45f, 0, 1}}};
    for (const auto& [type, phase, color] : cases) {
        EXPECT_THAT(AsVector(ColorCycle{type, Colors::Red, Colors::Blue}.At(phase)), IsAbout(color))
            << EnumName(type) << " at " << phase;
    }
}

TEST_F(TrackEffects, ColourCyclesRunInStepWhereverTheCameraGoesUntilTheyAreStopped) {
    Load(R"({"floor": 30, "eventType": "RecolorTrack", "startTile": [30, "Start"], "endTile": [30, "Start"],
             "trackColor": "00ff00"})",
         R"("trackColorType": "Blink", "trackColor": "000000", "secondaryTrackColor": "ff0000",
            "trackColorAnimDuration": 1, "trackColorPulse": "Forward", "trackPulseLength": 10)",
         200);
    // Blink from black to red makes the red channel equal to the phase, so the phase can be read
    // off the colour.
    const auto phaseOf = [](int floor) { return ColorOf(floor).r; };
    const auto ahead = [](float phase, float of) { return Wrap(phase - of, 1); };
    // The pulse spreads one cycle over 10 floors, so floor 3 lags floor 0 by 0.3, which wraps to
    // 0.7.
    EXPECT_NEAR(ahead(phaseOf(3), phaseOf(0)), 0.7, 0.001);

    const float atFloor1 = phaseOf(1);
    const float unseen = phaseOf(153);
    const double then = Time::unscaledNow();
    player.Begin();
    ASSERT_TRUE(player.PlayTo(31));
    EXPECT_EQ(phaseOf(153), unseen);
    // Floors 1 and 31 are three whole pulses apart and so share a phase. Floor 31 must therefore
    // have advanced by the elapsed time, even though it was out of view at first. The remainder
    // drops whole cycles of one second.
    EXPECT_NEAR(std::remainder(phaseOf(31) - atFloor1 - (Time::unscaledNow() - then), 1), 0, 0.001);
    EXPECT_EQ(ColorOf(30), Colors::Green);

    // Completing tweens must not end an endless cycle: six steps later it is 0.1 further on.
    // Killing them does end it, so the next six steps add nothing.
    Tweens::CompleteAll();
    const float before = phaseOf(32);
    game.Step(6);
    EXPECT_NEAR(ahead(phaseOf(32), before), 0.1, 0.001);
    Tweens::KillAll();
    game.Step(6);
    EXPECT_NEAR(ahead(phaseOf(32), before), 0.1, 0.001);
}

TEST_F(TrackEffects, DecorationMovesOfThePastCatchUpWhenPlayBegins) {
    MakeMedia("leaf.png", "color=c=green:s=8x8", "-frames:v 1");
    Load(R"(
        {"floor": 0, "eventType": "AddDecoration", "decorationImage": "leaf.png", "tag": "a b", "rotation": 10},
        {"floor": 0, "eventType": "AddDecoration", "decorationImage": "leaf.png", "tag": ""},
        {"floor": 1, "eventType": "MoveDecorations", "tag": "a", "positionOffset": [5, 5], "duration": 50},
        {"floor": 2, "eventType": "MoveDecorations", "tag": "b nobody a", "positionOffset": [2, 0],
         "rotationOffset": 45, "scale": 200},
        {"floor": 3, "eventType": "MoveDecorations", "tag": "", "positionOffset": [0, -2]})");
    const auto tagged = [](const std::string& tag) -> scrDecoration& {
        return *KRVBase::customLevel().decHolder->decorations.at(tag).front();
    };
    for (const int start : {0, 12}) {
        RestartAt(start);
        // A restart alone leaves decorations at their start, even at floor 12 with all the moves
        // in the past. They catch up after Begin.
        EXPECT_EQ(tagged("a").pivotPosition(), tagged("a").startPos);
        player.Begin();
        ASSERT_TRUE(player.PlayTo(14));
        EXPECT_THAT(tagged("a").pivotPosition() - tagged("a").startPos, IsAbout(Vec2(3, 0)));
        EXPECT_FLOAT_EQ(tagged("a").transform().rotation(), 55);
        EXPECT_FLOAT_EQ(tagged("a").transform().localScale().y, 2);
        EXPECT_THAT(tagged("NO TAG").pivotPosition() - tagged("NO TAG").startPos, IsAbout(Vec2(0, -3)));
    }
}

}  // namespace
}  // namespace twofold::test
