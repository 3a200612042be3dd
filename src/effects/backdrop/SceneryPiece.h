// One thing in a level's scenery, as its show sees it: something to move, turn, scale, fade and tint.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace twofold {

class Renderer;

// How long a change takes. A new change of one property replaces the one under way.
struct Transition {
    float seconds = 0;
    Ease ease = Ease::Linear;
};

class SceneryPiece final : public Component {
public:
    // All three count from how the piece stood when it woke.
    void MoveTo(Vec2 offset, Transition transition);
    void TurnTo(float degrees, Transition transition);
    void ScaleTo(Vec2 factor, Transition transition);
    // Both carry over to the pieces inside it. A piece that cannot be seen is not drawn.
    void FadeTo(float end, Transition transition);
    void TintTo(Color end, Transition transition);

    void SetOpacity(float value);

    // Set by the scene.
    Color tint = Colors::White;
    float opacity = 1;
    std::vector<Handle<Renderer>> renderers;
    Handle<SceneryPiece> outer;
    std::vector<Handle<SceneryPiece>> inner;

private:
    void OnWake() override;

    Color shownColor() const;
    void Repaint();

    Vec2 home_{0};
    float homeRotation_ = 0;
    Vec2 homeScale_{1};
    Tween move_;
    Tween turn_;
    Tween scale_;
    Tween fade_;
    Tween tinting_;
};

// Kills the tween in `slot` and puts the next one there. One that takes no time is completed at once.
void ReplaceTween(Tween& slot, Tween next, Transition transition);

}  // namespace twofold
