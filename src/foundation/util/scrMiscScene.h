// The helpers of scrMisc that act on scene objects. Their angles are degrees.
#pragma once

#include "platform/scene/SceneObject.h"

namespace twofold {

namespace ui {
class Box;
}

// The layer of the floors' colliders.
inline constexpr int FLOOR_LAYER = 8;

namespace scrMisc {

void Rotate2D(Transform& transform, float degrees);
void Rotate2DCW(Transform& transform, float degrees);
void RotateWorld2DCW(Transform& transform, float degrees);
void ScaleSymmetric2D(Transform& transform, float scale);
// In world space.
void PositionX(Transform& transform, float x);
void PositionY(Transform& transform, float y);

void AnchorPosX(ui::Box& rect, float x);
void AnchorPosY(ui::Box& rect, float y);
void SizeDeltaX(ui::Box& rect, float x);
void SizeDeltaY(ui::Box& rect, float y);

// These work on the material colour of the object's renderer.
void Disappear(SceneObject& object);
void Appear(SceneObject& object);
// From white at `startAlpha` to the colour it has now, opaque; with `shouldScale` it also grows from a dot.
void FadeIn(SceneObject& object, float delay, float duration, float startAlpha, bool shouldScale);
// With `shouldScale` it swells as it goes.
void FadeOut(SceneObject& object, float delay, float duration, bool shouldScale);

bool IsFloorHere(float x, float y);

}  // namespace scrMisc
}  // namespace twofold
