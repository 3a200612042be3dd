// The word for a judgement, shown beside the planet. These are pooled: showing one creates no object.
#pragma once

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"
#include "platform/tween/Tween.h"

namespace twofold {

class WorldText;

// On an object with a WorldText.
class scrHitTextMesh final : public KRVBase {
public:
    // Leaves it hidden and free.
    void Init(HitMargin margin);
    // `angle` is the planet's distance from its target, in radians; the word leans by it.
    void Show(Vec3 position, float angle);

    // Free to be shown.
    bool dead = true;
    HitMargin hitMargin = HitMargin::Perfect;

    // The punch with which it appears.
    float startingSize = 1;
    float sizeUp = 0.25f;
    float duration = 0.3f;
    int vibrato = 5;
    float elasticity = 0.5f;

private:
    void OnUpdate() override;
    void KillTweens() const;

    Handle<WorldText> text_;
    Vec3 textPos_{0};
    float timer_ = 0;
    bool forceOnScreen_ = false;
    float minBorderDistance_ = 0;
    Tween fade_;
    Tween punch_;
    Tween lean_;
};

}  // namespace twofold
