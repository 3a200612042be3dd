// Switches the play camera's bloom on, with a threshold, a strength and a tint, or off.
#pragma once

#include "effects/ffxPlusBase.h"
#include "platform/math/Color.h"

namespace twofold {

class ScreenBloom;

class ffxBloomPlus : public ffxPlusBase {
public:
    // The play camera's, found when the first bloom effect of a scene wakes.
    static inline Handle<ScreenBloom> screenBloom;

    void StartEffect() override;
    void ScrubToTime(float t) override;

    // Switching off leaves the settings as they are.
    static void SetBloom(bool bEnable, float thresh, float inten, Color col);

    bool enableBloom = false;
    float threshold = 0.5f;
    float intensity = 1;
    Color color = Colors::White;

private:
    void OnWake() override;
};

}  // namespace twofold
