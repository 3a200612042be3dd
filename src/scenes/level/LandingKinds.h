// The kinds of `effect` that a landing fires, for the table in EffectKinds.cpp.
#pragma once

namespace twofold {

struct EffectJob;

namespace LandingKinds {

// The camera.
void Jerk(EffectJob& job);
void Restore(EffectJob& job);
void Snap(EffectJob& job);
void Follow(EffectJob& job);
void Zoom(EffectJob& job);
void Lead(EffectJob& job);
void Pulse(EffectJob& job);
void Rattle(EffectJob& job);

// The screen.
void Veil(EffectJob& job);
void Backdrop(EffectJob& job);
void Glitch(EffectJob& job);
void Blizzard(EffectJob& job);
void StopTime(EffectJob& job);

// The scenery.
void Reveal(EffectJob& job);
void Blink(EffectJob& job);
void Dye(EffectJob& job);
void Slide(EffectJob& job);
void Twist(EffectJob& job);
void Crank(EffectJob& job);
void Grow(EffectJob& job);
void Quake(EffectJob& job);
void Kick(EffectJob& job);
void Travel(EffectJob& job);
void Pace(EffectJob& job);

// The track.
void Burst(EffectJob& job);
void Butterflies(EffectJob& job);
void Farewell(EffectJob& job);
void Bridge(EffectJob& job);

}  // namespace LandingKinds
}  // namespace twofold
