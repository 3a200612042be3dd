// The fail meter: every miss fills it, the song drains it, and the level is lost when it overflows.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrFailBar final : public KRVBase {
public:
    void Damage();
    void Rewind();

    bool isactive = true;
    float damageval = 0.5f;    // per miss
    float cooldownval = 0.2f;  // per half beat
    // Overflows above 1.
    float value = 0;

private:
    void OnStart() override { Rewind(); }
    void OnUpdate() override;

    bool failCalled_ = false;
    // Unscaled time from which the meter drains and can fail.
    double activeFrom_ = 0;
};

}  // namespace twofold
