// Small behaviours around the planets.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrPlanet;

// The ring that marks the orbit. It turns slowly, and only the pivot's is open.
class scrRing final : public KRVBase {
public:
    Handle<scrPlanet> planet;

private:
    void OnUpdate() override;

    bool open_ = false;
    float scaleStart_ = 0;
    float scaleEnd_ = 0;
    float scaletimer_ = 0;
};

// The crested helmet. It stays upright on the screen and nods to the beat.
class scrSamurai final : public KRVBase {
public:
    void OnBeat() override;

    Sprite baseSprite;
    Sprite bobSprite;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Tween bobTimer_;
};

// An interface text that appears once an offset key is pressed.
class scrOffsetText final : public Behaviour {
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace twofold
