// What a floor's events come to, as plain rules: its icon, the room for angle offsets, the floors that a tile
// reference means, and how often each event happens.
#pragma once

#include <array>
#include <functional>

#include "levels/custom/LevelBounds.h"
#include "levels/custom/events/EventsByFloor.h"
#include "levels/path/Path.h"

namespace twofold {

class ffxPlusBase;

namespace EventRules {

// The first change of speed, twirl or checkpoint decides; any other event only shows that something happens here.
FloorIcon IconOf(EventsByFloor::Events events, float speed, float previousSpeed);

// Keeps the event's angle offset, if it has one, within the floor's sweep. Without a sweep, any offset goes.
void ClampOffset(KORVAN::LevelEvent& evnt, const FloorSweep& floor);

// `tileID` is the floor of the event. The answer is always a floor of the path.
int IDFromTile(KORVAN::TileReference tile, int tileID, int floorCount);

}  // namespace EventRules

// Makes the effects of events, as often as their floor's RepeatEvents asks or, on a floor with SetConditionalEvents,
// once and tied to the results of a tap. Of two such events on a floor the last counts.
class EventRepeater {
public:
    // Is given the degrees to add to the event's angle offset. Null when the event has no timed effect.
    using MakeEffect = std::function<ffxPlusBase*(float offset)>;

    void EnterFloor(EventsByFloor::Events events);
    bool floorHasConditions() const { return conditions_ != nullptr; }

    void Make(const KORVAN::LevelEvent& evnt, const MakeEffect& make);

private:
    std::array<bool, 5> ConditionsMetBy(const KORVAN::LevelEvent& evnt) const;

    const KORVAN::LevelEvent* repetition_ = nullptr;
    const KORVAN::LevelEvent* conditions_ = nullptr;
    int copiesLeft_ = LevelBounds::MAX_REPEATED_EFFECTS;
    bool warned_ = false;
};

}  // namespace twofold
