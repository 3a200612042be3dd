// Stops the screen from being cleared, so that whatever moves leaves a trail, or lets it be cleared again.
#pragma once

#include "effects/ffxPlusBase.h"

namespace twofold {

class ffxHallOfMirrorsPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    bool enableHOM = false;
};

}  // namespace twofold
