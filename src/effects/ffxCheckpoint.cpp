/*
 * Marks its floor at wake and stores the restart floor on landing; speed trials get neither icon
 * nor checkpoint.
 */
#include "effects/ffxCheckpoint.h"

#include "effects/screen/scrFlash.h"
#include "foundation/GCS.h"
#include "gameplay/floors/scrFloor.h"

namespace twofold {

void ffxCheckpoint::OnWake() {
    ffxBase::OnWake();
    floor->floorIcon = GCS::speedTrialMode ? FloorIcon::None : FloorIcon::Checkpoint;
}

void ffxCheckpoint::doEffect() {
    if (GCS::speedTrialMode) return;
    scrFlash::Flash(Colors::White.WithAlpha(0.3f));
    // Floor 40 with an offset of -1 stores 39.
    GCS::checkpointNum = floor->seqID + checkpointTileOffset;
    floor->UpdateIconSprite();
}

}  // namespace twofold
