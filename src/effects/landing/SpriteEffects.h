// Effects of built-in levels that fade, colour, move, turn or size a piece of scenery. Times are seconds. A new fade or
// colour replaces the one under way.
#pragma once

#include "effects/ffxBase.h"
#include "effects/ffxPlusBase.h"
#include "platform/math/Color.h"

namespace twofold {

// Fades to an alpha. An object without a sprite has its interface text faded.
class ffxFadeIn final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> objFade;
    float time = 0;
    float value = 0;
    bool includeChildren = true;
};

// Shows every sprite in and below the object, and fades it out.
class ffxFlashSprite final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> objFade;
    float time = 0;
};

class ffxHueSpriteTween final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> spriteObject;
    Color color;
    float time = 0;
    bool tweenChildren = true;
};

class ffxSpriteMove final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> targetSprite;
    Vec2 targetLocalPosition{0};
    float offsetBeats = 0;
    float durationBeats = 0;
    Ease ease = Ease::Unset;
};

// To the angles by the shorter way round, to them through the whole difference, or by them.
TWOFOLD_NAMED_ENUM(RotateMode, Shortest, Whole, By);

// Does nothing at low quality.
class ffxSpriteRotate final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> spriteObject;
    Vec3 angleDegrees{0};
    float time = 0;  // a negative one counts beats
    RotateMode rotateMode = RotateMode::Shortest;
};

class ffxSpriteScale final : public ffxBase {
public:
    void doEffect() override;

    Handle<SceneObject> spriteObject;
    Vec3 scale{1};
    float time = 0;
    Ease ease = Ease::Linear;
};

// The timed kinds rebuild nothing: after a checkpoint, those that are due start on the first frame.

// Turns the object by `targetAngle`.
class ffxRotateObjPlus final : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float) override {}

    Handle<SceneObject> objRot;
    float targetAngle = 0;
};

class ffxFadeInPlus final : public ffxPlusBase {
public:
    void StartEffect() override { fade_->doEffect(); }
    void ScrubToTime(float) override {}

    Handle<SceneObject> objFade;
    float time = 0;
    float value = 0;

private:
    void OnWake() override;

    Handle<ffxFadeIn> fade_;
};

class ffxFlashSpritePlus final : public ffxPlusBase {
public:
    void StartEffect() override { flash_->doEffect(); }
    void ScrubToTime(float) override {}

    Handle<SceneObject> objFade;
    float time = 0;

private:
    void OnWake() override;

    Handle<ffxFlashSprite> flash_;
};

}  // namespace twofold
