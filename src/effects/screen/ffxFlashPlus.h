// Fades the whole view from one colour to another, in front of the level or behind it.
#pragma once

#include "effects/ffxPlusBase.h"
#include "platform/math/Color.h"

namespace twofold {

class ffxFlashPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    Color startColor = Colors::White;
    Color endColor = Colors::Clear;
    bool FG = false;  // in front of the level

private:
    void Flash();
};

}  // namespace twofold
