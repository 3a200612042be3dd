// Level scenes, built from world files and looked at through the driver.
#include <gmock/gmock.h>

#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/DressedLevel.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

// Pure colours differ by 510 summed over their channels, far more than the difference of 11 that
// Shows lets pass.
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

TEST(LevelScene, EveryBuiltInLevelIsBuiltAndDrawnWithoutAMistake) {
    Driver game({.scene = "1-1"}, {.size = {160, 90}});
    // Guards the loop below, which would check nothing if the list were empty.
    EXPECT_THAT(BuiltInLevelNames(), testing::IsSupersetOf({"1-1", "1-6", "1-X"}));
    for (const std::string& name : BuiltInLevelNames()) {
        SCOPED_TRACE(name);
        Stage::Get().LoadScene(name);
        game.Step(3);
        // The picture itself is not looked at. Taking it makes the level go through drawing.
        game.Screenshot();
        EXPECT_EQ(KRVBase::controller().levelName, name);
    }
}

TEST(LevelScene, EachMistakeIsReportedWithItsLineAndTheLevelStillPlays) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"with sway", "\"with\" must follow a scenery line"},
        {"scenery skye", "\"scenery skye\" is unknown"},
        {"scenery sprite art=nowhere", "there is no art/nowhere.svg"},
        {"scenery strip", "art= is missing"},
        {"scenery sky colors=000000", "colors= means nothing here"},
        {"with beacon", "this needs a sprite"},
        {"scenery group in=later", "no scenery so far has name=later"},
        {"effect fade at=3..9 target=nobody", "no scenery so far has name=nobody"},
        {"effect filter at=3 name=Blur", "name= must be one of: Grayscale"},
    };
    std::string dress;
    for (int line = 1; const auto& [text, message] : mistakes) {
        dress += text + "\n";
        test::ExpectLoggedError(fmt::format("test.world:{}: {}", line++, message));
    }
    DressedLevel level(dress);
    level.Load();
    level.player.Begin();
    EXPECT_TRUE(level.player.PlayToEnd());
    // Played to its end, the level has still reported the unknown target just once.
    EXPECT_EQ(test::TimesLogged("name=nobody"), 1);
}

TEST(LevelScene, SkyAndGroundFillAWideViewAfterALongClimbWithTheCameraTurned) {
    DressedLevel level(R"(scenery sky colours=0000FF
                          scenery strip art=scenery/disc at=0,-2 depth=0.2 below=00FF00
                          effect camera at=2 turn=20 view=2 beats=1)",
                       "(1/2 3/2)*20", {420, 180});
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(38));
    // The camera is turned by 20 degrees, so over a width of 420 pixels the edge of the ground
    // drops by about 153 of the 180 there are. The left side therefore shows ground at 0.6 of the
    // height while the bottom right corner still shows sky.
    EXPECT_TRUE(level.Shows({0, 0}, BLUE));
    EXPECT_TRUE(level.Shows({0, 0.6f}, GREEN));
    EXPECT_TRUE(level.Shows({1, 1}, BLUE)) << "the ground turns with the track";
}

TEST(LevelScene, TrackEffectsReachTheFloorsThatTheyName) {
    DressedLevel level(R"(effect floors at=2 from=+6 to=mark offset=0,2 beats=0.5
                          effect recolour at=2 from=mark colour=FF0000
                          effect track at=20 colour=00FF00)",
                       "1*9 @mark 1*15");
    level.Load();
    level.player.Begin();
    const auto floor = [](int number) -> scrFloor& { return *KRVBase::lm().listFloors.at(number); };
    // Sprite tint and material colour are multiplied, so the check does not depend on which of the
    // two carries the colour.
    const auto colourOf = [&](int number) {
        return floor(number).floorsprite->color * floor(number).floorsprite->material.color;
    };
    // The track colour is already there before the first move is played, from its place in the
    // level onwards.
    EXPECT_NE(colourOf(19), Colors::Green);
    EXPECT_EQ(colourOf(22), Colors::Green);
    ASSERT_TRUE(level.player.PlayTo(4));
    // "+6" counts from the effect's own place, 2 + 6 = 8, and the mark is floor 10. Floors 8 to 10
    // are raised, and those from 10 on are red. The loop looks one floor past each end of the
    // raised range.
    for (int number = 7; number <= 11; ++number) {
        EXPECT_NEAR(floor(number).yGlobal(), number >= 8 && number <= 10 ? 2 : 0, 0.01f) << number;
        EXPECT_EQ(colourOf(number) == Colors::Red, number >= 10) << number;
    }
}

