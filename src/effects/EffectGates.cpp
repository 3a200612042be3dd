/*
 * Turns the saved quality and visual-effects settings into two gates, with separate rules for
 * starting and rebuilding, and tests an effect's flags against them.
 */
#include "effects/EffectGates.h"

#include "effects/ffxPlusBase.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"

namespace twofold {
namespace {

bool SavedQualityIsHigh() {
    return Persistence::GetVisualQuality() == VisualQuality::High;
}

}  // namespace

bool VisualEffectsAreOn() {
    return Persistence::GetVisualEffects() == VisualEffects::Full;
}

EffectGates EffectGates::ForStarting() {
    const bool editing = KRVBase::isLevelEditor() && !GCS::standaloneLevelMode;
    return {editing || SavedQualityIsHigh(), VisualEffectsAreOn()};
}

EffectGates EffectGates::ForRebuilding() {
    const bool high = SavedQualityIsHigh();
    return {high, high || VisualEffectsAreOn()};
}

bool EffectGates::Admits(const ffxPlusBase& effect) const {
    // A gate holds back only effects that carry its flag: one with neither hifiEffect nor
    // disableIfMinFx passes even with both shut.
    return (highQuality || !effect.hifiEffect) && (visualEffects || !effect.disableIfMinFx);
}

}  // namespace twofold
