// What the player's settings let timed effects do.
#pragma once

namespace twofold {

class ffxPlusBase;

bool VisualEffectsAreOn();

struct EffectGates {
    // While editing, everything starts whatever the settings say.
    static EffectGates ForStarting();
    // At high quality everything is rebuilt, even with visual effects off.
    static EffectGates ForRebuilding();

    bool Admits(const ffxPlusBase& effect) const;

    bool highQuality;
    bool visualEffects;
};

}  // namespace twofold
