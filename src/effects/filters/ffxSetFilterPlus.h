// Switches one screen filter on or off, sets its strength, and may switch all the others off.
#pragma once

#include "effects/ffxPlusBase.h"
#include "levels/model/LevelEnums.h"

namespace twofold {

class ffxSetFilterPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    // The intensity is only taken when switching on.
    void SetFilter(Filter f, bool fEnable, float fIntensity);

    Filter filter = Filter::Grayscale;
    bool enableFilter = false;
    bool disableOthers = false;
    float intensity = 1;
    bool dontDisable = false;  // also runs while visual effects are off; read when it wakes

private:
    void OnWake() override;
};

}  // namespace twofold
