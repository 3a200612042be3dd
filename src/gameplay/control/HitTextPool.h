// The judgement words of a level, all made in advance so that a tap creates nothing.
#pragma once

#include <array>

#include "foundation/SharedEnums.h"
#include "platform/scene/SceneObject.h"

namespace twofold {

class scrHitTextMesh;

class HitTextPool {
public:
    HitTextPool(const Template& hitText, SceneObject& container);

    // Shows nothing while every text of that judgement is in use.
    void Show(HitMargin margin, Vec3 position, float angle) const;

private:
    static constexpr size_t JUDGEMENTS = static_cast<size_t>(HitMargin::TooLate) + 1;
    static constexpr size_t TEXTS_PER_JUDGEMENT = 20;

    std::array<std::array<Handle<scrHitTextMesh>, TEXTS_PER_JUDGEMENT>, JUDGEMENTS> cachedHitTexts_;
};

}  // namespace twofold
