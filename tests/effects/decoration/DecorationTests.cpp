/*
 * Exercises small effects that attach to a scene object: trails, dropped sprites, jolts, time
 * stops and a volume calculation. The fixture supplies one object with a white sprite. The tests
 * add a component to it, move the object or trigger the effect, and step frames by hand. Several
 * of them check what is left behind afterwards, such as extra objects, a shifted position or a
 * stopped clock.
 */
#include "effects/decoration/BeatDecorations.h"
#include "effects/decoration/Jolts.h"
#include "effects/decoration/SpriteInstantiater.h"
#include "effects/decoration/SpriteTrail.h"
#include "platform/scene/Stage.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

class Decorations : public test::EngineTest {
protected:
    Decorations() { object.Add<SpriteRenderer>(Sprite::White()); }

    SceneObject& object = SceneObject::Create("Thing");
};

TEST_F(Decorations, ATrailShowsEarlierPlacesAndRunsOutWhenItsSpriteRests) {
    auto& trail = object.Add<SpriteTrail>();
    const auto shown = [&] {
        std::vector<float> places;
        for (const Handle<SpriteRenderer>& copy : trail.trailObjects()) {
            if (copy->running()) places.push_back(copy->transform().position().x);
        }
        return places;
    };
    trail.setTrailLength(3);
    Step();
    // Counted after the first step, once the copies exist. Equal counts later prove that moving
    // reuses those copies and creates none.
    const size_t objects = Stage::Get().objectCount();
    for (int x = 1; x <= 5; ++x) {
        object.SetPosition(Vec2(x, 0));
        Step();
    }
    // The sprite itself stands at 5, so the three copies show the places before that, newest
    // first.
    EXPECT_EQ(shown(), (std::vector<float>{4, 3, 2}));
    EXPECT_EQ(Stage::Get().objectCount(), objects);
    Step();
    EXPECT_EQ(shown(), (std::vector<float>{4, 3}));
    Step(2);
    EXPECT_TRUE(shown().empty());
    trail.setTrailLength(1);
    // Going from three copies to one removes two objects at once, without waiting for a step.
    EXPECT_EQ(Stage::Get().objectCount(), objects - 2);
}

TEST_F(Decorations, ADroppedSpriteFadesAndGoes) {
    auto& dropper = object.Add<SpriteInstantiater>();
    dropper.spriteAliveTime = 1;
    Step(10);
    object.SetPosition(Vec2(1, 0));
    // Ten steps at rest, one move and 31 more steps leave a single dropped sprite, so drops follow
    // movement and not time. About half of its one second has passed, hence an alpha near 0.5.
    Step(31);
    const auto dropped = Stage::Get().FindAll<KillSpriteAfterTime>();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NEAR(dropped[0]->sr->color.a, 0.5f, 0.05f);
    Step(35);
    EXPECT_FALSE(Stage::Get().FindFirst<KillSpriteAfterTime>());
}

TEST_F(Decorations, RestartedJoltsLeaveTheObjectWhereItWas) {
    auto& kick = object.Add<Kickback>();
    kick.Kick({3, 4, 0});
    EXPECT_LT(glm::distance(object.position(), Vec3(0.3f, 0.4f, 0)), 1e-6f);
    auto& shake = object.Add<Screenshake>();
    // Shakes and kicks are restarted while earlier ones still run. If either took the displaced
    // position for the resting one, the errors would add up and the object would not return to the
    // origin.
    for (int i = 0; i < 5; ++i) {
        shake.Shake();
        kick.Kick({1, 0, 0}, 2);
        Step(2);
    }
    Step(20);
    EXPECT_LT(glm::length(object.position()), 1e-5f);
}

TEST_F(Decorations, AHitstopAlwaysGivesTimeBack) {
    auto& stop = object.Add<Hitstop>();
    stop.Stop(0.1f);
    Step(3);
    EXPECT_EQ(Time::delta(), 0);
    // The second stop begins while time already stands still, so it must not remember a scale of 0
    // as the value to go back to.
    stop.Stop(0.1f);
    Step(10);
    EXPECT_EQ(Time::scale(), 1);
    stop.Stop();
    // Destroying the object in the middle of a stop must restore the time scale, as nothing would
    // be left to end the stop later.
    object.Destroy();
    EXPECT_EQ(Time::scale(), 1);
}

TEST(VolumeTrackers, SilenceGivesAFiniteMultiplier) {
    EXPECT_NEAR(VolumeMultiplier(0.01f, 1, 1.5f), 0.77f, 0.005f);
    // A volume of zero must not lead to infinity. Swapping the last two arguments gives the
    // reciprocal, 2 instead of 0.5.
    EXPECT_NEAR(VolumeMultiplier(0, 1, 1.5f), 0.5f, 0.005f);
    EXPECT_NEAR(VolumeMultiplier(0, 1.5f, 1), 2, 0.005f);
}

}  // namespace
}  // namespace twofold
