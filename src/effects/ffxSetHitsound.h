// Marks the floor from which on another hitsound plays. The conductor reads it when it plans the hitsounds.
#pragma once

#include "effects/ffxBase.h"
#include "foundation/SharedEnums.h"

namespace twofold {

class ffxSetHitsound : public ffxBase {
public:
    void doEffect() override {}

    HitSound hitSound = HitSound::Hat;
    float volume = 0;  // from 0 to 1
};

}  // namespace twofold
