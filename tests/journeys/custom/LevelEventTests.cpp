/*
 * Writes small levels, loads them and checks what their events did to floors, effects, camera and
 * pixels. Through `Edit` the events shape the floors but make no timed effects; `Open` and `Start`
 * lead to play, where those effects run. The last two tests share one level full of effects:
 * `Appearance` turns the state they change into named numbers, and a straight run is compared with
 * one begun further on. The expected figures rest on 120 beats a minute and 1.5 world units for
 * one tile of offset.
 */
#include "effects/filters/ScreenBloom.h"
#include "effects/scrVfxPlus.h"
#include "effects/screen/FlashOverlay.h"
#include "effects/screen/ffxCameraPlus.h"
#include "effects/track/ffxChangeTrack.h"
#include "effects/track/ffxMoveFloorPlus.h"
#include "journeys/custom/CustomLevelTest.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/render/Camera.h"

namespace twofold::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;
using LevelEvents = CustomLevelTest;

constexpr Color RED = Color::Rgb(0xFF0000);
constexpr Color GREEN = Color::Rgb(0x00FF00);
constexpr Color BLUE = Color::Rgb(0x0000FF);

// `read` has to return a value, since its result type becomes the element type and a vector cannot
// hold references.
template <typename Read>
auto OfEachFloor(Read read) {
    std::vector<decltype(read(std::declval<scrFloor&>()))> values;
    for (const Handle<scrFloor>& floor : CustomLevel::floors()) values.push_back(read(*floor));
    return values;
}

std::vector<float> StartTimes(const scrFloor& floor) {
    std::vector<float> times;
    for (const Handle<ffxPlusBase>& effect : floor.plusEffects) times.push_back(effect->startTime);
    return times;
}

TEST_F(LevelEvents, SpeedsTwirlsAndIconsRunOnFromTheirFloor) {
    const auto times = [](int floor, float factor) {
        return Action(floor, "SetSpeed", fmt::format("'speedType': 'Multiplier', 'bpmMultiplier': {}", factor));
    };
    // Floor 7 comes first in the file, yet each multiplier builds on the speed of the floor before
    // it: 180 / 120 = 1.5, 1.5 * 2.06 = 3.09, * 1.04 = 3.21, * 0.46 = 1.48, * 0.44 = 0.65.
    Edit(WriteLevel({.actions = {times(7, 0.44f), Action(1, "SetSpeed", "'beatsPerMinute': 180"), times(2, 2.06f),
                                 times(3, 1.04f), Action(4, "Flash"), Action(4, "Twirl"), Action(4, "Checkpoint"),
                                 times(5, 0.46f), Action(6, "Flash", "'angleOffset': 200")}}));
    using enum FloorIcon;
    // A floor shows one icon: on floor 4 the twirl wins over flash and checkpoint. A factor of
    // 1.04 still counts as the same speed, and the border between snail and double snail lies
    // between 0.46 and 0.44.
    EXPECT_THAT(OfEachFloor([](scrFloor& f) { return f.floorIcon; }),
                ElementsAre(None, Rabbit, DoubleRabbit, SameSpeed, Swirl, Snail, Vfx, DoubleSnail, None));
    EXPECT_THAT(OfEachFloor([](scrFloor& f) { return f.speed; }),
                Pointwise(FloatNear(0.01f), {1.f, 1.5f, 3.09f, 3.21f, 3.21f, 1.48f, 1.48f, 0.65f, 0.65f}));
    EXPECT_FALSE(floor(3).isCCW);
    EXPECT_TRUE(floor(8).isCCW);
    EXPECT_TRUE(level().highBPM);
    // The flash asked for 200 and reads back as 180: a value past the limit is cut, not refused.
    EXPECT_EQ(level().events().back().GetFloat("angleOffset"), 180);
    EXPECT_TRUE(floor(6).plusEffects.empty()) << "editing makes no timed effects";
}

