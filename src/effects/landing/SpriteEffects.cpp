/*
 * Fades, colours, moves, turns and sizes scenery. The fades and the colour change get their
 * sprites from TakeOverSprites, which activates them and ends their earlier tweens, so one tween
 * at a time drives a sprite. The timed fade and flash do no fading themselves: on waking they add
 * an untimed effect to their own object, and StartEffect runs it.
 */
#include "effects/landing/SpriteEffects.h"

#include "effects/landing/EffectTiming.h"
#include "foundation/save/Persistence.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

// Activates the object and its children, and gives the sprites to change, with their earlier tweens killed.
std::vector<SpriteRenderer*> TakeOverSprites(SceneObject& object, bool withChildren) {
    // The object and its direct children wake even when the children's sprites are left alone.
    object.SetActive(true);
    for (SceneObject* child : object.children()) child->SetActive(true);
    std::vector<SpriteRenderer*> sprites = withChildren
                                               ? object.GetAllBelow<SpriteRenderer>(SceneObject::Inactive::Include)
                                               : object.GetAll<SpriteRenderer>();
    for (SpriteRenderer* sprite : sprites) {
        // Reaches sprites deeper than the direct children, which the loop above doesn't activate.
        sprite->object().SetActive(true);
        Tweens::KillOwnedBy(*sprite);
    }
    return sprites;
}

// From 350 to 10 degrees, Whole ends at 10 and turns back through 340, By ends at 360, and
// Shortest ends at 370, 20 degrees further on.
Vec3 EndAngles(Vec3 start, Vec3 angles, RotateMode mode) {
    if (mode == RotateMode::Whole) return angles;
    if (mode == RotateMode::By) return start + angles;
    return start +
           Vec3(DeltaDegrees(start.x, angles.x), DeltaDegrees(start.y, angles.y), DeltaDegrees(start.z, angles.z));
}

}  // namespace

void ffxFadeIn::doEffect() {
    if (!objFade) return;
    for (SpriteRenderer* sprite : TakeOverSprites(*objFade, includeChildren)) {
        Tweens::To(*sprite, sprite->color.a, value, time);
    }
    ui::Text* text = objFade->Get<ui::Text>();
    // The text fades only when the object itself has no sprite; sprites on its children don't
    // prevent it.
    if (text && !objFade->Get<SpriteRenderer>()) Tweens::Fade(*text, value, time);
}

void ffxFlashSprite::doEffect() {
    if (!objFade) return printe("ObjFade is null");
    for (SpriteRenderer* sprite : TakeOverSprites(*objFade, true)) {
        // The flash starts from full alpha whatever an interrupted fade left behind. Afterwards
        // the sprites stay active at alpha 0.
        sprite->color.a = 1;
        Tweens::To(*sprite, sprite->color.a, 0, time);
    }
}

void ffxHueSpriteTween::doEffect() {
    if (!spriteObject) return;
    for (SpriteRenderer* sprite : TakeOverSprites(*spriteObject, tweenChildren)) {
        Tweens::To(*sprite, sprite->color, color, time);
    }
}

void ffxSpriteMove::doEffect() {
    const float beat = RealBeatSeconds(*floor);
    // The beat is measured on landing and used for both the wait and the move, so a later change
    // of pitch alters neither.
    Tweens::After(*this, offsetBeats * beat, [this, beat] {
        Tweens::MoveLocal(*targetSprite, Vec3(targetLocalPosition, 0), durationBeats * beat).Eased(ease);
    });
}

void ffxSpriteRotate::doEffect() {
    if (!spriteObject || Persistence::GetVisualQuality() == VisualQuality::Low) return;
    // With a beat of 0.5 seconds, -2 becomes 1 second. The result is stored, so a later run finds
    // a positive time and uses it as seconds.
    if (time < 0) time *= -RealBeatSeconds(*floor);
    SceneObject& turned = *spriteObject;
    turned.SetActive(true);
    Tweens::To(
        turned, [&turned] { return turned.localAngles(); }, [&turned](Vec3 angles) { turned.SetLocalAngles(angles); },
        EndAngles(turned.localAngles(), angleDegrees, rotateMode), time);
}

void ffxSpriteScale::doEffect() {
    if (!spriteObject) return;
    spriteObject->SetActive(true);
    Tweens::Scale(*spriteObject, scale, time).Eased(ease);
}

void ffxRotateObjPlus::StartEffect() {
    // Added bit by bit, so that turns which start together after a checkpoint add up as they did in play.
    const auto turn = [&turned = *objRot, whole = targetAngle, done = 0.0f](float progress) mutable {
        // `done` is the progress already applied. For a turn of 90 degrees, progress 0.25 and then
        // 0.6 add 22.5 and 31.5, which makes 54. Setting an absolute angle instead would wipe out
        // the share of other turns.
        turned.SetLocalRotation(turned.localRotation() + whole * (progress - std::exchange(done, progress)));
    };
    eventTween = Tweens::Progress(*objRot, duration, turn).Eased(ease);
}

// The settings are copied here once, so they must be in place before this wakes; later changes
// don't reach the helper. includeChildren keeps its default, so sprites below the object fade too.
void ffxFadeInPlus::OnWake() {
    ffxPlusBase::OnWake();
    fade_ = object().Add<ffxFadeIn>();
    fade_->objFade = objFade;
    fade_->time = time;
    fade_->value = value;
    fade_->usedByFfxPlus = true;
}

// Copies its settings once on waking, as the timed fade does.
void ffxFlashSpritePlus::OnWake() {
    ffxPlusBase::OnWake();
    flash_ = object().Add<ffxFlashSprite>();
    flash_->objFade = objFade;
    flash_->time = time;
    flash_->usedByFfxPlus = true;
}

}  // namespace twofold
