/*
 * Builds a fixed grid of texts up front, one row per HitMargin, and lets Show reuse the first dead
 * one in the matching row.
 */
#include "gameplay/control/HitTextPool.h"

#include "gameplay/hud/scrHitTextMesh.h"

namespace twofold {

HitTextPool::HitTextPool(const Template& hitText, SceneObject& container) {
    for (const HitMargin margin : EnumValues<HitMargin>()) {
        for (Handle<scrHitTextMesh>& text : cachedHitTexts_[static_cast<size_t>(margin)]) {
            // Inactive objects are included so that a template that starts hidden is still found.
            text = hitText.Instantiate(&container).GetBelow<scrHitTextMesh>(SceneObject::Inactive::Include);
            text->Init(margin);
        }
    }
}

void HitTextPool::Show(HitMargin margin, Vec3 position, float angle) const {
    for (const Handle<scrHitTextMesh>& text : cachedHitTexts_[static_cast<size_t>(margin)]) {
        if (text->dead) return text->Show(position, angle);
    }
}

}  // namespace twofold
