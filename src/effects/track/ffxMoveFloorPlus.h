// Moves, turns, scales and fades a range of floors. Its targets count from where each floor was laid out, so a later
// move replaces an earlier one.
#pragma once

#include "effects/ffxPlusBase.h"

namespace twofold {

class ffxMoveFloorPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;
    size_t workload() const override;

    // Floor numbers, both included, in either order.
    int start = 0;
    int end = 0;
    float targetX = 0;
    float targetY = 0;
    float targetRot = 0;
    float targetScale = 1;
    float targetOpacity = 1;

private:
    void Move(scrFloor& target) const;
    void Place(scrFloor& target) const;
    bool WasOverriddenByExitOf(const scrFloor& target) const;
};

}  // namespace twofold
