/*
 * Plays its fade on the one shared overlay, where a new fade replaces the last, so a scrub needs
 * only the latest flash due.
 */
#include "effects/screen/ffxFlashPlus.h"

#include "effects/EffectGates.h"
#include "effects/scrVfxPlus.h"
#include "effects/screen/FlashOverlay.h"

namespace twofold {

void ffxFlashPlus::StartEffect() {
    if (!VisualEffectsAreOn()) return;
    AdjustDurationForHardbake();
    Flash();
}

void ffxFlashPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    auto* current = vfx->TakeCurrent<ffxFlashPlus>(t);
    if (!current) return;
    current->Flash();
    // A flash that is over is still completed, because its end colour may be visible and has to
    // stay.
    current->IsRunningAt(t) ? current->setTimePos(t - current->startTime) : current->eventTween.Complete();
}

void ffxFlashPlus::Flash() {
    eventTween = FlashOverlay::Get().Fade(startColor, endColor, duration, FG);
}

}  // namespace twofold
