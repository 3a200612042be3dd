// Brings its floor into view a few beats ahead of the planets.
#pragma once

#include "effects/ffxPlusBase.h"
#include "levels/model/LevelEnums.h"

namespace twofold {

class ffxFloorAppearPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    // Also sets the duration. The angle plays no part.
    void SetStartTime(float bpm, float degrees) override;
    void ScrubToTime(float t) override;

    // Puts the floor as it is before it appears.
    void FloorSetup();

    Handle<scrFloor> prevFloor;
    float tilesAhead = 3;  // beats
    TrackAnimationType animType = TrackAnimationType::None;

private:
    bool travelsVertically() const;
    void StartOwnAnimation();

    // Hidden until the last floor has appeared.
    Handle<SceneObject> portal_;
};

}  // namespace twofold
