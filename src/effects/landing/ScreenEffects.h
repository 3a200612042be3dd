// Effects of built-in levels that cover the whole screen: flashes, the backdrop's colour, the glitch and the blizzard.
#pragma once

#include "effects/ffxBase.h"
#include "effects/ffxPlusBase.h"
#include "platform/math/Color.h"

namespace twofold {

TWOFOLD_NAMED_ENUM(ffxFlashStyle, Flash, Reverse, StayBlack, Kill, FlashEx);

class ffxFlash final : public ffxBase {
public:
    void doEffect() override;

    ffxFlashStyle flashstyle = ffxFlashStyle::Flash;
    float timeInCrotchets = 0;  // of Reverse and FlashEx
    Color color = Colors::White;
    Color secondaryColor = Colors::White;  // where FlashEx ends

private:
    void OnWake() override;
};

// Changes the colour that the screen is cleared to.
class ffxBgColor final : public ffxBase {
public:
    void doEffect() override;

    Color color;
    float fadeTime = 0;
};

class ffxGlitchFilter final : public ffxBase {
public:
    void doEffect() override;

    bool enable = false;
};

// Fades the blizzard filter in or out. The filter runs only while it can be seen.
class ffxTweenBlizzardPlus final : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float) override {}

    float durationBeats = 1;
    float startOpacity = 0;
    float endOpacity = 0;
};

// What stands in for the blizzard at low quality: a veil of one colour.
class ffxLowQualityBlizzard final : public ffxBase {
public:
    void doEffect() override;

    float crotchets = 0;
    Color color;
};

}  // namespace twofold
