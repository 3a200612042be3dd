/*
 * Runs the one-shot effects of the goat and the rat. The rat's meal has two stages: doEffect sends
 * floors flying into the target and remembers them, and when the flight is over Swallow hides them
 * and makes the rat flash and the target shake. ratObj and shudder_ are static, so the damage
 * effects share one rat and one shake.
 */
#include "effects/landing/Creatures.h"

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "effects/landing/EffectTiming.h"
#include "effects/landing/FloorEffects.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/math/Random.h"
#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int EYE_STROKES = 3;
constexpr float GOAT_LIGHT_ALPHA = 0.3f;

}  // namespace

void ffxActivateGoat::doEffect() {
    const float beat = RealBeatSeconds(*floor);
    Sequence(*this)
        .Then(Flicker(*goatEyes, goatEyes->color.a, 1, beat / 2, EYE_STROKES))
        .Then(Tweens::RotateLocal(*goatTrans, targetAngle, beat).Eased(Ease::OutCubic));
    // Started outside the sequence, so the light flickers together with the eyes while the head
    // still waits.
    Flicker(*goatLight, goatLight->color.a, GOAT_LIGHT_ALPHA, beat / 2, EYE_STROKES);
}

void ffxRatPhase::doEffect() {
    target->SetSprite(newSprite);
    for (SceneObject* child : target->object().children()) {
        // The floors that it has taken are its children too.
        if (child->Get<scrFloor>()) continue;
        for (SpriteRenderer* eye : child->GetAllBelow<SpriteRenderer>()) eye->color = newEyeColor;
    }
}

void ffxDamageRat::OnStart() {
    if (ratObj) return;
    if (const SceneObject* rat = Stage::Get().Find(CREATURE_NAME)) ratObj = rat->Get<SpriteRenderer>();
}

void ffxDamageRat::doEffect() {
    if (!ratObj) return;
    const float seconds = durationBeats * RealBeatSeconds(*floor);
    // On floor 10 with floorCount 3 this takes floors 6 to 9. Near the start of the path the
    // missing numbers are skipped.
    for (scrFloor* taken : ExistingFloors(floor->seqID - 1 - floorCount, floor->seqID - 1)) {
        targetFloors_.emplace_back(taken);
        taken->object().SetParent(&*target, SceneObject::Keep::World);
        Tweens::MoveLocal(taken->object(), Vec3(0), seconds).Eased(Ease::InCubic);
        Tweens::Rotate(taken->object(), Random::Shared().Integer(-180, 180), seconds).Eased(Ease::InCubic);
        taken->MoveToBack();
    }
    Tweens::After(*this, seconds, [this] { Swallow(); }).Unscaled(false);
}

void ffxDamageRat::Swallow() {
    // Comes before the check, so the eaten floors vanish even with visual effects off.
    for (const Handle<scrFloor>& taken : targetFloors_) taken->transform().SetLocalScale(Vec3(0));
    if (!VisualEffectsAreOn()) return;

    const float seconds = static_cast<float>(cond->crotchet / 4);
    ratObj->material.flash = 1;
    Tweens::To(*ratObj, ratObj->material.flash, 0, seconds).Unscaled();
    // Finishing the previous shake puts the target back at rest. Otherwise the new one would take
    // a shaken position as its base.
    shudder_.CompleteAndKill();
    shudder_ = Tweens::ShakePosition(*target, seconds, {.vibrato = 100});
}

}  // namespace twofold
