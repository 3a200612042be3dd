#include "levels/custom/events/AppliedEvents.h"

#include <algorithm>
#include <ranges>

#include "gameplay/floors/scrFloor.h"
#include "levels/custom/events/EventRules.h"

namespace twofold {
namespace {

using KORVAN::LevelEvent;

constexpr float HIGH_BPM = 300;
// The floor of an event that lies on no floor of the path, or on one that is gone.
constexpr std::ptrdiff_t OFF_PATH = -1;

std::ptrdiff_t FloorOnPath(int floor, std::size_t count) {
    return floor >= 0 && static_cast<std::size_t>(floor) < count ? floor : OFF_PATH;
}

bool SameLayout(const FloorSweep& floor, const FloorSweep& given) {
    return floor.entryangle == given.entryangle && floor.exitangle == given.exitangle && floor.midSpin == given.midSpin;
}

void ShowEntryTime(scrFloor& floor, double time, double pitch) {
    floor.entryTime = time;
    floor.entryTimePitchAdj = time / pitch;
}

}  // namespace

bool AppliedEvents::Apply(const Floors& floors, std::vector<LevelEvent>& events, const KORVAN::LevelData& level,
                          const Conditions& conditions) {
    const std::size_t count = floors.size();
    const EventsByFloor byFloor(events, count);
    const bool continues = Continues(level, conditions) && count > 0;
    const std::vector<std::size_t> given = continues ? MatchFloors(floors) : std::vector<std::size_t>(count, NONE);

    // Each floor that must be given its events again, whatever arrives there.
    std::vector<char> dirty(count, continues ? 0 : 1);
    EventsAlike alike;
    if (continues) {
        for (std::size_t i = 0; i < count; ++i) {
            if (given[i] == NONE || (i >= placedFrom_ && i < placedEnd_)) dirty[i] = 1;
        }
        alike = CompareEvents(events, given, dirty);
    }
    const auto firstDirty = static_cast<std::size_t>(std::ranges::find(dirty, 1) - dirty.begin());
    const std::size_t placedFrom = continues ? placedFrom_ : 0;
    const std::size_t start = std::min({firstDirty, placedFrom, count});

    // Floors before `start` are as they were, and in their places; the pass begins one earlier, to learn what leaves
    // it.
    const std::size_t from = start == 0 ? 0 : start - 1;
    TrackFold fold(level);
    double time = 0;
    if (from > 0) {
        const Given& before = given_[given[from]];
        fold = before.arriving;
        time = before.entryTime;
    }
    if (from < count) dirty[from] = 1;

    const bool inPlace =
        continues && count == given_.size() && std::ranges::equal(given, std::views::iota(std::size_t{0}, count));
    const auto lastDirty = static_cast<std::size_t>(dirty.rend() - std::ranges::find(dirty.rbegin(), dirty.rend(), 1));
    const float bpm = level.bpm();
    std::vector<Given> moved;
    if (!inPlace) moved.reserve(count - from);

    for (std::size_t i = from; i < count; ++i) {
        scrFloor& floor = *floors[i];
        const EventsByFloor::Events on = byFloor.On(i);
        const Given* before = given[i] == NONE ? nullptr : &given_[given[i]];
        const auto seqID = static_cast<int>(i);
        // What left it before is known from the floor that came next, unless none did.
        const bool clean = !dirty[i] && before && fold.LeavesAlike(before->arriving, seqID, before->seqID) &&
                           SameLayout(floor, before->sweep) && (given[i] + 1 < given_.size() || i + 1 == count);

        Given now{.floor = floors[i], .seqID = seqID, .arriving = fold, .entryTime = time};
        if (clean) {
            now.sweep = before->sweep;
            now.icon = before->icon;
            // Placed again, it took the path's speed and icon, which the events have the last word on.
            if (i >= placedFrom) {
                floor.transform().SetPosition(floor.startPos + floor.offsetPos);
                floor.speed = now.sweep.speed;
                floor.isCCW = now.sweep.isCCW;
                floor.floorIcon = now.icon;
            }
            // Its events give it what they gave it before.
            if (i + 1 < count) {
                fold = given_[given[i] + 1].arriving;
                fold.MoveOn(seqID - before->seqID);
            }
            if (floor.floorIcon == FloorIcon::Checkpoint && before->seqID != seqID) floor.UpdateIconSprite();
        } else {
            const float previousSpeed = fold.speed();
            fold.ApplyCoreEvents(floor, on, bpm);
            now.sweep = static_cast<const FloorSweep&>(floor);
            fold.ApplyPreLevelEvents(floor, on, conditions.editing);
            floor.floorIcon = now.icon = EventRules::IconOf(on, floor.speed, previousSpeed);
            floor.UpdateIconSprite();
            dirty[i] = 1;
        }
        if (count > 1) ShowEntryTime(floor, time, conditions.pitch);
        time = Path::NextEntryTime(now.sweep, i, time, conditions.tempo);

        if (inPlace) {
            given_[i] = now;
            // Beyond the last change, once a floor leaves as before and the next is reached as before, all the rest is.
            if (clean && i > lastDirty && placedFrom == NONE && i + 1 < count && given_[i + 1].entryTime == time) break;
        } else {
            moved.push_back(now);
        }
    }
    if (!inPlace) {
        given_.resize(std::min(from, given_.size()));
        given_.insert(given_.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    }

    for (LevelEvent& evnt : events) {
        const std::ptrdiff_t floor = FloorOnPath(evnt.floor, count);
        if (floor != OFF_PATH && dirty[floor]) EventRules::ClampOffset(evnt, *floors[floor]);
    }
    Remember(events, alike, dirty);
    RememberSettings(level);
    conditions_ = conditions;
    placedFrom_ = placedEnd_ = NONE;

    const float pitchPercent = static_cast<float>(level.pitch());
    return std::ranges::any_of(
        given_, [&](const Given& each) { return bpm * each.sweep.speed * pitchPercent / 100 >= HIGH_BPM; });
}

void AppliedEvents::FloorsPlaced(std::size_t first, std::size_t end) {
    placedFrom_ = std::min(placedFrom_, first);
    placedEnd_ = placedEnd_ == NONE ? end : std::max(placedEnd_, end);
}

void AppliedEvents::Forget() {
    given_.clear();
    events_.clear();
    conditions_.reset();
}

bool AppliedEvents::Continues(const KORVAN::LevelData& level, const Conditions& conditions) const {
    if (!conditions_ || *conditions_ != conditions || given_.empty()) return false;
    const std::array<const LevelEvent*, 6> now{&level.songSettings,       &level.levelSettings,  &level.trackSettings,
                                               &level.backgroundSettings, &level.cameraSettings, &level.miscSettings};
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i]->SameAs(settings_[i])) return false;
    }
    return true;
}

