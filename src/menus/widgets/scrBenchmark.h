// Finds, by halving, the largest share of the display's resolution at which the game keeps its frame rate.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrBenchmark final : public KRVBase {
public:
    static constexpr float TargetFPS = 45;
    static constexpr float TargetTime = 1;  // seconds for each try
    static constexpr int maxIterations = 5;
    static constexpr int waitFramesBeforeStarting = 30;

private:
    void OnWake() override;
    void OnUpdate() override;

    void ChooseNewTarget(bool fastEnough);
    void Finish();

    float target_ = 1;
    float minResolution_ = 0.3f;
    float maxResolution_ = 1;
    float seconds_ = 0;
    int framesRecorded_ = 0;
    int waitFrames_ = 0;
    int iterations_ = 0;
};

}  // namespace twofold
