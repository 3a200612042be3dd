// Takes its floor away a few beats behind the planets. The last floor stays.
#pragma once

#include "effects/ffxBase.h"
#include "effects/ffxPlusBase.h"
#include "levels/model/LevelEnums.h"

namespace twofold {

class ffxFloorDisappearPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    // Also sets the duration. The angle plays no part.
    void SetStartTime(float bpm, float degrees) override;
    void ScrubToTime(float t) override;

    // Puts the floor as it is after it has gone.
    void FinishFloor();
    // Whether FinishFloor has done so.
    bool finished() const { return finished_; }

    float tilesBehind = 4;  // beats
    TrackAnimationType2 animType = TrackAnimationType2::None;

private:
    bool finished_ = false;
};

// At low quality, where the scheduler passes over a high-quality exit, starts it when a planet lands here instead.
class ffxFloorDisappear_ZeroBehind : public ffxBase {
public:
    void doEffect() override;

    Handle<ffxFloorDisappearPlus> parent;
};

}  // namespace twofold