TEST_F(LevelEvents, TheTrackLookIsCarriedAndPassesDoNotStack) {
    const std::string stripes = "'trackColorType': 'Stripes', 'trackColor': 'ff0000', 'secondaryTrackColor': '0000ff'";
    const auto file = WriteLevel(
        {"RRRRRR",
         "'trackColor': '00ff00'",
         {Action(1, "ColorTrack", stripes), Action(4, "ColorTrack", stripes),
          Action(2, "AnimateTrack", "'beatsAhead': 4"), Action(2, "Checkpoint"),
          Action(5, "SetSpeed", "'beatsPerMinute': 240"), Action(3, "PositionTrack", "'positionOffset': [0, 1]"),
          Action(5, "PositionTrack", "'positionOffset': [0, 2], 'editorOnly': 'Enabled'")}});
    const auto heights = [] { return OfEachFloor([](scrFloor& f) { return f.transform().position().y; }); };
    Edit(file);
    const size_t components = floor(2).object().components().size();
    // A second pass over floors already changed. The heights below are read after it, so an offset
    // added twice would show: floor 3 would stand at 3 instead of 1.5.
    level().ApplyEventsToFloors();
    EXPECT_EQ(floor(2).object().components().size(), components);
    // Stripes from floor 1 give red, blue, red, and floor 4 would be blue; its own event starts
    // the pattern again with red. Floor 0 keeps the green of the settings.
    EXPECT_THAT(OfEachFloor([](scrFloor& f) { return f.floorsprite->material.color; }),
                ElementsAre(GREEN, RED, BLUE, RED, RED, BLUE, RED));
    EXPECT_EQ(floor(4).object().Require<ffxChangeTrack>().tilesAhead, 4);
    // From floor 5 the speed is 240 instead of 120, so the same stretch of time spans eight tiles
    // instead of four.
    EXPECT_EQ(floor(5).object().Require<ffxChangeTrack>().tilesAhead, 8);
    EXPECT_THAT(heights(), Pointwise(FloatNear(1e-3f), {0.f, 0.f, 0.f, 1.5f, 1.5f, 4.5f, 4.5f}));

    Open(file);
    // Opened for play, the editor-only offset on floor 5 is left out and only the 1.5 from floor 3
    // remains.
    EXPECT_NEAR(heights().back(), 1.5f, 1e-3f);
}

TEST_F(LevelEvents, RepetitionsFollowTagsAndUnitsAreConverted) {
    WritePicture("level/sky.png", {8, 8}, RED);
    Open(WriteLevel(
        {"RRRRRR",
         "'pitch': 200",
         {Action(1, "RepeatEvents", "'repetitions': 2, 'interval': 2, 'tag': 'a'"),
          Action(1, "MoveCamera", "'eventTag': 'a', 'angleOffset': 90"), Action(1, "Flash", "'eventTag': 'b'"),
          Action(1, "CustomBackground", "'bgImage': 'sky.png', 'eventTag': 'a'"),
          Action(2, "RepeatEvents", "'repetitions': -1"), Action(2, "Flash"),
          Action(3, "SetSpeed", "'beatsPerMinute': 240"),
          Action(3, "MoveTrack",
                 "'duration': 4, 'positionOffset': [0.26, 1], 'startTile': [-8, 'ThisTile'], "
                 "'endTile': [-1, 'End']")}}));
    // Floor 1 is reached at 2 s. The camera move waits 90 degrees, half a beat or 0.25 s, and
    // comes three times, two beats or 1 s apart. The flash bears another tag and comes once; the
    // background gives 2, 3 and 4. The pitch of 200 does not change these times.
    EXPECT_THAT(StartTimes(floor(1)), Pointwise(FloatNear(1e-4f), {2.25f, 3.25f, 4.25f, 2.f, 2.f, 3.f, 4.f}));
    // A repetition count of -1 takes away the event itself, not only its repeats.
    EXPECT_TRUE(floor(2).plusEffects.empty());
    const auto& move = floor(3).object().Require<ffxMoveFloorPlus>();
    // A duration, unlike a start time, is divided by the pitch: four beats at 240 last 1 s, and a
    // pitch of 200 halves that.
    EXPECT_FLOAT_EQ(move.duration, 0.5f);
    // 0.26 is rounded to 0.3 tiles before conversion, and 0.3 * 1.5 = 0.45; unrounded it would be
    // 0.39.
    EXPECT_FLOAT_EQ(move.targetX, 0.45f);
    // Relative tiles are kept on the track: 3 - 8 = -5 becomes 0, and one before the last floor is
    // 6 - 1 = 5.
    EXPECT_EQ(std::pair(move.start, move.end), std::pair(0, 5));
}

