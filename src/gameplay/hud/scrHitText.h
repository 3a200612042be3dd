// A hit text drawn by the interface, with a look of its own for the special presentation.
#pragma once

#include "gameplay/hud/HitText.h"

namespace twofold {

namespace ui {
class Text;
}

// On a text whose parent is a canvas in the world.
class scrHitText final : public HitText {
    SceneObject& body() const override { return *object().parent(); }
    void Dress() override;
    Tween Appear() override;

    Handle<ui::Text> text_;
};

}  // namespace twofold
