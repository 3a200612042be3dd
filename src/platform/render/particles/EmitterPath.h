// Where an emitter was between two frames. A fast orbit would leave a polygon if its steps were joined by straight
// lines, so a step bends as much as the path turned since the step before.
#pragma once

#include "platform/math/Math.h"

namespace twofold {

class EmitterPath {
public:
    void JumpTo(Vec2 position);
    void StepTo(Vec2 position);

    Vec2 end() const { return end_; }
    // Of the last step.
    float length() const;
    // From 0 at the last step's start to 1 at its end.
    Vec2 At(float share) const;

private:
    Vec2 end_{0};
    Vec2 chord_{0};
    float arcRadians_ = 0;
};

}  // namespace twofold
