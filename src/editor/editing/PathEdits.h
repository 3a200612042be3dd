// Changes to a level's path and to the events on it, by floor number and without a scene. Each is one pass over the
// path and one over the events. A floor's modifiers, and its events, go where the floor goes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editor/editing/FloorSpan.h"
#include "levels/model/LevelData.h"

namespace twofold {

// A floor outside any level.
struct LooseFloor {
    // Its direction and its modifiers.
    std::string text;
    std::vector<KORVAN::LevelEvent> events;
};

namespace PathEdits {

// Floor 0 included.
int FloorCount(const KORVAN::LevelData& level);

// Floor 0 comes out as a floor to the right.
std::vector<LooseFloor> CopyFloors(const KORVAN::LevelData& level, FloorSpan floors);
// False, changing nothing, when there is no such floor or the level would grow too large to be opened again.
bool InsertFloors(KORVAN::LevelData& level, int after, std::span<const LooseFloor> floors);
// Of the span, floor 0 and what lies beyond the path are left out. False when that leaves nothing.
bool DeleteFloors(KORVAN::LevelData& level, FloorSpan floors);
void Redirect(KORVAN::LevelData& level, FloorSpan floors, const std::function<char(char)>& image);

// Whether a step in `direction` from a floor with that entry angle leads to the floor before it.
bool PointsBackwards(char direction, double entryAngle);
char Opposite(char direction);

int CountEvents(const KORVAN::LevelData& level, int floor, LevelEventType type);
// Copies the events of `floors` onto the floors from `firstFloor` on, as far as the path goes. Floor 0 gets none. Left
// out are those of unknown type, and those that a floor may have only once and has.
void AddEvents(KORVAN::LevelData& level, int firstFloor, std::span<const LooseFloor> floors);
// Events of unknown type stay: the author cannot see them.
void RemoveEvents(KORVAN::LevelData& level, int floor);
// Replaces the floor's PositionTrack events by one, which is returned. `offset` is in tiles.
KORVAN::LevelEvent& SetTrackOffset(KORVAN::LevelData& level, int floor, Vec2 offset);

}  // namespace PathEdits
}  // namespace twofold
