// A timed change to the scenery of a built-in level.
#pragma once

#include <functional>

#include "effects/backdrop/SceneryPiece.h"
#include "effects/ffxPlusBase.h"

namespace twofold {

class ffxSceneryPlus final : public ffxPlusBase {
public:
    void StartEffect() override { change({duration, ease}); }
    void ScrubToTime(float t) override {
        if (!IsDueAt(t) || triggered) return;
        triggered = true;
        if (!passing) change({std::max(startTime + duration - t, 0.0f), ease});
    }

    // It must name the state to reach, not a step, so that a restart arrives at the same scenery.
    std::function<void(Transition)> change;
    // It leaves nothing behind, so a restart has no need of it.
    bool passing = false;
};

}  // namespace twofold
