#include "levels/custom/events/EventsByFloor.h"

#include <numeric>

namespace twofold {

EventsByFloor::EventsByFloor(std::span<const KORVAN::LevelEvent> events, size_t floorCount) : starts_(floorCount + 1) {
    for (const KORVAN::LevelEvent& evnt : events) {
        if (IsOnPath(evnt, floorCount)) ++starts_[evnt.floor];
    }
    // Each entry is now the end of its floor's stretch, and becomes its start as that is filled from the back.
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    events_.resize(starts_.back());
    for (auto evnt = events.rbegin(); evnt != events.rend(); ++evnt) {
        if (IsOnPath(*evnt, floorCount)) events_[--starts_[evnt->floor]] = &*evnt;
    }
}

}  // namespace twofold
