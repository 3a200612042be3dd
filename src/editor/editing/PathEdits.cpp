/*
 * Works on the path as text: FloorEnds cuts the string into floors, and the path edits turn floor
 * numbers into string positions through that table. An edit takes the table once, so whatever it
 * changes in the path before the last use of the table must keep the length. Events are tied to
 * floors by number alone, so an edit that adds or removes floors renumbers them in the same call.
 * Copied floors travel as LooseFloor values from CopyFloors to InsertFloors or AddEvents.
 */
#include "editor/editing/PathEdits.h"

#include <set>

#include "foundation/KRVBase.h"
#include "levels/custom/LevelBounds.h"
#include "levels/model/EditorConstants.h"
#include "levels/path/Path.h"

namespace twofold::PathEdits {
namespace {

using KORVAN::LevelData;
using KORVAN::LevelEvent;

constexpr float SAME_DIRECTION_DEGREES = 0.01f;

// Where each floor's text ends in the path. That of floor 0 is empty, so a floor begins where the one before ends.
std::vector<std::size_t> FloorEnds(std::string_view path) {
    // "RRU" gives 0, 1, 2, 3, so floor 2 is the text from 1 to 2. An empty path gives the single
    // entry 0: the table is never empty.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (at > 0 && !Path::BeginsFloor(path[at])) continue;
        ends.push_back(at);
        // In the engine editor, letters inside brackets begin no floors. A bracket that never
        // closes is read like any other character.
        if (path[at] == '[' && KRVBase::isEngineEditor() && path.find(']', at) != std::string_view::npos)
            at = path.find(']', at);
    }
    ends.push_back(path.size());
    return ends;
}

// Whatever begins a path is a floor, and points up unless it is a direction. Anywhere else it would be no floor.
std::string MadeMovable(std::string text) {
    // One character replaces one, so positions found beforehand stay valid.
    if (!text.empty() && !Path::BeginsFloor(text.front())) text.front() = 'U';
    return text;
}

int LastFloor(const std::vector<std::size_t>& ends) {
    return static_cast<int>(ends.size()) - 1;
}

// A span wholly past the end comes out empty: 7 to 9 becomes 7 to 4 when the last floor is 4.
FloorSpan Within(FloorSpan floors, const std::vector<std::size_t>& ends) {
    return {std::max(floors.first, 0), std::min(floors.last, LastFloor(ends))};
}

// A file may put an event on any floor number at all.
void ShiftEventsAfter(LevelData& level, int floor, int by) {
    for (LevelEvent& evnt : level.levelEvents) {
        const int at = evnt.FloorInFile();
        // Added as double, since a number near the limits of int would overflow.
        if (at > floor) evnt.SetFloorInFile(TruncateToInt(static_cast<double>(at) + by));
    }
}

void AppendCopy(LevelData& level, const LevelEvent& evnt, int floor) {
    level.levelEvents.push_back(evnt.Copy());
    level.levelEvents.back().SetFloorInFile(floor);
}

}  // namespace

int FloorCount(const LevelData& level) {
    return static_cast<int>(FloorEnds(level.pathData).size());
}

std::vector<LooseFloor> CopyFloors(const LevelData& level, FloorSpan floors) {
    const std::vector<std::size_t> ends = FloorEnds(level.pathData);
    floors = Within(floors, ends);
    std::vector<LooseFloor> copies;
    for (int floor = floors.first; floor <= floors.last; ++floor) {
        std::string text = floor == 0 ? "R" : level.pathData.substr(ends[floor - 1], ends[floor] - ends[floor - 1]);
        copies.push_back({MadeMovable(std::move(text)), {}});
    }
    for (const LevelEvent& evnt : level.levelEvents) {
        if (floors.Contains(evnt.FloorInFile())) copies[evnt.FloorInFile() - floors.first].events.push_back(evnt);
    }
    return copies;
}

// Each text must hold exactly one floor, because the renumbering goes by the number of entries in
// `floors`.
bool InsertFloors(LevelData& level, int after, std::span<const LooseFloor> floors) {
    const std::vector<std::size_t> ends = FloorEnds(level.pathData);
    if (after < 0 || after > LastFloor(ends) || ends.size() + floors.size() > LevelBounds::MAX_FLOORS) return false;

    std::string text;
    for (const LooseFloor& floor : floors) text += floor.text;
    // The old first character is about to leave the front, the one place where any character
    // counts as a floor.
    if (after == 0) level.pathData = MadeMovable(std::move(level.pathData));
    level.pathData.insert(ends[after], text);
    // With three floors put in after floor 2, an event on 3 moves to 6 and the copies take 3, 4
    // and 5. Copies added before the shift would be moved too.
    ShiftEventsAfter(level, after, static_cast<int>(floors.size()));
    for (const LooseFloor& floor : floors) {
        ++after;
        for (const LevelEvent& evnt : floor.events) AppendCopy(level, evnt, after);
    }
    return true;
}

