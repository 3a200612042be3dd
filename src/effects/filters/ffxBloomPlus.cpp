/*
 * Applies bloom settings to one shared component, at its start time or when scrubbing.
 */
#include "effects/filters/ffxBloomPlus.h"

#include "effects/filters/ScreenBloom.h"
#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"

namespace twofold {

void ffxBloomPlus::OnWake() {
    ffxPlusBase::OnWake();
    // The handle is static, so once one effect has found the bloom, later ones skip the search.
    if (!screenBloom && cam) screenBloom = cam->object().Get<ScreenBloom>();
}

void ffxBloomPlus::StartEffect() {
    SetBloom(enableBloom, threshold, intensity, color);
}

void ffxBloomPlus::SetBloom(bool bEnable, float thresh, float inten, Color col) {
    screenBloom->SetEnabled(bEnable);
    if (!bEnable) return;
    screenBloom->Threshold = thresh;
    screenBloom->MasterAmount = inten;
    screenBloom->Tint = col;
}

void ffxBloomPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    const std::vector<ffxBloomPlus*> history = vfx->TakeLeadingRun<ffxBloomPlus>(t);
    // Switching on overwrites all three settings, so the earlier effects need not run.
    if (!history.empty()) history.back()->StartEffect();
}

}  // namespace twofold
