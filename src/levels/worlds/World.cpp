/*
 * Finds and loads world files by key or level name, and answers questions about the floors of a
 * finished level. LayOut is the base for these: it lays out the path and then applies the speed
 * changes that the path cannot express. FloorsAt splits a reference at its commas and resolves
 * each part, as a label or a range, through the labels that PathWriter recorded.
 */
#include "levels/worlds/World.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "levels/path/PathTiming.h"
#include "platform/system/Resources.h"

namespace twofold {
namespace {

// A swaying tempo changes on many floors, by too little to deserve an icon.
constexpr double SMALLEST_MARKED_CHANGE = 1.04;

std::filesystem::path FileOf(std::string_view keyOrLevel) {
    const std::string_view key = keyOrLevel.substr(0, keyOrLevel.find('-'));
    // Scene names also come from the save file; none may lead out of the folder.
    const bool plain = std::ranges::all_of(key, [](unsigned char character) { return std::isalnum(character); });
    return Resources::Path(fmt::format("worlds/{}.world", plain ? key : ""));
}

FloorIcon IconOfChange(double factor) {
    // The wide changes are tested first, as they would also pass the narrower tests: 0.25 is a
    // double snail, 0.5 a snail, and 0.97 gets no icon.
    if (factor >= 3) return FloorIcon::DoubleRabbit;
    if (factor >= SMALLEST_MARKED_CHANGE) return FloorIcon::Rabbit;
    if (factor <= 1 / 3.0) return FloorIcon::DoubleSnail;
    return factor <= 1 / SMALLEST_MARKED_CHANGE ? FloorIcon::Snail : FloorIcon::None;
}

// A floor number, or a label with an optional "#occurrence" and an optional "+n" or "-n".
std::vector<int> FloorsOfLabel(const WorldLevel& level, std::string_view reference, const Statement& where) {
    // Throws std::out_of_range unless PathWriter::Finish has set the end label.
    const int lastFloor = level.labels.at("end").front();
    if (ParseFraction(reference)) return {where.ToInteger(reference, 0, lastFloor)};

    const std::size_t sign = std::min(reference.find_first_of("+-"), reference.size());
    // In "chorus#2+4" hash is 6 and sign is 8, so the occurrence is "2" and the offset "+4". With
    // the label on floors 10 and 40 that is floor 44; without "#2" it would be 14 and 44.
    const std::size_t hash = std::min(reference.find('#'), sign);
    const auto label = level.labels.find(reference.substr(0, hash));
    if (label == level.labels.end()) {
        where.Fail(fmt::format("{} has no label or section '{}'", level.name, reference.substr(0, hash)));
    }
    std::vector<int> floors = label->second;
    if (hash < sign) {
        const int count = static_cast<int>(floors.size());
        floors = {floors[where.ToInteger(reference.substr(hash + 1, sign - hash - 1), 1, count) - 1]};
    }
    if (sign < reference.size()) {
        for (int& floor : floors) floor += where.ToInteger(reference.substr(sign), -floor, lastFloor - floor);
    }
    return floors;
}

// "from..to" or "from..to/step". It begins at every `from`, and stops short of the next `to`.
std::vector<int> FloorsOfRange(const WorldLevel& level, std::string_view range, const Statement& where) {
    const std::size_t dots = range.find("..");
    const std::size_t slash = std::min(range.find('/', dots), range.size());
    const int step = slash < range.size() ? where.ToInteger(range.substr(slash + 1), 1, 1000) : 1;
    const std::vector<int> ends = FloorsOfLabel(level, range.substr(dots + 2, slash - dots - 2), where);
    std::vector<int> floors;
    for (const int start : FloorsOfLabel(level, range.substr(0, dots), where)) {
        // upper_bound needs ends in rising order, which holds because PathWriter records labels as
        // it moves forward. With a on 8 and 40 and b on 24, "a..b/8" gives 8 and 16, and nothing
        // for 40, which has no later b.
        const auto end = std::ranges::upper_bound(ends, start);
        if (end == ends.end() || (!floors.empty() && floors.back() >= start)) continue;
        for (int floor = start; floor < *end; floor += step) floors.push_back(floor);
    }
    if (floors.empty()) where.Fail(fmt::format("'{}' holds no floor", range));
    return floors;
}

}  // namespace

std::vector<PathFloor> WorldLevel::LayOut(float radius) const {
    std::vector<PathFloor> floors = Path::LayOut(path, radius, Path::CustomAngles::Honoured);
    auto change = speedChanges.begin();
    double factor = 1;
    for (int index = 0; PathFloor & floor : floors) {
        // Looks at the next change alone, so speedChanges must be in floor order, with no two on
        // the same floor.
        if (change != speedChanges.end() && change->floor == index) {
            // The factors multiply along the level: 1.5 and then 2 make 3 for the floors that
            // follow, while the icon goes by the 2.
            factor *= change->factor;
            floor.speedIcon = IconOfChange(change->factor);
            if (!floor.changeDir) floor.floorIcon = floor.speedIcon;
            ++change;
        }
        floor.speed = static_cast<float>(floor.speed * factor);
        ++index;
    }
    return floors;
}

std::vector<double> WorldLevel::EntryTimes() const {
    const std::vector<PathFloor> floors = LayOut(1);
    const std::vector<FloorSweep> sweeps(floors.begin(), floors.end());
    // tempoChanges are not needed here, as PathWriter has worked them into the speeds.
    return Path::EntryTimes(sweeps, {.bpm = bpm, .countdownTicks = countdownTicks});
}

std::vector<int> WorldLevel::FloorsAt(std::string_view reference, const Statement& where) const {
    std::vector<int> floors;
    // Runs up to and including the end, so the empty item after a last comma is looked up rather
    // than passed over. Floors stay in the order given, and one named twice is listed twice.
    for (std::size_t start = 0; start <= reference.size();) {
        const std::size_t comma = std::min(reference.find(',', start), reference.size());
        const std::string_view part = reference.substr(start, comma - start);
        const bool isRange = part.find("..") != std::string_view::npos;
        const std::vector<int> found = isRange ? FloorsOfRange(*this, part, where) : FloorsOfLabel(*this, part, where);
        floors.insert(floors.end(), found.begin(), found.end());
        start = comma + 1;
    }
    return floors;
}

World World::Read(const std::filesystem::path& file) {
    return FromStatements(file.stem().string(), ReadStatements(file));
}

World World::Load(std::string_view key) {
    return Read(FileOf(key));
}

WorldLevel World::LoadLevel(std::string_view name) {
    World world = Load(name);
    const auto level = std::ranges::find(world.levels, name, &WorldLevel::name);
    if (level == world.levels.end()) throw StatementError(fmt::format("{}.world: has no level {}", world.key, name));
    return std::move(*level);
}

bool World::Exists(std::string_view keyOrLevel) {
    std::error_code error;
    // With the error code, a failed look-up does not throw and counts as no file. A level missing
    // from a file that exists is not noticed here.
    return std::filesystem::is_regular_file(FileOf(keyOrLevel), error);
}

}  // namespace twofold
