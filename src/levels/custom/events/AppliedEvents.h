// Applies a level's events to its floors, and remembers what each floor was given, so that the next pass applies
// again only what changed since: the floors whose events, place or arriving fold differ, and the floors after them
// until the fold and the times run as they did before.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "levels/custom/events/TrackFolding.h"
#include "levels/path/PathTiming.h"
#include "platform/scene/Handle.h"

namespace twofold {

class scrFloor;

class AppliedEvents {
public:
    using Floors = std::vector<Handle<scrFloor>>;

    // What every floor depends on besides its events. A pass under another one goes over every floor.
    struct Conditions {
        Path::Tempo tempo;
        double pitch = 1;
        bool editing = true;
        bool outlines = false;
        int checkpointNum = 0;
        bool speedTrial = false;

        bool operator==(const Conditions&) const = default;
    };

    // Returns whether some floor is passed at a high tempo.
    bool Apply(const Floors& floors, std::vector<KORVAN::LevelEvent>& events, const KORVAN::LevelData& level,
               const Conditions& conditions);

    // The path builder placed the floors from `first` on again, and those up to `end` may differ in any way; the
    // others only moved along.
    void FloorsPlaced(std::size_t first, std::size_t end);
    // The next pass goes over every floor.
    void Forget();

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

    // What a floor was given, and what it was given it for.
    struct Given {
        Handle<scrFloor> floor;
        int seqID = 0;
        // Its angles, and the speed and direction that the events gave it.
        FloorSweep sweep;
        FloorIcon icon = FloorIcon::None;
        // As the planet arrives.
        TrackFold arriving;
        double entryTime = 0;
    };

    // The ends of the list of events that are as the last pass found them.
    struct EventsAlike {
        std::size_t first = 0;
        std::size_t last = 0;
    };

    bool Continues(const KORVAN::LevelData& level, const Conditions& conditions) const;
    std::vector<std::size_t> MatchFloors(const Floors& floors) const;
    EventsAlike CompareEvents(const std::vector<KORVAN::LevelEvent>& events, const std::vector<std::size_t>& given,
                              std::vector<char>& dirty) const;
    void Remember(const std::vector<KORVAN::LevelEvent>& events, EventsAlike alike, const std::vector<char>& dirty);
    void RememberSettings(const KORVAN::LevelData& level);

    std::vector<Given> given_;
    std::vector<KORVAN::LevelEvent> events_;
    std::array<KORVAN::LevelEvent, 6> settings_;
    std::optional<Conditions> conditions_;
    std::size_t placedFrom_ = NONE;
    std::size_t placedEnd_ = NONE;
};

}  // namespace twofold
