/*
 * Turns, places, sizes and fades scene objects. The two fades hand their work to tweens and
 * return, so colour and size go on changing after the call. Colour changes go through one helper
 * that returns a reference to the material's own field.
 */
#include "foundation/util/scrMiscScene.h"

#include "foundation/util/JXExtensions.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Collider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Box.h"

namespace twofold::scrMisc {
namespace {

constexpr Vec3 DOT_SCALE{0.055f, 0.055f, 1};
constexpr Vec3 SWOLLEN_SCALE{5, 5, 1};

Color& ColorOf(SceneObject& object) {
    return object.Require<Renderer>().material.color;
}

void FadeTo(SceneObject& object, Color color, float delay, float duration) {
    Tweens::To(object.Require<Renderer>(), ColorOf(object), color, duration).Eased(Ease::InOutQuad).Delayed(delay);
}

}  // namespace

void Rotate2D(Transform& transform, float degrees) {
    transform.SetLocalRotation(degrees);
}

void Rotate2DCW(Transform& transform, float degrees) {
    // The sign flips, so a clockwise 90 is set as -90. The angle replaces the present rotation and
    // does not add to it.
    transform.SetLocalRotation(-degrees);
}

void RotateWorld2DCW(Transform& transform, float degrees) {
    transform.SetRotation(-degrees);
}

void ScaleSymmetric2D(Transform& transform, float scale) {
    transform.SetLocalScale(scale);
}

void PositionX(Transform& transform, float x) {
    JXExtensions::MoveX(transform, x);
}

void PositionY(Transform& transform, float y) {
    JXExtensions::MoveY(transform, y);
}

void AnchorPosX(ui::Box& rect, float x) {
    rect.SetAnchoredX(x);
}

void AnchorPosY(ui::Box& rect, float y) {
    rect.SetAnchoredY(y);
}

void SizeDeltaX(ui::Box& rect, float x) {
    rect.SetSizeDelta({x, rect.sizeDelta().y});
}

void SizeDeltaY(ui::Box& rect, float y) {
    rect.SetSizeDelta({rect.sizeDelta().x, y});
}

void Disappear(SceneObject& object) {
    ColorOf(object).a = 0;
}

void Appear(SceneObject& object) {
    ColorOf(object).a = 1;
}

void FadeIn(SceneObject& object, float delay, float duration, float startAlpha, bool shouldScale) {
    // The present colour is saved as the goal while white takes its place, so a call during a
    // running fade would take the half-way colour as its goal. Alpha is forced to 1, so an object
    // hidden by Disappear still ends opaque.
    const Color own = std::exchange(ColorOf(object), Colors::White.WithAlpha(startAlpha));
    FadeTo(object, own.WithAlpha(1), delay, duration);
    if (!shouldScale) return;
    // The goal has to be read before the next line shrinks the object, or it would grow only to
    // the dot's size.
    Tweens::Scale(object, object.localScale(), duration);
    object.SetLocalScale(DOT_SCALE);
}

void FadeOut(SceneObject& object, float delay, float duration, bool shouldScale) {
    FadeTo(object, ColorOf(object).WithAlpha(0), delay, duration);
    if (shouldScale) Tweens::Scale(object, SWOLLEN_SCALE, duration);
}

bool IsFloorHere(float x, float y) {
    // Layer 8 becomes the mask 256, so colliders on other layers do not count.
    return !Collider::AtPoint({x, y}, 1u << FLOOR_LAYER).empty();
}

}  // namespace twofold::scrMisc
