// One-shot effects of the goat and of the rat that eats the track.
#pragma once

#include <string_view>
#include <vector>

#include "effects/ffxBase.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace twofold {

class SpriteRenderer;

// Its eyes flicker alight, and then its head turns.
class ffxActivateGoat final : public ffxBase {
public:
    void doEffect() override;

    Handle<SpriteRenderer> goatEyes;
    Handle<SpriteRenderer> goatLight;
    Handle<SceneObject> goatTrans;
    float targetAngle = 0;
};

// Gives the rat another picture, and the sprites below it, its eyes, another colour.
class ffxRatPhase final : public ffxBase {
public:
    void doEffect() override;

    Handle<SpriteRenderer> target;
    Sprite newSprite;
    Color newEyeColor;
};

// The floors behind this one fly into the rat, which flashes and shudders.
class ffxDamageRat final : public ffxBase {
public:
    static constexpr std::string_view CREATURE_NAME = "ratBoss";
    // Unless the scene sets it, the sprite of the object named CREATURE_NAME. Without one nothing happens.
    static inline Handle<SpriteRenderer> ratObj;

    void doEffect() override;

    Handle<SceneObject> target;
    int floorCount = 3;  // it takes one more than this
    float durationBeats = 1;

private:
    void OnStart() override;
    void Swallow();

    static inline Tween shudder_;
    std::vector<Handle<scrFloor>> targetFloors_;
};

}  // namespace twofold
