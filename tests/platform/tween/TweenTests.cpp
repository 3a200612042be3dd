/*
 * Plays tweens by hand, frame by frame, and compares the values they write with numbers worked out
 * on paper. Run stands in for the game loop: it opens a stage frame of 0.05 s, updates the tweens
 * and closes the frame. Tweens write into the fixture's `value` and callbacks count in `calls`, so
 * each test reads its result there after a chosen time.
 */
#include <gmock/gmock.h>

#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

class TweenTest : public testing::Test {
public:
    // The destructor body runs before the members go, so `value` and `calls`, which tweens and
    // callbacks refer to, still exist while the stage is cleared.
    ~TweenTest() override { Stage::Get().Clear(); }

protected:
    static void Run(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 20); ++frame) {
            Stage::Get().BeginFrame(0.05);
            Tweens::Update();
            Stage::Get().EndFrame();
        }
    }

    Tween Ramp(float end, float seconds) { return Tweens::To(object, value, end, seconds).Eased(Ease::Linear); }

    SceneObject& object = SceneObject::Create("Object");
    float value = 0;
    int calls = 0;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    ASSERT_EQ(EnumValues<Ease>().size(), 36u);
    for (const Ease ease : EnumValues<Ease>()) {
        float previous = 0;
        for (int i = 0; i <= 2000; ++i) {
            const float height = Eased(ease, static_cast<float>(i) / 2000);
            // The first sample is compared with 0, so this also pins the start. A circular curve
            // may climb sqrt(1 - (1999/2000)^2), about 0.032, in one step, which is why the limit
            // is not tighter.
            ASSERT_NEAR(height, previous, 0.04) << EnumName(ease) << " at " << i;
            previous = height;
        }
        EXPECT_EQ(previous, 1) << EnumName(ease);
    }
}

