/*
 * Steps a small level frame by frame and checks where the camera's follow move, pulse and turn
 * have got to part of the way through.
 */
#include "gameplay/PathTest.h"
#include "platform/render/Camera.h"

namespace twofold {
namespace {

using PlayCamera = test::PathTest;

TEST_F(PlayCamera, AFollowMoveTakesTwoBeatsAtTheFloorsSpeedIfAskedTo) {
    Step();
    planets.red.transform().SetPosition(Vec2(4, 0));
    camera.Refocus(planets.red.transform());
    // A quarter of 4 units in 15 frames means a move of 60. At speed 2 it takes 30, so 15 frames
    // cover half of the 3 units left: 1 + 1.5 = 2.5.
    Step(15);
    EXPECT_NEAR(camera.x(), 1, 1e-3);

    camera.speedAffectedByBPMChanges = true;
    play.speed = 2;
    camera.Refocus(planets.red.transform());
    Step(15);
    EXPECT_NEAR(camera.x(), 2.5, 1e-3);
    Step(60);
    EXPECT_EQ(camera.transform().position(), Vec3(4, 0, scrCamera::CameraZ));
}

TEST_F(PlayCamera, APulseWaitsOutAPauseAndTheMovingBackgroundZoomsAlong) {
    camera.userSizeMultiplier = 0.5f;
    camera.Pulse();
    Step(30);
    play.paused = true;
    Step(30);
    EXPECT_NEAR(camera.camobj->orthographicSize, 2.45, 1e-3);
    EXPECT_EQ(camera.BGcam->orthographicSize, camera.camobj->orthographicSize);
}

TEST_F(PlayCamera, TurnsAddUpAndGoOnFromWhereTheLastHadGot) {
    camera.rotdur = 1;
    camera.RotateSmooth(90);
    Step(30);
    camera.RotateSmooth(90);
    Step(30);
    // The second turn starts at 45 and aims at 90 + 90 = 180.
    EXPECT_NEAR(camera.transform().rotation(), (45 + 180) / 2.0, 0.01);
}

}  // namespace
}  // namespace twofold
