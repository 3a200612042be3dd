/*
 * Switches the filter components that the controller keeps by kind. A start changes its own filter
 * and may turn the rest off, while a scrub first works out the end result of the effects already
 * due and then applies it once.
 */
#include "effects/filters/ffxSetFilterPlus.h"

#include <map>

#include "effects/filters/ScreenFilters.h"
#include "effects/scrVfxPlus.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/control/scrController.h"

namespace twofold {

void ffxSetFilterPlus::OnWake() {
    ffxPlusBase::OnWake();
    hifiEffect = true;
    disableIfMinFx = !dontDisable;
}

void ffxSetFilterPlus::StartEffect() {
    AdjustDurationForHardbake();
    SetFilter(filter, enableFilter, intensity);
    if (!disableOthers) return;
    for (const auto& [kind, component] : controller().filterToComp) {
        if (kind != filter && component) component->SetEnabled(false);
    }
}

void ffxSetFilterPlus::SetFilter(Filter f, bool fEnable, float fIntensity) {
    const auto entry = controller().filterToComp.find(f);
    if (entry == controller().filterToComp.end() || !entry->second) return;
    if (f == Filter::MotionBlur && scrMisc::IsMobile()) return;

    ScreenEffect& component = *entry->second;
    component.SetEnabled(fEnable);
    // Only a ScreenFilter has a strength; another component is just switched.
    auto* adjustable = dynamic_cast<ScreenFilter*>(&component);
    if (fEnable && adjustable) adjustable->SetIntensity(fIntensity);
}

void ffxSetFilterPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    const std::vector<ffxSetFilterPlus*> history = vfx->TakeLeadingRun<ffxSetFilterPlus>(t);
    if (history.empty()) return;

    // Grayscale on at 1, then sepia on at 0.5 with `disableOthers`, leaves only sepia at 0.5 here.
    std::map<Filter, float> switchedOn;
    for (const ffxSetFilterPlus* effect : history) {
        if (effect->disableOthers) switchedOn.clear();
        switchedOn.erase(effect->filter);
        if (effect->enableFilter) switchedOn[effect->filter] = effect->intensity;
    }
    for (const auto& [kind, component] : controller().filterToComp) {
        // A kind absent from the result is passed as off, which clears what was on before the
        // scrub.
        const auto on = switchedOn.find(kind);
        SetFilter(kind, on != switchedOn.end(), on != switchedOn.end() ? on->second : 0);
    }
}

}  // namespace twofold
