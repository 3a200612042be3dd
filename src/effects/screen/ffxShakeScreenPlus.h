// Shakes the play camera.
#pragma once

#include "effects/ffxPlusBase.h"

namespace twofold {

class ffxShakeScreenPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    float strength = 0;   // world units
    float intensity = 0;  // how busy it is; 1 is usual
    bool fadeOut = false;

private:
    void Shake();
};

}  // namespace twofold
