/*
 * Checks floors from three sides: the drawn pixels where tiles meet, the outline used for picking,
 * and the icon on top. The icon tests change a floor's state and then call UpdateIconSprite, which
 * makes or refreshes the icon from that state.
 */
#include "effects/ffxCheckpoint.h"
#include "foundation/GCS.h"
#include "gameplay/PathTest.h"
#include "gameplay/floors/TileArt.h"
#include "platform/render/Camera.h"
#include "platform/scene/Collider.h"

namespace twofold {
namespace {

using Floors = test::PathTest;

TEST_F(Floors, TilesJoinWithoutASeamAtAnyAngle) {
    // The planets would otherwise cover some of the sampled pixels.
    planets.red.object().SetActive(false);
    planets.blue.object().SetActive(false);
    maker.MakeLevel(Path::LayOut("RUEJR7CR[100]RR", 1.5f, Path::CustomAngles::Honoured));
    Step();
    camera.topos = Floor(6).startPos + Vec3(0, 0, scrCamera::CameraZ);
    camera.timer = 10;
    camera.setCamSizeInstant(6);
    const test::Picture picture = Draw();

    for (int i = 0; Floor(i).nextfloor; ++i) {
        const Vec2 from = Floor(i).startPos;
        const Vec2 to = Floor(i + 1).startPos;
        const Vec2 besideCentreLine = Rotated(to - from, 90) * 0.1f;
        // Samples cover the middle fifth of the way between two floors, where the tiles meet, a
        // tenth of a unit beside the centre line. A seam would pull the red value under the limit.
        for (float share = 0.4f; share < 0.6f; share += 0.005f) {
            const IVec2 pixel = camera.camobj->WorldToScreen(Vec3(Lerp(from, to, share) + besideCentreLine, 0));
            ASSERT_GT(picture.At(pixel.x, pixel.y).r, 0.985f) << "after floor " << i << " at " << share;
        }
    }
}

TEST_F(Floors, ThePickingOutlineFollowsBothArms) {
    auto& collider = SceneObject::Create("Collider").Add<Collider>();
    for (const float turn : {0.0f, 30.0f, 90.0f, 128.6f, 180.0f, -60.0f}) {
        SCOPED_TRACE(turn);
        collider.SetPolygon(TileArt::Outline({.entryBearing = 20, .exitBearing = 20 + turn}));
        for (const float bearing : {20.0f, 20 + turn}) {
            // Along each arm, points 0.65 out and 0.3 to either side are inside, while 0.9 out is
            // past the end.
            EXPECT_TRUE(collider.Contains(Rotated({0.3f, 0.65f}, -bearing)));
            EXPECT_TRUE(collider.Contains(Rotated({-0.3f, 0.65f}, -bearing)));
            EXPECT_FALSE(collider.Contains(Rotated({0, 0.9f}, -bearing)));
        }
        // This direction is opposite the middle of the two arms, where the edge must lie between
        // 0.35 and 0.45 from the centre.
        EXPECT_TRUE(collider.Contains(Rotated({0, -0.35f}, -20 - turn / 2)));
        EXPECT_FALSE(collider.Contains(Rotated({0, -0.45f}, -20 - turn / 2)));
    }
}

TEST_F(Floors, AnIconMadeLaterTakesTheFloorsOpacityAndOrder) {
    Build("RRR");
    Step();
    scrFloor& floor = Floor(1);
    EXPECT_TRUE(floor.object().children().empty());

    floor.SetSortingOrder(250);
    floor.MoveBackBy(3);
    floor.TweenOpacity(0.5f, 0.1f);
    // Lets the tween finish, so the opacities can be compared exactly.
    Step(10);
    floor.floorIcon = FloorIcon::Snail;
    floor.UpdateIconSprite();
    EXPECT_EQ(floor.floorsprite->material.alpha, 0.5f);
    EXPECT_EQ(floor.iconsprite()->color.a, 0.5f);
    EXPECT_EQ(floor.iconsprite()->sortingOrder, 245);
}

TEST_F(Floors, IconsFollowTheCheckpointAndHideAuthorsMarksInPlay) {
    Build("RRR");
    scrFloor& floor = Floor(1);
    // A floor without an icon renderer gives an empty Sprite, so a hidden icon reads as false.
    const auto shown = [&](FloorIcon icon) {
        floor.floorIcon = icon;
        floor.UpdateIconSprite();
        return floor.iconsprite() ? floor.iconsprite()->sprite() : Sprite();
    };
    const FloorArt& art = FloorArt::Get();

    // With an offset of 1, floor 1 stands for checkpoint 2: it stays unlit at checkpointNum 1 and
    // lights up at 2.
    floor.object().Add<ffxCheckpoint>().checkpointTileOffset = 1;
    GCS::checkpointNum = 1;
    EXPECT_EQ(shown(FloorIcon::Checkpoint), art.checkpoint.picture);
    GCS::checkpointNum = 2;
    EXPECT_EQ(shown(FloorIcon::Checkpoint), art.checkpointLit.picture);
    GCS::speedTrialMode = true;
    EXPECT_FALSE(shown(FloorIcon::Checkpoint));

    EXPECT_FALSE(shown(FloorIcon::Vfx));
    play.paused = true;
    EXPECT_EQ(shown(FloorIcon::Vfx), art.vfx.picture);
}

}  // namespace
}  // namespace twofold
