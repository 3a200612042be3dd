// Makes its floor a checkpoint: landing there records where play restarts after a failure.
#pragma once

#include "effects/ffxBase.h"

namespace twofold {

class ffxCheckpoint : public ffxBase {
public:
    void doEffect() override;

    // Play restarts this many floors further on.
    int checkpointTileOffset = 0;
    // A restart rebuilds the timed effects as of the floor where the music comes in, not as of the checkpoint.
    bool scrubFourBack = false;

private:
    void OnWake() override;
};

}  // namespace twofold
