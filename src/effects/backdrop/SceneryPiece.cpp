/*
 * Turns requests to move, turn, scale, fade or tint a piece into tweens, with one slot per
 * property, so different properties change side by side while a newer request displaces the older
 * one in its slot. Places, angles and scales are worked out from the pose stored on waking, so
 * repeated requests do not add up. Fades and tints write the plain fields, and Repaint then takes
 * the combined colour to the renderers and on to the inner pieces.
 */
#include "effects/backdrop/SceneryPiece.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void ReplaceTween(Tween& slot, Tween next, Transition transition) {
    slot.Kill();
    slot = next.Eased(transition.ease);
    if (transition.seconds <= 0) slot.Complete();
}

void SceneryPiece::MoveTo(Vec2 offset, Transition transition) {
    ReplaceTween(move_, Tweens::MoveLocal(object(), home_ + offset, transition.seconds), transition);
}

void SceneryPiece::TurnTo(float degrees, Transition transition) {
    ReplaceTween(turn_, Tweens::RotateLocal(object(), homeRotation_ + degrees, transition.seconds), transition);
}

void SceneryPiece::ScaleTo(Vec2 factor, Transition transition) {
    ReplaceTween(scale_, Tweens::Scale(object(), Vec3(homeScale_ * factor, 1), transition.seconds), transition);
}

void SceneryPiece::FadeTo(float end, Transition transition) {
    ReplaceTween(fade_, Tweens::To(*this, opacity, end, transition.seconds).WhenUpdated([this] { Repaint(); }),
                 transition);
}

void SceneryPiece::TintTo(Color end, Transition transition) {
    ReplaceTween(tinting_, Tweens::To(*this, tint, end, transition.seconds).WhenUpdated([this] { Repaint(); }),
                 transition);
}

void SceneryPiece::SetOpacity(float value) {
    // A fade still under way would overwrite the new value at its next update.
    fade_.Kill();
    opacity = value;
    Repaint();
}

void SceneryPiece::OnWake() {
    home_ = transform().localPosition();
    homeRotation_ = transform().localRotation();
    homeScale_ = transform().localScale();
    Repaint();
}

Color SceneryPiece::shownColor() const {
    const Color own = tint.WithAlpha(tint.a * Clamp01(opacity));
    // Opacities multiply up the chain: 0.5 inside an outer piece at 0.5 shows at 0.25 when both
    // tints are opaque.
    return outer ? own * outer->shownColor() : own;
}

void SceneryPiece::Repaint() {
    const Color color = shownColor();
    for (const Handle<Renderer>& renderer : renderers) {
        renderer->material.color = color.WithAlpha(1);
        renderer->material.alpha = color.a;
        renderer->SetEnabled(color.a > 0);
    }
    for (const Handle<SceneryPiece>& piece : inner) piece->Repaint();
}

}  // namespace twofold
