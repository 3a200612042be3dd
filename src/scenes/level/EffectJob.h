// One `effect` line on one of its floors, as the function of its kind sees it.
#pragma once

#include "effects/ffxPlusBase.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/scene/SceneObject.h"
#include "scenes/level/LevelSet.h"

namespace twofold {

struct EffectJob {
    // A component on the floor.
    template <typename Effect>
    Effect& Add() {
        return floor.object().Add<Effect>();
    }

    // A timed effect that happens at once, `delay=` beats after the floor is due.
    template <typename Effect>
    Effect& AddTimed() {
        Effect& effect = Add<Effect>();
        effect.degreeOffset = 180 * FloorBeats(arguments.Number("delay", 0));
        return effect;
    }

    // One that takes `beats=` with `ease=`.
    template <typename Effect>
    Effect& AddLasting(float usualBeats, Ease usualEase) {
        Effect& effect = AddTimed<Effect>();
        effect.duration = LastingFloorBeats(usualBeats);
        effect.ease = arguments.Choice("ease", usualEase);
        return effect;
    }

    // World files count beats of the music; effects count half turns of the planets on their floor.
    float FloorBeats(float musicBeats) const;
    // How long `beats=` lasts.
    float LastingFloorBeats(float usualBeats) { return FloorBeats(arguments.Number("beats", usualBeats, 0, 1000)); }
    float Seconds(float usualBeats) { return set.Seconds(LastingFloorBeats(usualBeats) / floor.speed); }

    Arguments& arguments;
    LevelSet& set;
    scrFloor& floor;
};

}  // namespace twofold
