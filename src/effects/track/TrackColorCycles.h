// The endless colour animations of floors. A cycle is a function of time, worked out each frame for the floors in view
// only, so a long track costs no more than a short one. Killing all tweens ends every cycle.
#pragma once

#include <unordered_map>

#include "levels/model/LevelEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace twofold {

class Renderer;
class SpriteRenderer;

struct ColorCycle {
    // `phase` runs from 0 to 1.
    Color At(float phase) const;

    TrackColorType type = TrackColorType::Single;
    Color color1;
    Color color2;
};

class TrackColorCycles : public Behaviour {
public:
    // Tints the tile from `phase` on, in unscaled time. A cycle without a length shows its first colour.
    static void Start(SpriteRenderer& tile, const ColorCycle& cycle, float seconds, float phase);
    static void Stop(const SpriteRenderer& tile);
    static bool IsCycling(const SpriteRenderer& tile);

private:
    struct Running {
        Handle<SpriteRenderer> tile;
        ColorCycle cycle;
        double seconds = 0;
        double startedAt = 0;
    };

    static inline Handle<TrackColorCycles> instance_;

    void OnLateUpdate() override;
    int updateOrder() const override;

    std::unordered_map<const Renderer*, Running> cycles_;
    // Animates nothing: the cycles run for as long as it does.
    Tween lifeline_;
};

}  // namespace twofold