TEST(Ease, NamesLeadToTheirCurves) {
    // "unset" behaves as a quadratic ease out: 1 - 0.75^2 = 0.4375.
    const std::pair<const char*, float> atOneQuarter[] = {
        {"unset", 0.4375f},      {"InSine", 0.07612f}, {"InOutCubic", 0.0625f}, {"OutQuint", 0.7627f},
        {"InExpo", 0.005524f},   {"OutCirc", 0.6614f}, {"OutElastic", 0.9116f}, {"InBack", -0.06414f},
        {"OutBounce", 0.47266f}, {"Flash", 0.25f},     {"InFlash", 0.0625f}};
    for (const auto& [name, height] : atOneQuarter) {
        EXPECT_NEAR(Eased(EnumFromName<Ease>(name).value(), 0.25f), height, 1e-4) << name;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnce) {
    const Tween tween = Ramp(10, 1).Delayed(0.5f).WhenComplete([&] { ++calls; });
    Run(0.25);
    // Still inside the delay. The start is read when that ends, so halfway through the value is 6
    // + (10 - 6) / 2 = 8, where a start of 0 would give 5.
    value = 6;
    Run(0.75);
    EXPECT_NEAR(value, 8, 1e-4);
    Run(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween.active());
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayInAPause) {
    Time::SetScale(0);
    Ramp(1, 1);
    Tweens::After(object, 0.5f, [&] { ++calls; });
    Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsBackAndForthAndSeeks) {
    const Tween tween = Ramp(1, 1).Looping(Tween::FOREVER, LoopMode::BackAndForth);
    tween.Seek(101.25f);
    // Loop 101 is odd and runs backwards, so a quarter into it the value is 1 - 0.25.
    EXPECT_NEAR(value, 0.75, 1e-4);
    // An endless tween has no end to jump to and must play on: at 102.25 it is in a forward loop,
    // at 0.25.
    Tweens::CompleteAll();
    Run(1);
    EXPECT_NEAR(value, 0.25, 1e-4);
    EXPECT_NEAR(tween.position(), 102.25, 1e-3);
}

TEST_F(TweenTest, SequenceChainsStartValuesAndCallsOncePerLoop) {
    Sequence(object)
        .Call([&] { ++calls; })
        .Then(Ramp(2, 0.5f))
        .With(Tweens::Scale(object, 3, 0.25f))
        .Wait(0.25f)
        .Then(Ramp(0, 0.25f))
        .Call([&] { calls += 10; })
        .Looping(3);
    // One loop lasts 1 s: up until 0.5 with the scaling beside it, a wait until 0.75, then down
    // until 1.
    Run(0.6);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(object.localScale(), Vec3(3, 3, 1));
    Run(0.3);
    // At 0.9 s the way down is 0.15 / 0.25 = 60% done: 2 * 0.4 = 0.8.
    EXPECT_NEAR(value, 0.8, 1e-4);
    Run(0.35);
    EXPECT_NEAR(value, 1, 1e-4);
    // Two opening calls and one closing call: 1 + 10 + 1. Three whole loops make 33.
    EXPECT_EQ(calls, 12);
    Run(3);
    EXPECT_EQ(calls, 33);
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, KeptSequenceRestartsByName) {
    Sequence(object).Call([&] { ++calls; }).Then(Ramp(1, 0.5f)).Named("door").Kept();
    Run(1);
    Tweens::RestartNamed("door");
    // The restart puts the start value back at once, before another frame runs.
    EXPECT_EQ(value, 0);
    Run(0.25);
    EXPECT_NEAR(value, 0.5, 1e-4);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreate) {
    Tween self;
    // `self` is captured by reference because the tween is assigned to it after the callback has
    // been made.
    self = Ramp(1, 1).WhenUpdated([&] { self.Complete(); }).WhenComplete([&] {
        ++calls;
        Tweens::CompleteAll();
        Tweens::KillAll();
        for (int i = 0; i < 1000; ++i) Tweens::After(object, 0.1f, [&] { ++calls; });
    });
    // Its wait outlasts the run, so time alone never reaches these calls. If completing reaches
    // the first, the kill there must stop the second.
    Sequence(object).Wait(5).Call([] { Tweens::KillAll(); }).Call([] { FAIL(); });
    Run(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, 1001);
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsFailure) {
    test::ExpectLoggedError("broken");
    SceneObject& other = SceneObject::Create("Other");
    // The sequence belongs to `object`, so it reaches its call although the thing it moves is
    // gone.
    Sequence(object).Then(Tweens::Move(other, Vec2(1), 1)).Call([&] { ++calls; });
    Tweens::After(other, 0.5f, [] { FAIL(); });
    Ramp(1, 1).WhenUpdated([] { throw std::runtime_error("broken"); });
    other.Destroy();
    Run(1);
    EXPECT_EQ(calls, 1);
    // Twenty frames but one message: the throwing tween ends at its first failure.
    EXPECT_EQ(test::TimesLogged("broken"), 1);
}

TEST_F(TweenTest, ShakesAndPunchesStayInBoundsAndReturn) {
    object.SetPosition(Vec2(5, 5));
    Tweens::ShakePosition(object, 2, {.strength = {1, 1, 0}, .vibrato = std::numeric_limits<int>::max()});
    Tweens::PunchScale(object, 2, {.amount = {0.5f, 0.5f, 0}, .vibrato = 3, .elasticity = 0});
    float furthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Run(0.05);
        // The strength limits the distance, not each axis: a corner of the square would lie 1.41
        // away.
        furthest = std::max(furthest, glm::distance(object.position(), Vec3(5, 5, 0)));
        EXPECT_THAT(object.localScale().x, testing::AllOf(testing::Ge(1), testing::Le(1.5)));
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.3), testing::Le(1.001)));
    EXPECT_EQ(object.position(), Vec3(5, 5, 0));
    EXPECT_EQ(object.localScale(), Vec3(1));
}

TEST_F(TweenTest, FollowsAPathAtAnEvenSpeed) {
    // The path is 3 + 1 = 4 long and takes 2 s, so 1.75 s covers 3.5: half of the second leg.
    Tweens::MoveAlong(object, {{3, 0, 0}, {3, 1, 0}}, 2).Eased(Ease::Linear).Seek(1.75f);
    EXPECT_EQ(object.position(), Vec3(3, 0.5f, 0));
}

}  // namespace
}  // namespace twofold
