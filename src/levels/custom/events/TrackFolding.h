// The events that change something from their floor onward: speed, turning direction and the look of the track.
#pragma once

#include "levels/custom/CustomLevel.h"
#include "levels/custom/events/EventsByFloor.h"

namespace twofold::TrackFolding {

// Speeds, turning directions and checkpoints.
void ApplyCoreEvents(const CustomLevel::Floors& floors, const EventsByFloor& events, float bpm);

// Position, colour, style and planet ease, and the floor's ffxChangeTrack. Needs the speeds. Offsets meant for the
// editor count only while `editing`.
void ApplyPreLevelEvents(const CustomLevel::Floors& floors, const EventsByFloor& events, const KORVAN::LevelData& level,
                         bool editing);

}  // namespace twofold::TrackFolding
