/*
 * Checks that camera and screen end up the same whether effects are played through or skipped by
 * starting at a later floor. The tests load a level whose events set the scene, then play, restart
 * or scrub to chosen moments and compare the result with fixed expectations. Camera state is read
 * as plain numbers, while colours are taken from screenshots, so what is really drawn counts as
 * well.
 */
#include "effects/EffectsTest.h"
#include "effects/screen/FlashOverlay.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "platform/media/TestMedia.h"
#include "platform/render/Camera.h"

namespace twofold::test {
namespace {

using namespace testing;

class ScreenEffects : public EffectsTest {
protected:
    static Vec2 holder() { return camera().transform().parent()->position(); }
    static Vec2 view() { return camera().transform().position(); }

    // The follow flag becomes 1 or 0 so that a whole state fits one list and one tolerance.
    static std::vector<float> CameraState() {
        return {holder().x, holder().y, camera().transform().rotation(), camera().zoomSize,
                camera().followMode ? 1.0f : 0.0f};
    }

    // At a fraction of the screen from its top left.
    Vec3 ColorAt(Vec2 place) {
        const Image picture = game.Screenshot();
        // Scaling by size minus one keeps a place of 1 on the last pixel.
        const IVec2 pixel(place * Vec2(picture.size() - 1));
        const auto& shown = picture.at(pixel.x, pixel.y);
        return Vec3(shown.r, shown.g, shown.b) / 255.0f;
    }
};

TEST_F(ScreenEffects, TheCameraStandsWhereItsMovesLeftItWhetherPlayedOrSkipped) {
    Load(R"(
        {"floor": 3, "eventType": "MoveCamera", "relativeTo": "Tile", "position": [2, 1], "rotation": 20, "zoom": 150},
        {"floor": 6, "eventType": "MoveCamera", "relativeTo": "LastPosition", "position": [2, 0], "rotation": 5,
         "duration": 30},
        {"floor": 7, "eventType": "MoveCamera", "relativeTo": "LastPosition", "position": [0, 2], "rotation": 5},
        {"floor": 10, "eventType": "MoveCamera", "relativeTo": "Player", "position": [0, -2], "zoom": 80},
        {"floor": 13, "eventType": "MoveCamera", "relativeTo": "Global", "position": [10, 0], "rotation": -90})",
         R"("position": [1, 0], "rotation": 10, "zoom": 120)");
    const Vec2 tile = Floor(3).startPos;
    // One position unit is 1.5 world units, so [2, 1] from the tile gives 3 and 1.5. While the
    // camera follows the player, the holder carries the offset alone. A move from the last
    // position adds to the target of the move before it, even one cut short: stop 9 has 3 + 3, 1.5
    // + 3 and 20 + 5 + 5 degrees. A zoom left out of an event counts as 1.
    const std::pair<int, std::vector<float>> stops[] = {{2, {1.5f, 0, 10, 1.2f, 1}},
                                                        {5, {tile.x + 3, tile.y + 1.5f, 20, 1.5f, 0}},
                                                        {9, {tile.x + 6, tile.y + 4.5f, 30, 1, 0}},
                                                        {12, {0, -3, 0, 0.8f, 1}},
                                                        {15, {15, 0, -90, 1, 0}}};
    player.Begin();
    for (const auto& [floor, state] : stops) {
        // A change of mode must not make the picture jump. Cutting the long move short does.
        ASSERT_TRUE(player.PlayTo(floor - 2));
        // The event behind a stop stands two floors before it: 5 gives 3, 12 gives 10 and 15 gives
        // 13.
        for (int frame = 0; frame < 3 && floor != 9; ++frame) {
            const Vec2 before = view();
            game.Step();
            EXPECT_LT(glm::distance(view(), before), 0.5f) << floor;
        }
        ASSERT_TRUE(player.PlayTo(floor));
        EXPECT_THAT(CameraState(), Pointwise(FloatNear(0.001f), state)) << "played to " << floor;
    }
    for (const auto& [floor, state] : stops) {
        // The long move would still be running then, and a rebuild counts only moves that have ended.
        if (floor == 9) continue;
        RestartAt(floor);
        game.Step(3);
        EXPECT_THAT(CameraState(), Pointwise(FloatNear(0.001f), state)) << "started at " << floor;
    }
}

TEST_F(ScreenEffects, WhatIsUnderWayIsRebuiltPartWayAndPlaysOut) {
    Load(R"(
        {"floor": 2, "eventType": "ShakeScreen", "duration": 1, "strength": 900},
        {"floor": 4, "eventType": "ShakeScreen", "duration": 4, "strength": 100},
        {"floor": 4, "eventType": "Flash", "duration": 4, "startOpacity": 100, "endOpacity": 20},
        {"floor": 4, "eventType": "MoveCamera", "relativeTo": "Global", "position": [4, 0], "rotation": 40, "zoom": 300,
         "duration": 4, "ease": "Linear"})");
    // Four beats last 2 seconds and floor 6 comes 1 second after floor 4, so the linear move is
    // halfway: 3 of 6 units, 20 of 40 degrees, and zoom 2 between 1 and 3.
    scheduler().ScrubToTime(EntryTime(6));
    EXPECT_THAT(holder(), IsAbout(Vec2(3, 0)));
    EXPECT_NEAR(scheduler().camAngle, 20, 0.01);
    EXPECT_NEAR(camera().zoomSize, 2, 0.01);
    // The flash is not linear. At half time it has made three quarters of its change: 1 - 0.75 *
    // 0.8 = 0.4.
    EXPECT_NEAR(FlashOverlay::Get().color().a, 0.4, 0.01);
    // The stronger shake from floor 2 ended at floor 3 and must add nothing.
    EXPECT_THAT(glm::length(Vec2(camera().shake)), AllOf(Gt(0), Le(1)));

    // One second is left, and the effects run it out although play has not begun.
    game.StepSeconds(1.1);
    EXPECT_THAT(CameraState(), Pointwise(FloatNear(0.001f), {6, 0, 40, 3, 0}));
    EXPECT_FLOAT_EQ(FlashOverlay::Get().color().a, 0.2f);
    EXPECT_EQ(camera().shake, Vec3(0));
    EXPECT_FALSE(scheduler().controllingCam);
}

TEST_F(ScreenEffects, FlashesBackgroundsAndMirrorsLookTheSameWhetherPlayedOrSkipped) {
    MakeMedia("sky.png", "color=c=white:s=64x36", "-frames:v 1");
    Load(R"(
        {"floor": 1, "eventType": "CustomBackground", "color": "ff0000"},
        {"floor": 2, "eventType": "CustomBackground", "color": "000000", "bgImage": "sky.png", "imageColor": "00ff00"},
        {"floor": 4, "eventType": "Flash", "plane": "Background", "endColor": "0000ff", "endOpacity": 100},
        {"floor": 7, "eventType": "Flash", "plane": "Foreground", "endColor": "ff00ff", "endOpacity": 100},
        {"floor": 7, "eventType": "HallOfMirrors", "enabled": "Enabled"},
        {"floor": 10, "eventType": "Flash", "endOpacity": 0},
        {"floor": 10, "eventType": "HallOfMirrors", "enabled": "Disabled"},
        {"floor": 10, "eventType": "CustomBackground", "color": "ffff00"})",
         R"("rotation": 30, "trackColor": "000000")");
    const auto expectLookAt = [&](int floor) {
        SCOPED_TRACE(floor);
        const bool image = floor < 10;
        EXPECT_EQ(KRVBase::customLevel().editorBG->active(), !image);
        EXPECT_EQ(camera().Bgcamstatic->backgroundColor, image ? Colors::Black : Color::Rgb(0xFFFF00));
        // The hall of mirrors, on from floor 7 to floor 10, switches this camera off.
        EXPECT_EQ(camera().Bgcamstatic->enabled(), floor != 9);
        EXPECT_EQ(FlashOverlay::Get().enabled(), floor == 6 || floor == 9);
        if (!image) return;
        // Floor 3 shows the white picture tinted green, floor 6 the blue flash and floor 9 the
        // magenta one.
        const Vec3 backdrop = floor == 3 ? Vec3(0, 1, 0) : floor == 6 ? Vec3(0, 0, 1) : Vec3(1, 0, 1);
        EXPECT_THAT(ColorAt(floor == 3 ? Vec2(0.4f, 0.2f) : Vec2(0, 1)), IsAbout(backdrop));
        // Screen positions count from the bottom and ColorAt from the top, hence 1 - y. The black
        // track stands in front of the background flash at floor 6 but is covered by the
        // foreground flash at 9.
        const Vec2 pixels = camera().camobj->WorldToScreen(Floor(floor + 2).startPos) / Vec2(Screen::size());
        EXPECT_THAT(ColorAt({pixels.x, 1 - pixels.y}), IsAbout(floor == 9 ? Vec3(1, 0, 1) : Vec3(0)));
    };
    player.Begin();
    for (const int floor : {3, 6, 9, 12}) {
        ASSERT_TRUE(player.PlayTo(floor));
        expectLookAt(floor);
    }
    for (const int floor : {3, 6, 9, 12}) {
        RestartAt(floor);
        game.Step(30);
        expectLookAt(floor);
    }
}

}  // namespace
}  // namespace twofold::test
