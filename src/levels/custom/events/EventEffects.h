// Turns events into the effects that play them, from the level's units (beats, tiles, percent) into theirs.
#pragma once

#include "levels/custom/CustomLevel.h"
#include "levels/custom/events/EventsByFloor.h"

namespace twofold {
class ffxPlusBase;
}

namespace twofold::EventEffects {

// Takes off the floor all that these functions and a run have put on it. Its ffxChangeTrack stays, to be filled again.
void Clear(scrFloor& floor);

// The effects of all events but the backgrounds with an image, and then the level's own camera settings.
void AddAll(const CustomLevel::Floors& floors, const EventsByFloor& events, const KORVAN::LevelData& level);

// The effect of a background event with an image, `offset` degrees later than the event says. Null for other events.
ffxPlusBase* AddImageBackground(const KORVAN::LevelEvent& evnt, scrFloor& floor, float bpm, float offset);

// Of a background event or the background settings: 1 while the editor has that property switched off.
Vec2 BackgroundParallax(const KORVAN::LevelEvent& background);

}  // namespace twofold::EventEffects
