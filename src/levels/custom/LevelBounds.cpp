/*
 * Refuses a level whose path has too many floors, and brings the numbers of other levels into
 * range. ReasonToRefuse only counts floors in the path string, while Enforce rewrites the level's
 * settings and events in place. Each value is looked up by its property key in one table, and a
 * replacement is set only where the value has to change. A single set of keys is shared by the
 * settings and the events, so one bad property used a thousand times is logged once per call.
 * Events off the path are counted for a warning but stay in the list.
 */
#include "levels/custom/LevelBounds.h"

#include <algorithm>
#include <set>

#include "levels/custom/events/EventsByFloor.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/path/Path.h"
#include "platform/system/Log.h"

namespace twofold::LevelBounds {
namespace {

using KORVAN::LevelEvent;
using KORVAN::PropertyValue;

struct Bound {
    std::string_view key;
    double min;
    double max;
    // Zero or less means nothing for it, so that gives the default rather than the minimum.
    bool positive = false;
};

constexpr double MILLION = 1e6;
constexpr double TEN_HOURS_MS = 36e6;

// Sums and products of such numbers stay finite.
constexpr Bound ANY_NUMBER{"", -MILLION, MILLION};

// A key without an entry here still gets ANY_NUMBER from BoundOf. An entry is needed only for a
// narrower or wider range, or where zero and less must give the default.
constexpr Bound BOUNDS[] = {
    {"bpm", MIN_TEMPO, MAX_TEMPO, true},
    {"beatsPerMinute", MIN_TEMPO, MAX_TEMPO, true},
    {"bpmMultiplier", 1 / MILLION, MILLION, true},
    {"pitch", 1, 1000, true},
    {"trackColorAnimDuration", 0.001, MILLION, true},
    {"trackPulseLength", 1, MILLION, true},
    {"easeParts", 1, MILLION, true},
    {"planetEaseParts", 1, MILLION, true},
    {"zoom", 1, 100'000, true},
    {"countdownTicks", 0, 1000},
    {"volume", 0, 1000},
    {"hitsoundVolume", 0, 1000},
    {"offset", -TEN_HOURS_MS, TEN_HOURS_MS},
    {"vidOffset", -TEN_HOURS_MS, TEN_HOURS_MS},
    {"duration", 0, MILLION},
    {"repetitions", -MILLION, 100'000},
};

const Bound& BoundOf(std::string_view key) {
    const auto found = std::ranges::find(BOUNDS, key, &Bound::key);
    return found == std::end(BOUNDS) ? ANY_NUMBER : *found;
}

// The bounds are cast to the type of the value, so for an int a minimum of 0.001 would become 0.
template <typename Number>
Number Clamped(Number value, const Bound& bound) {
    return std::clamp(value, static_cast<Number>(bound.min), static_cast<Number>(bound.max));
}

// None for a value that is within its bounds, or no number.
template <typename Value>
std::optional<PropertyValue> Replacement(const LevelEvent& owner, const std::string& key, const Value& value) {
    if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, float>) {
        const Bound& bound = BoundOf(key);
        // This test comes before the clamp: a pitch of 0 gives the default, while a pitch of 5000
        // is clamped to 1000. A zoom of 0.5 is above zero, so it is raised to 1 instead.
        if (bound.positive && value <= 0) return owner.info->propertiesInfo[key].value_default;
        if (const Value clamped = Clamped(value, bound); clamped != value) return clamped;
    } else if constexpr (std::is_same_v<Value, Vec2>) {
        // The two parts are clamped separately, and always to ANY_NUMBER: a key's own entry in
        // BOUNDS has no effect on a vector.
        const Vec2 clamped(Clamped(value.x, ANY_NUMBER), Clamped(value.y, ANY_NUMBER));
        if (clamped != value) return clamped;
    }
    return std::nullopt;
}

void EnforceOn(LevelEvent& evnt, std::set<std::string>& warnedOf) {
    for (size_t i = 0; i < evnt.data().size(); ++i) {
        const LevelEvent::Entry& entry = evnt.data()[i];
        const auto replacement =
            std::visit([&](const auto& value) { return Replacement(evnt, entry.key, value); }, entry.value);
        if (!replacement) continue;

        // Setting a property may move the entries.
        const std::string key = entry.key;
        // The insert succeeds only the first time a key is seen. The warning must come before Set,
        // as it still reads the old value through entry.
        if (warnedOf.insert(key).second) {
            Log::Warning("\"{}\" of {} cannot be {}; it is played as {}", key, EnumName(evnt.eventType),
                         KORVAN::ToString(entry.value), KORVAN::ToString(*replacement));
        }
        evnt.Set(key, *replacement);
    }
}

// Counts the starting floor, the first character's floor, and one for each later character that
// begins a floor. Three characters that all begin floors give 2 + 2 = 4; an empty path still has
// its starting floor.
size_t CountFloors(std::string_view path) {
    // The first character begins a floor whatever it is.
    return path.empty() ? 1 : 2 + std::ranges::count_if(path.substr(1), Path::BeginsFloor);
}

}  // namespace

std::optional<std::string> ReasonToRefuse(const KORVAN::LevelData& level) {
    // A path of exactly MAX_FLOORS floors is accepted.
    if (CountFloors(level.pathData) > MAX_FLOORS) return fmt::format("it has more than {} floors", MAX_FLOORS);
    return std::nullopt;
}

void Enforce(KORVAN::LevelData& level) {
    std::set<std::string> warnedOf;
    for (LevelEvent* group : level.settings()) EnforceOn(*group, warnedOf);

    const size_t floorCount = CountFloors(level.pathData);
    int strays = 0;
    for (LevelEvent& evnt : level.levelEvents) {
        EnforceOn(evnt, warnedOf);
        if (evnt.info && !EventsByFloor::IsOnPath(evnt, floorCount)) ++strays;
    }
    if (strays > 0) Log::Warning("Events on floors that do not exist are passed over: {} of them", strays);
}

}  // namespace twofold::LevelBounds