// The path builder keeps the objects of the floors before a change in their places, and moves those after it along.
std::vector<std::size_t> AppliedEvents::MatchFloors(const Floors& floors) const {
    const std::size_t count = floors.size();
    const auto shift = static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(given_.size());
    std::vector<std::size_t> given(count, NONE);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < given_.size() && given_[i].floor.SameTarget(floors[i])) {
            given[i] = i;
            continue;
        }
        const std::ptrdiff_t old = static_cast<std::ptrdiff_t>(i) - shift;
        if (old >= 0 && static_cast<std::size_t>(old) < given_.size() && given_[old].floor.SameTarget(floors[i])) {
            given[i] = static_cast<std::size_t>(old);
        }
    }
    return given;
}

// Events are told apart by their ids and values, and their floors by the objects that stand for them.
AppliedEvents::EventsAlike AppliedEvents::CompareEvents(const std::vector<LevelEvent>& events,
                                                        const std::vector<std::size_t>& given,
                                                        std::vector<char>& dirty) const {
    const std::size_t count = given.size();
    std::vector<std::ptrdiff_t> floorNow(given_.size(), OFF_PATH);
    for (std::size_t i = 0; i < count; ++i) {
        if (given[i] != NONE) floorNow[given[i]] = static_cast<std::ptrdiff_t>(i);
    }
    const auto alike = [&](const LevelEvent& now, const LevelEvent& then) {
        const std::ptrdiff_t floorThen = FloorOnPath(then.floor, given_.size());
        return now.SameAs(then) && now.eventType == then.eventType &&
               FloorOnPath(now.floor, count) == (floorThen == OFF_PATH ? OFF_PATH : floorNow[floorThen]);
    };

    EventsAlike ends;
    const std::size_t shorter = std::min(events.size(), events_.size());
    while (ends.first < shorter && alike(events[ends.first], events_[ends.first])) ++ends.first;
    while (ends.last < shorter - ends.first &&
           alike(events[events.size() - 1 - ends.last], events_[events_.size() - 1 - ends.last])) {
        ++ends.last;
    }
    for (std::size_t i = ends.first; i + ends.last < events.size(); ++i) {
        const std::ptrdiff_t floor = FloorOnPath(events[i].floor, count);
        if (floor != OFF_PATH) dirty[floor] = 1;
    }
    for (std::size_t i = ends.first; i + ends.last < events_.size(); ++i) {
        const std::ptrdiff_t floorThen = FloorOnPath(events_[i].floor, given_.size());
        if (floorThen != OFF_PATH && floorNow[floorThen] != OFF_PATH) dirty[floorNow[floorThen]] = 1;
    }
    return ends;
}

// A copy shares each event's values, so that a change to one can never go unseen.
void AppliedEvents::Remember(const std::vector<LevelEvent>& events, EventsAlike alike, const std::vector<char>& dirty) {
    const std::size_t count = dirty.size();
    const auto first = static_cast<std::ptrdiff_t>(alike.first);
    const auto last = static_cast<std::ptrdiff_t>(alike.last);
    if (events_.size() == events.size()) {
        std::copy(events.begin() + first, events.end() - last, events_.begin() + first);
    } else {
        events_.erase(events_.begin() + first, events_.end() - last);
        events_.insert(events_.begin() + first, events.begin() + first, events.end() - last);
    }
    // The events copied just now are up to date already.
    const auto refresh = [&](std::size_t i) {
        const std::ptrdiff_t floor = FloorOnPath(events[i].floor, count);
        // Offsets on the floors given their events again may have been lowered.
        if (floor != OFF_PATH && dirty[floor]) {
            events_[i] = events[i];
        } else {
            events_[i].floor = events[i].floor;
        }
    };
    for (std::size_t i = 0; i < alike.first; ++i) refresh(i);
    for (std::size_t i = events.size() - alike.last; i < events.size(); ++i) refresh(i);
}

void AppliedEvents::RememberSettings(const KORVAN::LevelData& level) {
    settings_ = {level.songSettings,       level.levelSettings,  level.trackSettings,
                 level.backgroundSettings, level.cameraSettings, level.miscSettings};
}

}  // namespace twofold