bool DeleteFloors(LevelData& level, FloorSpan floors) {
    const std::vector<std::size_t> ends = FloorEnds(level.pathData);
    floors = Within(floors, ends).WithoutFloorZero();
    if (floors.empty()) return false;

    level.pathData.erase(ends[floors.first - 1], ends[floors.last] - ends[floors.first - 1]);
    std::erase_if(level.levelEvents, [&](const LevelEvent& evnt) { return floors.Contains(evnt.FloorInFile()); });
    // Must follow the erasing: with 2 to 3 deleted, an event on 4 moves to 2 and would otherwise
    // be erased as well.
    ShiftEventsAfter(level, floors.last, -floors.size());
    return true;
}

// Modifiers stay as they are. `image` must return a character that begins a floor, or a later
// floor would merge into the one before.
void Redirect(LevelData& level, FloorSpan floors, const std::function<char(char)>& image) {
    const std::vector<std::size_t> ends = FloorEnds(level.pathData);
    floors = Within(floors, ends).WithoutFloorZero();
    if (floors.Contains(1)) level.pathData = MadeMovable(std::move(level.pathData));
    for (int floor = floors.first; floor <= floors.last; ++floor) {
        char& direction = level.pathData[ends[floor - 1]];
        direction = image(direction);
    }
}

bool PointsBackwards(char direction, double entryAngle) {
    const std::optional<float> degrees = Path::DirectionDegrees(direction);
    // The entry angle is in radians: half of pi gives 90 - 90 = 0 degrees.
    const float back = 90 - static_cast<float>(entryAngle) * RAD_TO_DEG;
    return degrees && std::abs(DeltaDegrees(*degrees, back)) < SAME_DIRECTION_DEGREES;
}

char Opposite(char direction) {
    return Path::QuarterTurned(Path::QuarterTurned(direction, true), true);
}

int CountEvents(const LevelData& level, int floor, LevelEventType type) {
    return static_cast<int>(std::ranges::count_if(
        level.levelEvents, [&](const LevelEvent& evnt) { return evnt.floor == floor && evnt.eventType == type; }));
}

void AddEvents(LevelData& level, int firstFloor, std::span<const LooseFloor> floors) {
    // Four loose floors from floor 3 on, in a level of five, give targets 3 to 4, and the last two
    // are left over.
    const FloorSpan targets{firstFloor, std::min(firstFloor + static_cast<int>(floors.size()), FloorCount(level)) - 1};
    std::set<std::pair<int, LevelEventType>> taken;
    // True when the event may be added. A solo type is noted on first sight, so events already
    // there win, and so does the first of two in `floors`.
    const auto take = [&taken](int floor, LevelEventType type) {
        return !KORVAN::EditorConstants::IsSoloType(type) || taken.emplace(floor, type).second;
    };
    for (const LevelEvent& evnt : level.levelEvents) {
        if (targets.Contains(evnt.floor)) take(evnt.floor, evnt.eventType);
    }
    for (int floor = targets.WithoutFloorZero().first; floor <= targets.last; ++floor) {
        for (const LevelEvent& evnt : floors[floor - firstFloor].events) {
            if (evnt.info && take(floor, evnt.eventType)) AppendCopy(level, evnt, floor);
        }
    }
}

void RemoveEvents(LevelData& level, int floor) {
    std::erase_if(level.levelEvents, [floor](const LevelEvent& evnt) { return evnt.floor == floor; });
}

LevelEvent& SetTrackOffset(LevelData& level, int floor, Vec2 offset) {
    std::erase_if(level.levelEvents, [floor](const LevelEvent& evnt) {
        return evnt.floor == floor && evnt.eventType == LevelEventType::PositionTrack;
    });
    // The reference returned points into the level's event list, so it holds only until that list
    // next grows or loses events.
    LevelEvent& added = level.levelEvents.emplace_back(floor, LevelEventType::PositionTrack);
    added.Set("positionOffset", offset);
    return added;
}

}  // namespace twofold::PathEdits
