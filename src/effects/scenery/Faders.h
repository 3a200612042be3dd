// Behaviours that fade a sprite, particles, a text or an image in and out.
#pragma once

#include <string>

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace twofold {

class ParticleSystem;
class SpriteRenderer;

// Fades the sprite on its object or, when there is none, the particles.
class scrSpriteFade : public Behaviour {
public:
    // With `children`, so do the faders below it.
    void FadeIn(bool children);
    void FadeOut(bool children);

    float fadeTime = 0;
    // The alpha to come back to: the sprite's own, unless `overrideOriFade` is set.
    float oriFade = 1;
    bool overrideOriFade = false;
    bool isTweening = false;
    bool isFadedOut = false;

private:
    void OnEnable() override;
    void Fade(bool out, bool children);
    void FadeSelf(bool out);

    Handle<SpriteRenderer> sprite_;
    Handle<ParticleSystem> particles_;
    Tween fade_;
};

// A copy of its parent's sprite that fades a little with every frame, and then destroys its object.
class TileFlash : public Behaviour {
public:
    float duration = 0.5f;  // at 50 frames a second
    Color color = Colors::White;

private:
    void OnStart() override;
    void OnUpdate() override;

    float time_ = 0;
};

// Shows something during one phase of the menu only.
class PhaseFader : public KRVBase {
public:
    int activephase = 0;

protected:
    // Remembers how it looks, and hides it at once unless `shown`.
    virtual void Begin(bool shown) = 0;
    virtual Tween Change(bool shown) = 0;

private:
    void OnStart() final;
    void OnUpdate() final;

    bool shown_ = false;
    Tween change_;
};

class scrTextFader : public PhaseFader {
public:
    // The text is typed in and cut off, instead of fading.
    bool typing = true;

private:
    void Begin(bool shown) override;
    Tween Change(bool shown) override;

    std::string text_;
    Color color_;
};

class scrImageFader : public PhaseFader {
private:
    void Begin(bool shown) override;
    Tween Change(bool shown) override;

    Color color_;
};

}  // namespace twofold
