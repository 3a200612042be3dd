/*
 * Writes the caption from the chooser's state: the world's description when it is enabled,
 * otherwise what is needed to earn it. The first late update also sets the padlock and, if the
 * player has just come back from this very world, runs the chooser's effect and then its own.
 */
#include "menus/world/ChooserGuide.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/strings/JXString.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrSetPortalToLevel.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

std::string Explain(const scrSetPortalToLevel& chooser) {
    if (chooser.enabled()) {
        bool exists = false;
        return JXString::GetWithCheck("world" + chooser.worldIndex + ".description", exists);
    }
    if (chooser.worldToRequireClearing.empty()) return JXString::Get("levelSelect.locked");
    const bool trial = chooser.worldClearType == scrSetPortalToLevel::WorldClearType::SpeedTrialClear;
    // Both values go to either message. The multiplier keeps one decimal, so 2 is written as
    // "2.0".
    return JXString::Get(trial ? "levelSelect.needsTrial" : "levelSelect.needsWorld",
                         {{"[number]", chooser.worldToRequireClearing},
                          {"[multiplier]", fmt::format("{:.1f}", chooser.speedTrialCompletionRequirement)}});
}

}  // namespace

void ChooserGuide::doEffect() {
    caption->text = Explain(object().Require<scrSetPortalToLevel>());
}

void ChooserGuide::OnLateUpdate() {
    if (std::exchange(greeted_, true)) return;
    auto& chooser = object().Require<scrSetPortalToLevel>();
    padlock->SetActive(!chooser.enabled());

    // The speed trial flag has to match as well, so a chooser for the same world in the other mode
    // stays quiet.
    const bool justPlayed = GCS::worldEntrance == chooser.worldIndex && GCS::speedTrialMode == chooser.speedTrial;
    const bool returned = WorldStats::PivotTile() == GCNS::worldData(chooser.worldIndex).jumpPortalPosition;
    if (!chooser.enabled() || !justPlayed || !returned) return;
    chooser.doEffect();
    doEffect();
}

}  // namespace twofold
