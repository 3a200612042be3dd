/*
 * Turns the layer by unscaled time and keeps it stacked above its floor.
 */
#include "gameplay/floors/PortalSwirl.h"

#include "gameplay/floors/scrFloor.h"

namespace twofold {

void PortalSwirl::OnUpdate() {
    transform().SetLocalRotation(Wrap(transform().localRotation() + degreesPerSecond_ * Time::unscaledDelta(), 360));
    if (const auto* floor = object().GetAbove<scrFloor>()) {
        // Read afresh each frame, because the floor's order can change through SetSortingOrder.
        object().Require<SpriteRenderer>().sortingOrder = floor->floorsprite->sortingOrder + 3;
    }
}

}  // namespace twofold