TEST_F(LevelEvents, ConditionalEventsAnswerToTheJudgement) {
    const auto background = [](const char* color, const char* tag) {
        return Action(1, "CustomBackground", fmt::format("'color': '{}', 'eventTag': '{}'", color, tag));
    };
    Start({.settings = "'backgroundColor': '000000'",
           .actions = {Action(1, "SetConditionalEvents", "'perfectTag': 'p', 'missTag': 'm', 'lossTag': 'l'"),
                       background("00ff00", "p"), background("0000ff", "m"), background("ff0000", "l")}});
    const Color& shown = camera().Bgcamstatic->backgroundColor;
    EXPECT_EQ(shown, Colors::Black);
    ASSERT_TRUE(player.PlayTo(2));
    EXPECT_EQ(shown, GREEN);
    game.Step(5);
    // So soon after the last hit this press is a miss, which fires the blue event without ending
    // the run.
    player.Press();
    EXPECT_EQ(shown, BLUE);
    ASSERT_TRUE(player.PlayTo(3));
    EXPECT_EQ(shown, GREEN);
    WaitFor(PlayState::Fail2);
    EXPECT_EQ(shown, RED);
    FailAndRetry();
    EXPECT_EQ(shown, Colors::Black);
}

TEST_F(LevelEvents, DecorationsArePlacedFiledAndShown) {
    WritePicture("level/block.png", {100, 100}, RED);
    Open(WriteLevel({.actions = {Action(1, "AddDecoration",
                                        "'decorationImage': 'block.png', 'position': [1, 2], "
                                        "'tag': 'a  b', 'scale': 150"),
                                 Action(99, "AddDecoration", "'relativeTo': 'Global', 'position': [4, 0], 'depth': 50"),
                                 Action(99, "AddDecoration")}}));
    game.StepSeconds(1);
    auto& filed = level().decHolder->decorations;
    // Two decorations fill three lists. The double space in the tag gives `a` and `b` with no
    // empty tag between, and of the two on floor 99, past the end of the track, only the globally
    // placed one is kept.
    ASSERT_EQ(filed.size(), 3);
    EXPECT_EQ(filed["a"], filed["b"]);
    ASSERT_EQ(filed["NO TAG"].size(), 1);
    // Position 4 is 6 units, and a depth of 50 puts the decoration halfway from there to the
    // camera: with the camera at x = 2 it would stand at 4.
    EXPECT_NEAR(filed["NO TAG"][0]->transform().position().x, (6 + camera().transform().position().x) / 2, 1e-3);

    const Vec2 corner = camera().camobj->WorldToScreen({3.6f, 3.6f, 0});
    EXPECT_EQ(game.Screenshot().at(static_cast<int>(corner.x), 360 - static_cast<int>(corner.y)),
              Pixel::FromColor(RED));
}

