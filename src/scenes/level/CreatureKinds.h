// The goat, the rat and the saucer: their kinds of `scenery`, and the kinds of `effect` that set them to work.
#pragma once

namespace twofold {

struct EffectJob;
struct SceneryJob;

namespace CreatureKinds {

void Goat(SceneryJob& job);
void Rat(SceneryJob& job);
void Saucer(SceneryJob& job);

void Stare(EffectJob& job);
void Gnaw(EffectJob& job);
void Mood(EffectJob& job);
void Abduct(EffectJob& job);

}  // namespace CreatureKinds
}  // namespace twofold
