// One-shot effects of built-in levels that steer the play camera.
#pragma once

#include <cstdint>

#include "effects/ffxBase.h"
#include "platform/tween/Tween.h"

namespace twofold {

// Puts the camera over the pivot planet at once.
class ffxCamInst final : public ffxBase {
public:
    void doEffect() override;
};

class ffxCamMove final : public ffxBase {
public:
    void doEffect() override;

    bool follow = false;
};

// A sudden zoom onto the planet that holds the camera still and greys the background, until an ffxCamRestore.
class ffxJerkCam final : public ffxBase {
public:
    void doEffect() override;

    float size = 0;
    bool shouldSkewAngle = false;

private:
    void OnWake() override;
    void OnUpdate() override;

    std::int64_t wakeFrame_ = 0;
};

// The camera follows and pulses again, upright, over a background in colour.
class ffxCamRestore final : public ffxBase {
public:
    void doEffect() override;
};

class ffxCamSetParams final : public ffxBase {
public:
    void doEffect() override;

    float size = 0;
    float tweenDuration = 0;  // without one, `size` becomes the size that pulses return to
    bool isPulsing = false;
    bool isMoving = false;
};

class ffxCamShake final : public ffxBase {
public:
    void doEffect() override;

    float strength = 0;
    float duration = 0;

private:
    Tween tween_;
};

// Sets how far the camera pulses on a hit.
class ffxPulseMag final : public ffxBase {
public:
    void doEffect() override;

    float pulsemag = 0;
    bool justOnce = false;
};

// Sets how far from the planet the camera looks.
class ffxSetOffset final : public ffxBase {
public:
    void doEffect() override;

    float xoffset = 0;
    float yoffset = 0;
};

}  // namespace twofold