TEST_F(LevelEvents, ALoopingBackgroundCoversTheViewWhereverTheCameraIs) {
    WritePicture("level/small.png", {500, 400}, RED);
    WritePicture("level/wide.png", {4000, 1200}, RED);
    for (const char* look :
         {"'bgImage': 'small.png', 'parallax': [0, 30]",
          "'bgImage': 'small.png', 'bgDisplayMode': 'Tiled', 'lockRot': 'Enabled', 'parallax': [50, 0]",
          "'bgImage': 'wide.png', 'bgDisplayMode': 'Tiled', 'parallax': [-200, 0]",
          "'bgImage': 'small.png', 'bgDisplayMode': 'Unscaled', 'unscaledSize': 400, 'parallax': [0, 0]"}) {
        Open(
            WriteLevel({.settings = fmt::format("'loopBG': 'Enabled', 'relativeTo': 'Global', 'position': [777, -333], "
                                                "'rotation': 10, {}",
                                                look)}));
        game.StepSeconds(1);
        const Image picture = game.Screenshot();
        // Points near the edges of the 640 by 360 view, where a gap would show. They are red only
        // if the shifted and turned background reaches past them.
        for (const IVec2 at : {IVec2(1, 1), {638, 120}, {1, 358}, {638, 358}}) {
            EXPECT_EQ(picture.at(at.x, at.y), Pixel::FromColor(RED)) << look;
        }
    }
}

// All that the effects of the level below leave behind.
std::map<std::string, float> Appearance() {
    std::map<std::string, float> values;
    // Numbers the parts of a vector, so "camera 2" is the third of the camera's values, its
    // rotation.
    const auto note = [&](const std::string& name, auto vector) {
        for (int i = 0; i < vector.length(); ++i) values[fmt::format("{} {}", name, i)] = vector[i];
    };
    const auto rgba = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    const scrCamera& camera = *scrCamera::instance;
    for (const Handle<scrFloor>& floor : CustomLevel::floors()) {
        const std::string name = fmt::format("floor {}", floor->seqID);
        const Transform& place = floor->transform();
        note(name + " place", Vec4(Vec2(place.position()), place.rotation(), place.localScale().x));
        note(name + " colour", rgba(floor->floorsprite->material.color));
        note(name + " look", Vec2(floor->floorsprite->material.alpha, floor->styleNum));
    }
    const Transform& decoration = KRVBase::customLevel().decHolder->decorations["d"].at(0)->transform();
    note("decoration", Vec3(Vec2(decoration.position()), decoration.rotation()));
    note("camera", Vec4(Vec2(camera.transform().parent()->position()), camera.transform().rotation(), camera.zoomSize));
    note("background", rgba(camera.Bgcamstatic->backgroundColor));
    note("image", rgba(scrCustomBackgroundSprite::instance->displayedSprite->color));
    note("flash", rgba(FlashOverlay::Get().color()));
    note("switches", Vec4(camera.followMode, camera.Bgcamstatic->enabled(), glm::length(camera.shake),
                          camera.object().Require<ScreenBloom>().enabled()));
    for (const auto& [filter, effect] : KRVBase::controller().filterToComp) {
        values[std::string(EnumName(filter))] = effect->enabled();
    }
    return values;
}

// The shared level sets off its effects before the checkpoint on floor 12, so a run begun there
// must restore what it never played.
class LaterStart : public CustomLevelTest {
protected:
    static constexpr int CHECKPOINT = 12;

    LaterStart() { WritePicture("level/sky.png", {8, 8}, Colors::White); }

    std::map<std::string, float> AppearanceAfterCheckpoint() {
        // The `ASSERT_` macros of gtest need a function returning void, hence `EXPECT_TRUE`. Floor
        // 14 plus 0.35 s gives both runs the same moment.
        EXPECT_TRUE(player.PlayTo(CHECKPOINT + 2));
        game.StepSeconds(0.35);
        return Appearance();
    }

    void ExpectAlike(const std::map<std::string, float>& playedThrough) {
        // A name the straight run lacks makes `at` throw; one that only the straight run has goes
        // unnoticed.
        for (const auto& [name, value] : AppearanceAfterCheckpoint()) {
            EXPECT_NEAR(value, playedThrough.at(name), 0.01) << name;
        }
    }

