// One-shot effects that throw things out of their floor. What they make removes itself.
#pragma once

#include "effects/ffxBase.h"
#include "platform/math/Color.h"

namespace twofold {

// Outlines that widen and fade, and a heart that floats up.
class ffxPADiamond final : public ffxBase {
public:
    void doEffect() override;

    bool hideDiamond = false;
    bool doubleDiamond = false;
    bool circle = false;
    bool heart = false;
    Color color = Colors::White;  // of the outlines
};

// A ring of butterflies that spreads and then flies off upwards.
class ffxButterflyCircle final : public ffxBase {
public:
    void doEffect() override;

    int butterflyCount = 12;
    Color butterflyColor = Colors::White;
    bool randomColor = false;
    bool planetColors = false;

private:
    Color ColorOf(int butterfly) const;
};

// When the run is lost, butterflies in the planets' colours rise from the pivot's floor.
class scrButterfliesOnFail final : public KRVBase {
private:
    void OnUpdate() override;
};

}  // namespace twofold
