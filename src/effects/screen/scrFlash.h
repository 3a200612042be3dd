// The full-screen colour flash. Any code can start one; the scene's component draws it.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class Camera;
class SpriteRenderer;

// On an object with a SpriteRenderer one unit square, below a camera. It keeps that camera's view covered by itself.
class scrFlash final : public Behaviour {
public:
    // In place of a duration: 0.4 seconds.
    static constexpr float DEFAULT_DURATION = -1;

    // Fades out from `start`. Does nothing while flashes are switched off.
    static void Flash(Color start, float duration = DEFAULT_DURATION);
    static void FlashEx(Color start, Color end, float duration = DEFAULT_DURATION);
    // From the colour on which the last flash ends.
    static void FlashReverse(Color end, float timeincrotchets);
    static void FlashKill();
    // Black until the next flash.
    static void FlashBlackStay();
    static void OnDamage();
    static void OffDamage();

    static Color currentColor();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Handle<SpriteRenderer> quad_;
    Handle<Camera> camera_;
};

}  // namespace twofold
