/*
 * Switches the static background camera off or on; the last setting due overrides those before it,
 * so a scrub applies that one alone.
 */
#include "effects/screen/ffxHallOfMirrorsPlus.h"

#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/Camera.h"

namespace twofold {

void ffxHallOfMirrorsPlus::StartEffect() {
    cam->Bgcamstatic->SetEnabled(!enableHOM);
}

void ffxHallOfMirrorsPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    if (auto* current = vfx->TakeCurrent<ffxHallOfMirrorsPlus>(t)) current->StartEffect();
}

}  // namespace twofold
