// A level's events, floor by floor and otherwise in their own order. Events on no floor of the path are left out.
// It points into the list that it was made from.
#pragma once

#include <span>
#include <vector>

#include "levels/model/LevelEvent.h"

namespace twofold {

class EventsByFloor {
public:
    using Events = std::span<const KORVAN::LevelEvent* const>;

    EventsByFloor(std::span<const KORVAN::LevelEvent> events, size_t floorCount);

    static bool IsOnPath(const KORVAN::LevelEvent& evnt, size_t floorCount) {
        return evnt.floor >= 0 && static_cast<size_t>(evnt.floor) < floorCount;
    }

    Events On(size_t floor) const { return {events_.data() + starts_[floor], events_.data() + starts_[floor + 1]}; }

private:
    std::vector<const KORVAN::LevelEvent*> events_;
    std::vector<size_t> starts_;
};

}  // namespace twofold
