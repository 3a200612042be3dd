// The kinds of `with` that follow the song, travel or leave a trail, for the table in BehaviourKinds.cpp.
#pragma once

namespace twofold {

struct BehaviourJob;

namespace DecorationKinds {

void Pulse(BehaviourJob& job);
void Colours(BehaviourJob& job);
void Opacities(BehaviourJob& job);
void Frames(BehaviourJob& job);
void Gear(BehaviourJob& job);
void Swell(BehaviourJob& job);
void Flare(BehaviourJob& job);
void Lantern(BehaviourJob& job);
void Float(BehaviourJob& job);

void Flipbook(BehaviourJob& job);
void Tremble(BehaviourJob& job);
void Path(BehaviourJob& job);
void Sail(BehaviourJob& job);
void Steer(BehaviourJob& job);
void Trail(BehaviourJob& job);
void Drops(BehaviourJob& job);
void Hidden(BehaviourJob& job);

}  // namespace DecorationKinds
}  // namespace twofold
