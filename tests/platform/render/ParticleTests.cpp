/*
 * Runs particle systems for a stretch of simulated time and checks how many particles live, where
 * they are and how they look. Make builds a system on an object of its own, optionally under a
 * parent, and Pass steps the engine until the time is up. Expected counts follow from rate,
 * lifetime and bursts, mostly with a tolerance of one for the frame in which a particle falls due.
 */
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

class ParticleTest : public test::EngineTest {
protected:
    static ParticleSystem& Make(ParticleSettings settings, SceneObject* parent = nullptr) {
        return SceneObject::Create("Particles", parent).Add<ParticleSystem>(std::move(settings));
    }

    // Measures unscaled time, since with a time scale of 0 the scaled clock would stand still and
    // the loop would not end. The 1e-4 taken off keeps rounding from adding a frame.
    void Pass(float seconds) {
        for (const double end = Time::unscaledNow() + seconds - 1e-4; Time::unscaledNow() < end;) Step();
    }
};

TEST_F(ParticleTest, RatesBurstsAndCyclesGiveTheirCounts) {
    const auto& steady = Make({.ratePerSecond = 25, .lifetimeSeconds = 9});
    const auto& once = Make({.looping = false, .ratePerSecond = 25, .lifetimeSeconds = 9});
    const auto& bursting = Make({.bursts = {{5}, {100, 0.7f}}, .lifetimeSeconds = 9});
    const auto& dying = Make({.ratePerSecond = 100, .lifetimeSeconds = 0.5f});
    const auto& flood = Make({.maxParticles = 50, .ratePerSecond = 1e30f});
    Pass(2.5f);
    // 25 a second for 2.5 seconds is 62.5.
    EXPECT_NEAR(steady.particleCount(), 62, 1);
    EXPECT_NEAR(once.particleCount(), 25, 1);
    EXPECT_FALSE(once.isEmitting());
    // The cycle restarts each second: 5 particles at 0, 1 and 2 seconds and 100 at 0.7 and 1.7
    // make 15 + 200.
    EXPECT_EQ(bursting.particleCount(), 215);
    // Births and deaths balance at rate times lifetime, 100 * 0.5.
    EXPECT_NEAR(dying.particleCount(), 50, 1);
    EXPECT_EQ(flood.particleCount(), 50);
}

// A frame turns the emitter by 75 degrees, an arc of about 1.96 units or 39 particles at 20 per
// unit. Placed on the straight line between two positions, the middle ones would be only 1.19 from
// the centre instead of 1.5.
TEST_F(ParticleTest, AFastOrbitLeavesAnEvenRoundTrailAndAJumpNone) {
    auto& trail = Make({.worldSpace = true, .ratePerUnit = 20, .lifetimeSeconds = 0.05f});
    for (int frame = 0; frame < 10; ++frame) {
        trail.transform().SetPosition(Rotated({1.5f, 0}, 75.0f * static_cast<float>(frame)));
        Step();
    }
    ASSERT_GT(trail.particleCount(), 100);
    for (int i = 1; i < trail.particleCount(); ++i) {
        ASSERT_NEAR(glm::length(trail.LookOf(i).position), 1.5f, 0.001f);
        ASSERT_NEAR(glm::distance(trail.LookOf(i).position, trail.LookOf(i - 1).position), 0.05f, 0.001f);
    }

    trail.transform().SetPosition(Vec2(50, 0));
    Step();
    // Particles strewn along the jump to x = 50, or born at its end, would stretch the bounds past
    // 3.
    EXPECT_LT(trail.bounds().max.x, 3);
}

TEST_F(ParticleTest, StopClearAndPlayReachTheChildren) {
    auto& parent = Make({.ratePerSecond = 100});
    auto& child = Make({.ratePerSecond = 100}, &parent.object());
    Pass(0.2f);
    parent.Stop();
    const int living = child.particleCount();
    Pass(0.2f);
    EXPECT_GT(living, 0);
    // An equal count means that the stopped child emits nothing, while its living particles are
    // left to live on.
    EXPECT_EQ(child.particleCount(), living);

    parent.Clear();
    parent.Play(ParticleSystem::Children::Skip);
    Pass(0.2f);
    EXPECT_GT(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 0);

    parent.object().SetActive(false);
    EXPECT_EQ(parent.particleCount(), 0);
    parent.object().SetActive(true);
    // The child was stopped through its parent and skipped by Play, yet becoming active again
    // starts it.
    EXPECT_TRUE(child.isEmitting());
    parent.object().Destroy();
    Step(2);
}

TEST_F(ParticleTest, APauseFreezesAllButUnscaledSystemsAndPrewarmStillFills) {
    Time::SetScale(0);
    const auto& scaled = Make({.ratePerSecond = 100});
    const auto& unscaled = Make({.unscaledTime = true, .ratePerSecond = 100});
    const auto& warm = Make({.prewarm = true, .ratePerSecond = 100, .lifetimeSeconds = 3});
    Pass(0.5f);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_NEAR(unscaled.particleCount(), 50, 1);
    // Prewarming fills the system with 100 * 3 particles although scaled time never moves.
    EXPECT_NEAR(warm.particleCount(), 300, 1);
}

TEST_F(ParticleTest, ParticlesFollowTheirSettingsOverTheirLives) {
    const auto& system = Make({.bursts = {{50}},
                               .directionDegrees = 0,
                               .startSpeed = 4,
                               .startSize = 2,
                               .startColor = Colors::Grey,
                               .gravity = {0, -8},
                               .sizeOverLifetime = {{0, 1}, {1, 0}},
                               .colorOverLifetime = {{0, Colors::Red}, {1, Colors::Red.WithAlpha(0)}},
                               .otherColorOverLifetime = Gradient{{0, Colors::Blue}, {1, Colors::Blue.WithAlpha(0)}}});
    Pass(0.5f);
    for (int i = 0; i < 50; ++i) {
        const auto look = system.LookOf(i);
        // Half a second at speed 4 gives x = 2, and gravity gives y = -8 * 0.5 * 0.5 / 2 = -1.
        // That is also half of the life, so size 2 and full alpha are both halved.
        EXPECT_LT(glm::distance(look.position, Vec2(2, -1)), 0.01f);
        EXPECT_NEAR(look.size, 1, 0.01f);
        EXPECT_NEAR(look.color.a, 0.5f, 0.01f);
        // Each particle keeps its own mix of the red and the blue gradient. The shares add up to
        // 1, which the grey start colour halves.
        EXPECT_NEAR(look.color.r + look.color.b, 0.5f, 0.001f);
    }
    EXPECT_NE(system.LookOf(0).color.r, system.LookOf(1).color.r);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectAndWorldOnesStay) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition(Vec3(0, 0, -10));
    const Camera& camera = eye.Add<Camera>();
    SceneObject& carrier = SceneObject::Create("Carrier");
    Make({.bursts = {{3}}, .startColor = Colors::Red}, &carrier);
    Make({.worldSpace = true, .bursts = {{3}}, .startColor = Colors::Green}, &carrier);
    // The bursts have to come while the carrier is still at the origin, or the world particles
    // would have nothing to stay behind at.
    Step();
    carrier.SetPosition(Vec2(3, 0));

    const test::Picture picture = Draw();
    const auto seenAt = [&](float x) {
        const IVec2 pixel = camera.WorldToScreen({x, 0, 0});
        return picture.At(pixel.x, pixel.y);
    };
    EXPECT_EQ(seenAt(3), Colors::Red);
    EXPECT_EQ(seenAt(0), Colors::Green);
}

}  // namespace
}  // namespace twofold
