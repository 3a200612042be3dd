/*
 * Checks the orbit of the two planets, from the eased angle that is drawn to landings, scrubbing,
 * miss marks and revival. The tests set the clock, floors or planets directly and then read back
 * the angles and positions. At the clock's tempo here a quarter of a second is a quarter turn.
 */
#include "gameplay/PathTest.h"
#include "gameplay/planets/Orbit.h"
#include "gameplay/planets/PlanetBody.h"
#include "gameplay/planets/scrMissIndicator.h"

namespace twofold {
namespace {

TEST(EasedAngle, EverySecondPartRunsTheEaseMirrored) {
    // An OutQuad is three quarters done at half its time.
    const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 0.75f}, {1, 1}, {1.5f, 1.25f}, {2, 2}, {2.5f, 2.75f}};
    for (const auto& [swept, drawn] : cases) {
        // The sweep of 2 is split into two parts of 1. At 1.5 the second part is half done, and
        // mirrored that gives 1 + (1 - 0.75) = 1.25. Past the target, at 2.5, a third part runs
        // the plain ease again.
        EXPECT_NEAR(scrMisc::EasedAngle(3, 5, 3 + swept, Ease::OutQuad, 2, true), 3 + drawn, 1e-5) << swept;
        EXPECT_NEAR(scrMisc::EasedAngle(3, 1, 3 - swept, Ease::OutQuad, 2, false), 3 - drawn, 1e-5) << swept;
    }
}

TEST(EasedAngle, NoSweepIsAFullTurnAndNoPartsIsNoEase) {
    // Equal start and target count as a sweep of 2 PI. Half of it in time is three quarters in
    // angle, hence 1.5 PI.
    EXPECT_NEAR(scrMisc::EasedAngle(1, 1, 1 + PI, Ease::OutQuad, 1, true), 1 + 1.5f * PI, 1e-5);
    EXPECT_EQ(scrMisc::EasedAngle(0, 2, 0.5f, Ease::OutQuad, 0, true), 0.5f);
}

// The song position stays at 0, so moving `lastHit` back stands for time passing.
class Orbit : public test::PathTest {
protected:
    void ExpectBlueAt(Vec2 offset) const {
        const Vec2 actual = planets.blue.transform().position() - planets.red.transform().position();
        EXPECT_LT(glm::distance(actual, offset), 1e-4f) << actual.x << ", " << actual.y;
    }
};

TEST_F(Orbit, TheVisualOffsetDelaysTheDrawingButNotTheJudgedAngle) {
    clock.lastHit = -0.25;
    Step();
    EXPECT_NEAR(planets.red.angle, PI / 2, 1e-6);
    ExpectBlueAt({1.5f, 0});

    // The 250 ms cancel the quarter second that has passed, so blue is drawn where it started
    // while the judged angle stays.
    scrConductor::visualOffset = 250;
    Step();
    EXPECT_NEAR(planets.red.angle, PI / 2, 1e-6);
    ExpectBlueAt({0, 1.5f});
}

TEST_F(Orbit, LandingsKeepThePlanetsOnTheFloorsAndTheBeatOnTheirTimes) {
    Build("RU>R/E5R!DLR<D7RR");
    Step();
    planets.red.FirstFloorAngleSetup();
    for (int next = 1; Floor(next).nextfloor; ++next) {
        scrPlanet& pivot = *play.chosenplanet;
        pivot.MoveToNextFloor(Floor(next), static_cast<float>(pivot.targetExitAngle), HitMargin::Perfect);
        // The planet that has just landed becomes the pivot for the next floor.
        play.chosenplanet = pivot.other;
        EXPECT_LT(glm::distance(pivot.other->transform().position(), Floor(next).startPos), 1e-4f) << next;
        EXPECT_NEAR(clock.lastHit, Floor(next).entryTime, 1e-5) << next;
        EXPECT_EQ(play.currentSeqID, next);
    }
}

TEST_F(Orbit, AScrubWindsTheOrbitBackToWhereTheMusicComesIn) {
    Build("RRRRRR");
    planets.red.ScrubToFloorNumber(4, 2, true);
    EXPECT_EQ(planets.red.transform().position(), Floor(4).startPos);
    // Two beats of half a turn each wind the angle back by 2 PI, while the target stays half a
    // turn past the entry.
    EXPECT_NEAR(planets.red.snappedLastAngle, Floor(4).entryangle - 2 * PI, 1e-5);
    EXPECT_NEAR(planets.red.targetExitAngle, Floor(4).entryangle + PI, 1e-5);
}

TEST_F(Orbit, TheMusicComesInACountdownBeforeTheCheckpointAtItsSpeed) {
    Build("RRRRRRRRRRRRRRRR");
    clock.countdownTicks = 4;
    EXPECT_EQ(scrController::FindScrubStart(12, false), 8);
    EXPECT_EQ(scrController::FindScrubStart(12, true), 12);
    // No floor after the first lies a countdown before this one.
    EXPECT_EQ(scrController::FindScrubStart(3, false), 3);
    // At double speed the four ticks last only two beats of the floors before, so the start moves
    // from 8 to 10.
    Floor(12).speed = 2;
    EXPECT_EQ(scrController::FindScrubStart(12, false), 10);
}

TEST_F(Orbit, AMissMarkFadesOverABeatAndGoes) {
    const Handle<scrMissIndicator> mark = planets.red.MarkMiss();
    mark->FadeOut();
    // The mark is still there after 25 frames and gone by 35; the handle turns false with it.
    Step(25);
    EXPECT_TRUE(mark);
    Step(10);
    EXPECT_FALSE(mark);
}

TEST_F(Orbit, ARevivedPlanetWearsItsCostumeAgain) {
    const SceneObject& helmet = planets.red.body->samuraiSprite->object();
    planets.red.ToggleSamurai(true);
    planets.red.Die();
    EXPECT_FALSE(helmet.active());
    // Revive has to remember the costume, as nothing calls ToggleSamurai again.
    planets.red.Revive();
    EXPECT_TRUE(helmet.active());
}

}  // namespace
}  // namespace twofold
