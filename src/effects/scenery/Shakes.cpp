/*
 * The behaviours differ in how they keep their object from drifting away. scrThingShake stores a
 * rest position when a jitter begins, ConstantShake finds it by taking off its last offset, and
 * scrLanternShake sets its angle outright from a phase. The JXExtensions functions pass their
 * calls on to the one shaker of the object.
 */
#include "effects/scenery/Shakes.h"

#include "audio/scrConductor.h"
#include "foundation/JXC.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"

namespace twofold {
namespace {

constexpr float LANTERN_SWING_DEGREES = 10;
constexpr double LANTERN_RADIANS_PER_SECOND = 5;

float RandomUpTo(float reach) {
    return Random::Shared().Between(-reach, reach);
}

scrThingShake& ShakerOf(const Component& component) {
    auto* shaker = component.object().Get<scrThingShake>();
    return shaker ? *shaker : component.object().Add<scrThingShake>();
}

}  // namespace

void scrThingShake::activateThingJitter(int jitterCount, int jitterAmount) {
    // 30 counts last half a second; the cast keeps the division from dropping the fraction.
    Jitter(static_cast<float>(jitterCount) / 60, IVec2(jitterAmount), jitterAmount > amount_.x);
}

void scrThingShake::activateThingJitter(float duration, int amountX, int amountY) {
    Jitter(duration, {amountX, amountY}, amountX > amount_.x || amountY > amount_.y);
}

void scrThingShake::Jitter(float seconds, IVec2 amount, bool stronger) {
    if (secondsLeft_ <= 0) {
        // Taken only when idle: during a jitter the object is off its place, and the rest would
        // wander.
        rest_ = transform().localPosition();
    } else if (!stronger) {
        return;
    }
    secondsLeft_ = seconds;
    amount_ = amount;
}

void scrThingShake::StopShake() {
    // At rest there is no place to go back to.
    if (std::exchange(secondsLeft_, 0) > 0) transform().SetLocalPosition(rest_);
}

void scrThingShake::OnUpdate() {
    // This also holds on every frame at rest, when StopShake leaves the position alone for others
    // to set.
    if (secondsLeft_ <= Time::unscaledDelta()) return StopShake();
    secondsLeft_ -= Time::unscaledDelta();
    transform().SetLocalPosition(rest_ + Vec2{RandomUpTo(1), RandomUpTo(1)} * Vec2(amount_));
}

void JXExtensions::Shake(const Component& component, int jitterCount, int jitterAmount) {
    ShakerOf(component).activateThingJitter(jitterCount, jitterAmount);
}

void JXExtensions::StopShake(const Component& component) {
    ShakerOf(component).StopShake();
}

void ConstantShake::OnUpdate() {
    // If the last offset was 0.3 and the object is now at 6.3, its rest is 6, so a move that
    // others added is kept.
    const Vec3 rest = transform().localPosition() - offset_;
    offset_ = Vec3{RandomUpTo(strength.x), RandomUpTo(strength.y), RandomUpTo(strength.z)} * intensity;
    transform().SetLocalPosition(rest + offset_);
}

void scrLanternShake::OnStart() {
    phase_ = Random::Shared().Value() * PI;
}

void scrLanternShake::OnUpdate() {
    // At a d_speed of 1 a full swing takes 2π/5, about 1.26 seconds of song. Adding up the phase
    // keeps the angle from jumping when the speed changes.
    phase_ += conductor().deltaSongPos * d_speed() * LANTERN_RADIANS_PER_SECOND;
    transform().SetLocalRotation(-LANTERN_SWING_DEGREES * static_cast<float>(std::sin(phase_)));
    if (Input::WentDown(Key::LeftShift) && JXC::debug()) TuneByDebugKeys();
}

void scrLanternShake::TuneByDebugKeys() {
    const int steps = Input::Held(Key::L) - Input::Held(Key::K);
    if (steps == 0) return;
    transform().SetLocalScale(Vec2(transform().localScale()) + 0.1f * static_cast<float>(steps));
    Singletons::play->ShowInCaption(fmt::format("{:g}", transform().localScale().x));
}

}  // namespace twofold
