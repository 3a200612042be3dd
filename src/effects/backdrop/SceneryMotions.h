// Small endless motions that keep scenery alive. Each steers one property of its object, so they can be combined.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/math/Math.h"

namespace twofold {

class SpriteRenderer;

// Swings to both sides of how its object was placed.
class ScenerySwing final : public Behaviour {
public:
    float periodSeconds = 1;
    float phase = 0;  // in turns
    float degrees = 0;
    Vec2 distance{0};
    Vec2 stretch{0};    // as a share of its scale
    float dimming = 0;  // the share of its sprite's opacity that is gone at one end

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 home_{0};
    float homeRotation_ = 0;
    Vec2 homeScale_{1};
    float homeAlpha_ = 1;
    Handle<SpriteRenderer> sprite_;
};

// Lights its sprite on a beat and lets it die down. With minimum effects it glows steadily.
class SceneryBeacon final : public KRVBase {
public:
    void OnBeat() override;

    int everyBeats = 1;
    int firstBeat = 0;
    float restingOpacity = 0.3f;
    float fadeSeconds = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SpriteRenderer> sprite_;
    float glow_ = 0;
};

}  // namespace twofold