    // Order counts here: Sepia goes on at floor 2 and off at floor 4, and the second camera move
    // builds on the first, 20 + 5 = 25 degrees. Two tile effects start at floors 11 and 13, on
    // either side of the checkpoint.
    const std::filesystem::path file = WriteLevel(
        {"RRRRRRRRRRRRRRRRRRRRRR",
         "'trackAnimation': 'Grow', 'beatsAhead': 4, 'trackDisappearAnimation': 'Shrink'",
         {Action(0, "AddDecoration", "'tag': 'd'"),
          Action(1, "MoveCamera", "'relativeTo': 'Tile', 'position': [3, 1], 'rotation': 20"),
          Action(3, "MoveCamera", "'relativeTo': 'LastPosition', 'position': [2, 0], 'rotation': 5, 'zoom': 150"),
          Action(1, "RecolorTrack", "'trackColorType': 'Stripes', 'trackColor': 'ff0000', 'trackStyle': 'Neon'"),
          Action(2, "RecolorTrack", "'startTile': [13, 'Start'], 'trackColor': '00ff00'"),
          Action(9, "MoveTrack",
                 "'startTile': [11, 'Start'], 'endTile': [12, 'Start'], 'positionOffset': [0, 1], "
                 "'rotationOffset': 30, 'opacity': 50"),
          Action(2, "MoveDecorations", "'tag': 'd', 'positionOffset': [1, 2], 'rotationOffset': 45"),
          Action(2, "CustomBackground", "'color': '102030'"),
          Action(4, "CustomBackground", "'color': '405060', 'bgImage': 'sky.png', 'imageColor': 'ff8000'"),
          Action(3, "Flash", "'endColor': '0000ff', 'endOpacity': 30"), Action(3, "ShakeScreen"),
          Action(2, "SetFilter", "'filter': 'Sepia'"), Action(3, "SetFilter", "'filter': 'Waves'"),
          Action(4, "SetFilter", "'filter': 'Sepia', 'enabled': 'Disabled'"), Action(5, "Bloom"),
          Action(5, "HallOfMirrors"), Action(CHECKPOINT, "Checkpoint")}});
};

TEST_F(LaterStart, ACheckpointLooksAsIfPlayedThrough) {
    Open(file);
    player.Begin();
    const auto playedThrough = AppearanceAfterCheckpoint();
    EXPECT_EQ(playedThrough.at("Waves"), 1);
    EXPECT_NEAR(playedThrough.at("camera 2"), 25, 0.01);

    FailAndRetry();
    player.Begin();
    EXPECT_EQ(controller().currentSeqID, CHECKPOINT);
    EXPECT_EQ(level().checkpointsUsed, 1);
    ExpectAlike(playedThrough);
    EXPECT_TRUE(player.PlayToEnd());
}

TEST_F(LaterStart, ATestRunInTheEditorLooksAsIfPlayedThroughAndLeavesNoTrace) {
    Edit(file);
    game.Step();
    const auto atRest = Appearance();
    const auto playFrom = [this](int number) {
        level().RemakePath();
        GCS::checkpointNum = number;
        ASSERT_TRUE(level().Play(number));
    };
    playFrom(0);
    const auto playedThrough = AppearanceAfterCheckpoint();
    level().ResetScene();
    game.Step();
    EXPECT_TRUE(controller().paused);
    // A hundred times tighter than between two runs, since the reset must bring back the state at
    // rest and not a similar one.
    for (const auto& [name, value] : Appearance()) EXPECT_NEAR(value, atRest.at(name), 1e-4) << name;

    // Starts one floor before the checkpoint, on a scene that has already been played and reset.
    playFrom(CHECKPOINT - 1);
    ExpectAlike(playedThrough);
}

}  // namespace
}  // namespace twofold::test
