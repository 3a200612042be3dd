/*
 * Animates single pieces of scenery: a swing driven by elapsed time, and a beacon lit by the
 * conductor's beats. Both record what they need in OnStart before their updates run, and the swing
 * works out each value from its resting one, so errors don't add up.
 */
#include "effects/backdrop/SceneryMotions.h"

#include "audio/scrConductor.h"
#include "foundation/save/Persistence.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace twofold {

void ScenerySwing::OnStart() {
    home_ = transform().localPosition();
    homeRotation_ = transform().localRotation();
    homeScale_ = transform().localScale();
    sprite_ = object().Get<SpriteRenderer>();
    if (sprite_) homeAlpha_ = sprite_->color.a;
}

void ScenerySwing::OnUpdate() {
    phase = Wrap(phase + Time::delta() / periodSeconds, 1);
    const float swing = std::sin(phase * 2 * PI);
    // Properties with no swing set are left alone, free for other code to change.
    if (degrees != 0) transform().SetLocalRotation(homeRotation_ + degrees * swing);
    if (distance != Vec2(0)) transform().SetLocalPosition(home_ + distance * swing);
    if (stretch != Vec2(0)) transform().SetLocalScale(homeScale_ * (1.0f + stretch * swing));
    // Only ever dims: the alpha runs from its resting value down to that times 1 - dimming.
    if (dimming != 0 && sprite_) sprite_->color.a = homeAlpha_ * (1 - dimming * (0.5f + 0.5f * swing));
}

void SceneryBeacon::OnStart() {
    sprite_ = object().Require<SpriteRenderer>();
    if (Persistence::GetVisualEffects() != VisualEffects::Minimum) return conductor().AddBeatListener(*this);
    // Without effects the light stands still halfway: a resting opacity of 0.2 gives 0.6.
    sprite_->color.a = Lerp(restingOpacity, 1.0f, 0.5f);
    SetEnabled(false);
}

void SceneryBeacon::OnBeat() {
    // With firstBeat 2 and everyBeats 4 it lights on beats 2, 6 and 10. everyBeats must not be 0.
    if ((conductor().beatNumber - firstBeat) % everyBeats == 0) glow_ = 1;
}

void SceneryBeacon::OnUpdate() {
    // Squared, so the light drops fast and then lingers; drawn before the fade, so a beat shows at
    // full strength first.
    sprite_->color.a = Lerp(restingOpacity, 1.0f, glow_ * glow_);
    glow_ = std::max(glow_ - Time::delta() / fadeSeconds, 0.0f);
}

}  // namespace twofold