TEST(LevelScene, LowQualityShowsOnlyWhatIsMarkedForIt) {
    DressedLevel level("scenery sky colours=0000FF\nscenery strip art=scenery/disc at=0,-3 below=00FF00");
    level.Load();
    EXPECT_TRUE(level.Shows({0, 1}, GREEN));
    Persistence::SetVisualQuality(VisualQuality::Low);
    // Loaded again so that the scenery is built under the new setting. The strip is not marked for
    // low quality and is left out, which uncovers the sky.
    level.Load();
    EXPECT_TRUE(level.Shows({0, 1}, BLUE));
}

TEST(LevelScene, ThePortalAtTheEndTurnsOverItsFloorWhichGoesToTheBack) {
    DressedLevel level("scenery sky colours=0000FF");
    level.Load();
    const scrFloor& last = *KRVBase::lm().listFloors.back();
    ASSERT_TRUE(last.isportal);
    const SceneObject* portal = last.object().FindChild("LastTilePortal");
    ASSERT_TRUE(portal);
    // The floor goes below the portal's sprites, each of which must have a higher order.
    EXPECT_EQ(last.floorsprite->sortingOrder, -1);
    for (const SpriteRenderer* swirl : portal->GetAllBelow<SpriteRenderer>()) EXPECT_GT(swirl->sortingOrder, -1);
}

TEST(LevelScene, ARestartRebuildsTheSceneryOfItsCheckpoint) {
    DressedLevel level(R"(scenery sky name=sky colours=0000FF
                          scenery sprite art=scenery/disc name=ball
                          effect sky at=2 target=sky colours=00FF00 beats=1
                          effect move at=2 target=ball to=1,1
                          effect move at=5 target=ball to=3,2
                          effect sky at=14 target=sky colours=FF0000 beats=1
                          effect move at=14 target=ball to=0,-4)",
                       "1*10 checkpoint 1*14");
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(17));
    // The change at 14 takes one beat, so by 17 the sky is fully red.
    EXPECT_TRUE(level.Shows({0, 1}, RED));
    // The player stops pressing here, so the run fails by itself. The next press starts again from
    // the checkpoint.
    ASSERT_TRUE(level.game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
    level.player.Press();
    level.player.WaitForPrompt();
    level.game.StepSeconds(1);
    // Effects from before the checkpoint are in place as if finished, and those from 14 are
    // undone. Of the moves at 2 and 5 the later one counts, so the ball is at (3, 2).
    EXPECT_TRUE(level.Shows({0, 1}, GREEN));
    EXPECT_EQ(Vec2(level.Piece("sprite").transform().localPosition()), Vec2(3, 2));
}

TEST(LevelScene, EffectsCountBeatsOfTheMusicWhateverThePlanetsSpeed) {
    DressedLevel level("scenery group name=g\neffect fade at=3 delay=1 target=g to=0 beats=2 ease=Linear", "x2 1/2*24");
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(7));
    // Four notes of half a beat pass between 3 and 7, which is 2 beats. One is the delay and one
    // is half of the fade, hence 0.5. Counted at the doubled speed, 4 beats would have passed and
    // the group would be gone.
    EXPECT_NEAR(level.Piece("group").opacity, 0.5f, 0.05f);
}

TEST(LevelScene, NothingFlashesOrZoomsWithMinimumEffects) {
    DressedLevel level(R"(scenery sky colours=0000FF
                          scenery sky name=lightning colours=FFFFFF opacity=0
                          effect glint at=3 target=lightning beats=4
                          effect flash at=3 colour=FF0000 beats=4
                          effect camera at=start view=2 beats=0)");
    for (const VisualEffects effects : {VisualEffects::Full, VisualEffects::Minimum}) {
        Persistence::SetVisualEffects(effects);
        level.Load();
        level.player.Begin();
        // The glint and the flash both last from 3 to 7, so at 4 they are in full swing.
        ASSERT_TRUE(level.player.PlayTo(4));
        // With full effects the sky must not look blue, so the result is turned into a bool and
        // compared, not simply expected to be true.
        EXPECT_EQ(static_cast<bool>(level.Shows({0, 1}, BLUE)), effects == VisualEffects::Minimum);
        // The doubled view is dropped as well: with minimum effects the zoom stays at 1.
        EXPECT_EQ(scrCamera::instance->zoomSize, effects == VisualEffects::Minimum ? 1 : 2);
    }
}

}  // namespace
}  // namespace twofold
