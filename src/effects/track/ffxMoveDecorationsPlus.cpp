/*
 * Finds decorations by tag and gives each one three tweens, for position, rotation and scale.
 * StartEffect gathers the decorations and Move replaces whatever tweens a decoration had. The
 * position target is startPos plus an offset, so repeating a move does not add up.
 */
#include "effects/track/ffxMoveDecorationsPlus.h"

#include <unordered_set>

#include "effects/track/FloorMotion.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/tween/Tweens.h"

namespace twofold {

size_t ffxMoveDecorationsPlus::workload() const {
    // Counts tags as well as their decorations, and a decoration once for each tag it carries. Two
    // tags with 3 and 2 decorations give 2 + 5 = 7, even if they share one.
    size_t count = targetTags.size();
    for (const std::string& tag : targetTags) {
        const auto tagged = decManager->decorations.find(tag);
        if (tagged != decManager->decorations.end()) count += tagged->second.size();
    }
    return count;
}

void ffxMoveDecorationsPlus::StartEffect() {
    AdjustDurationForHardbake();
    std::unordered_set<const scrDecoration*> moved;
    for (const std::string& tag : targetTags) {
        const auto tagged = decManager->decorations.find(tag);
        if (tagged == decManager->decorations.end()) continue;
        for (const Handle<scrDecoration>& decoration : tagged->second) {
            // A decoration that carries several of the tags is moved once; a second Move would end
            // the tweens just started.
            if (decoration && moved.insert(decoration.get()).second) Move(*decoration);
        }
    }
}

void ffxMoveDecorationsPlus::Move(scrDecoration& decoration) const {
    FinishTweens(decoration.eventTweens);
    const auto pivot = [&decoration] { return decoration.pivotPosition(); };
    const auto setPivot = [&decoration](Vec2 position) { decoration.SetPosition(position, decoration.pivotOffsetVec); };
    // The tween writes only the number in rotAngle, so SetRotation has to run on each update to
    // show it.
    const auto showTurn = [&decoration] { decoration.SetRotation(); };
    decoration.eventTweens = {
        Tweens::To(decoration, pivot, setPivot, decoration.startPos + Vec2(targetX, targetY), duration).Eased(ease),
        Tweens::To(decoration, decoration.rotAngle, targetRot, duration).Eased(ease).WhenUpdated(showTurn),
        Tweens::Scale(decoration.object(), targetScale, duration).Eased(ease),
    };
}

}  // namespace twofold
