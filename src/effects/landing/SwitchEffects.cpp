/*
 * Sets the menu phase, runs the stored callbacks in order unless disabled, or plays or pauses a
 * path if one is set.
 */
#include "effects/landing/SwitchEffects.h"

#include "effects/decoration/Travellers.h"
#include "gameplay/control/scrController.h"

namespace twofold {

void ffxSetMenuPhase::doEffect() {
    ctrl->menuPhase = phase;
}

void ffxCallFunction::doEffect() {
    if (!enabled()) return;
    for (const std::function<void()>& call : ue) call();
}

void ffxScriptEnable::doEffect() {
    if (path) path->SetPlaying(enable);
}

}  // namespace twofold
