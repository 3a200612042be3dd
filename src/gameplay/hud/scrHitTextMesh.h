// The hit text of the controller's pool: it stands in the world, among the sprites.
#pragma once

#include "gameplay/hud/HitText.h"

namespace twofold {

class WorldText;

// On an object with a WorldText.
class scrHitTextMesh final : public HitText {
    SceneObject& body() const override { return object(); }
    void Dress() override;
    Tween Appear() override;
    float FitWithin(float width) override;

    Handle<WorldText> text_;
    float widestWord_ = 0;  // in text units
};

}  // namespace twofold
