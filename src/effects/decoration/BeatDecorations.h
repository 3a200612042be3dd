// Decorations that move with the song: on its beats, or with the loudness of one bin of its spectrum.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace twofold {

class SpriteRenderer;

namespace ui {
class Graphic;
}

// Signs itself up with the conductor, so that its object needs no tag and may carry several.
class BeatDecoration : public KRVBase {
protected:
    // Subclasses that override this call it first.
    void OnStart() override;
};

// Jumps to a scale and shrinks back.
class scrPulseOnBeat final : public BeatDecoration {
public:
    void OnBeat() override;

    float pulsewidth = 1;
    float time = 0;

private:
    void OnStart() override;

    Vec3 startingscale_{1};
    Tween pulse_;
};

// Takes another of its colours at random.
class scrColorChangeOnBeat final : public BeatDecoration {
public:
    void OnBeat() override;

    std::vector<Color> arrcolors;
    int currcolor = 0;
};

// Takes the next of its opacities.
class scrOpacityChangeOnBeat final : public BeatDecoration {
public:
    void OnBeat() override;

    std::vector<float> arrOpacity;
    size_t counter = 0;
};

// Shows the next of its sprites.
class scrFlipOnBeat final : public BeatDecoration {
public:
    void OnBeat() override;

    std::vector<Sprite> sprites;
    size_t counter = 0;
};

// Lights a part of the interface and lets it fade, in unscaled time.
class scrOnBeatColor final : public BeatDecoration {
public:
    void OnBeat() override;

    Handle<ui::Graphic> image;
    Color colorOn;
    Color colorOff;
    float transitionDuration = 0;
};

// Turns one notch in every bar of four beats.
class scrACGear final : public BeatDecoration {
public:
    void OnBeat() override;

    int beatInBar = 3;    // from 1
    float targetRot = 0;  // degrees
    float dur = 0;
    Ease animCurve = Ease::Unset;

private:
    void OnStart() override;

    Tween currTween_;
};

// `minmultiplier` at full scale, and less the quieter the bin is. Finite even for silence.
float VolumeMultiplier(float amplitude, float minmultiplier, float maxmultiplier);

class scrVolumeTrackerScale final : public KRVBase {
public:
    int freq = 20;
    float maxmultiplier = 1.5f;
    float minmultiplier = 1;

private:
    void OnWake() override { originalScale_ = transform().localScale(); }
    void OnUpdate() override;

    Vec2 originalScale_{1};
};

class scrVolumeTrackerFade final : public KRVBase {
public:
    int freq = 20;
    float maxmultiplier = 1.2f;
    float minmultiplier = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<SpriteRenderer> spr_;
    float orifade_ = 1;
};

}  // namespace twofold
