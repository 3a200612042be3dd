/*
 * Builds the level's floor objects from a laid out path and keeps them in path order, so that an
 * index in `listFloors` is also the floor's `seqID`. A full build removes the old floors, places
 * and links new ones, then dresses them. An update instead compares the new text with the
 * remembered layout, lays out only what may differ, and reuses objects from the middle and the
 * common ending. Placing must come before dressing, because tiles and sorting orders depend on
 * what was placed. Entry times and angle lengths are calculated separately, from the finished
 * floors.
 */
#include "levels/scrLevelMaker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <ranges>

#include "audio/scrConductor.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/path/PathTiming.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"

namespace twofold {

const scrLevelMaker::FloorList& scrLevelMaker::MakeLevel() {
    const float radius = controller().startRadius();
    // No layout is remembered here, since updates lay paths out without custom angles.
    if (isEngineEditor()) return MakeLevel(Path::LayOut(leveldata, radius, Path::CustomAngles::Honoured));
    std::vector<PathFloor> floors = Path::LayOut(leveldata, radius);
    MakeLevel(floors);
    // Stored last, because the MakeLevel called above clears `layout_`.
    layout_ = Layout{leveldata, radius, std::move(floors)};
    return listFloors;
}

const scrLevelMaker::FloorList& scrLevelMaker::MakeLevel(std::span<const PathFloor> path) {
    // An arbitrary path need not match `leveldata`, so a remembered layout must not survive it.
    layout_.reset();
    RemoveFloors();
    if (!container_) container_ = SceneObject::Create("Floor Container");
    if (path.empty()) return listFloors;

    listFloors.reserve(path.size());
    for (const PathFloor& planned : path) AddFloor(planned);
    // These marks come after all floors are placed, because Place clears them. A level of one
    // floor gets no portal.
    listFloors.front()->hasLit = true;
    if (path.size() > 1 && scrController::isGameWorld()) {
        listFloors.back()->isportal = true;
        listFloors.back()->levelnumber = scrController::EndOfLevel;
    }
    if (!is3D) DressFloors();
    return listFloors;
}

bool scrLevelMaker::CanUpdate(float radius) const {
    // The remembered layout must describe the present objects one for one, at the same radius,
    // because UpdateLevel uses the same indices for both lists.
    return layout_ && layout_->radius == radius && layout_->floors.size() == listFloors.size() && container_ && !is3D &&
           !isEngineEditor() &&
           std::ranges::all_of(listFloors, [](const Handle<scrFloor>& each) { return static_cast<bool>(each); });
}

// Worked example: "RRRR" becomes "RRURR". The change is at 2 and two characters of ending are
// shared, so `first` is 2, `count` is 6 and `moved` is 2. Old floor 2 is reused in its place,
// floor 3 is new, and old floors 3 and 4 become 4 and 5.
scrLevelMaker::Update scrLevelMaker::UpdateLevel() {
    const float radius = controller().startRadius();
    if (!CanUpdate(radius)) {
        MakeLevel();
        return {};
    }

    Layout& laid = *layout_;
    // A view into `laid.path`, so it must not be read once that string is replaced below.
    const std::string_view before = laid.path;
    const std::string_view after = leveldata;
    const auto firstChange = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    // The ending that both have in common, short enough to leave the beginning alone.
    const std::size_t room = std::min(before.size(), after.size()) - firstChange;
    // Without the cap by `room` the ending could overlap the beginning: from "RR" to "RRR" both
    // comparisons match two characters, but `room` is 0.
    const auto sameEnding = std::min(
        room,
        static_cast<std::size_t>(std::ranges::mismatch(before | std::views::reverse, after | std::views::reverse).in1 -
                                 before.rbegin()));

    const std::size_t countBefore = listFloors.size();
    const std::size_t first = Path::LayOutAgain(laid.floors, after, firstChange, radius);
    laid.path = leveldata;
    const std::size_t count = laid.floors.size();

    // The floors whose characters lie in the common ending keep their objects, moved along.
    const auto ending = std::ranges::lower_bound(laid.floors.begin() + 1, laid.floors.end(), after.size() - sameEnding,
                                                 {}, [](const PathFloor& floor) { return floor.characterNumber - 1; });
    // The limits keep the ending from reaching into the floors before `first`, in the new list as
    // well as the old.
    const std::size_t moved =
        std::min({static_cast<std::size_t>(laid.floors.end() - ending), count - first, countBefore - first});
    const std::size_t reused = ReuseFloors(first, countBefore - moved, count - moved);

    // Floors that moved along are placed too, since their position, number and name may all have
    // changed.
    for (std::size_t i = first; i < count; ++i) Place(*listFloors[i], laid.floors[i], static_cast<int>(i));
    // Starts one floor early, because the last untouched floor may have a new successor. The final
    // floor's link is cleared.
    for (std::size_t i = first == 0 ? 0 : first - 1; i < count; ++i) {
        listFloors[i]->nextfloor = i + 1 < count ? listFloors[i + 1] : Handle<scrFloor>();
    }
    listFloors.front()->hasLit = true;
    // The old last floor never lies before `first`, so it was either destroyed or placed again,
    // and no stale portal remains in the middle.
    if (count > 1 && scrController::isGameWorld()) {
        listFloors.back()->isportal = true;
        listFloors.back()->levelnumber = scrController::EndOfLevel;
    }

    lm2 = object().Require<scrLevelMaker2>();
    for (std::size_t i = 0; i < count; ++i) {
        // Only objects made in this update need a tile; reused and moved ones already have theirs.
        if (i >= first + reused && i < count - moved) {
            DressFloor(*listFloors[i], static_cast<int>(count));
        } else if (i >= first) {
            Redress(*listFloors[i], static_cast<int>(count));
        } else {
            // Earlier floors draw above later ones, by an order that counts from the end.
            if (count != countBefore) listFloors[i]->SetSortingOrder(SortingOrder(static_cast<int>(i), count));
            // A selection may have tinted it.
            if (listFloors[i]->floorsprite->color != lm2->tilecolor) listFloors[i]->SetTileColor(lm2->tilecolor);
        }
    }
    // `end` is exclusive: the floors from there on are the ones that moved along.
    return {.first = first, .end = count - moved, .remade = false};
}

// The floors from `first` to `oldEnd` give way to those from `first` to `newEnd`, reusing as many objects as they can.
// Returns how many it reused.
std::size_t scrLevelMaker::ReuseFloors(std::size_t first, std::size_t oldEnd, std::size_t newEnd) {
    const std::vector<PathFloor>& planned = layout_->floors;
    // `old` holds every handle while the list is refilled in order: untouched beginning, reused or
    // new middle, shared ending. The new floors get only their position here, and UpdateLevel must
    // still place them.
    FloorList old = std::exchange(listFloors, {});
    listFloors.reserve(planned.size());
    listFloors.insert(listFloors.end(), old.begin(), old.begin() + static_cast<std::ptrdiff_t>(first));
    // The next old object to hand out. Those between it and `oldEnd` after the loop are surplus
    // and are destroyed.
    std::size_t next = first;
    for (std::size_t i = first; i < newEnd; ++i) {
        listFloors.emplace_back(next < oldEnd ? old[next++] : NewFloor(planned[i]));
    }
    // The last first, as RemoveFloors does.
    for (std::size_t i = oldEnd; i-- > next;) old[i]->object().Destroy();
    listFloors.insert(listFloors.end(), old.begin() + static_cast<std::ptrdiff_t>(oldEnd), old.end());
    // Equal ends mean that every old object in the middle was reused, so none was created or
    // destroyed.
    if (newEnd != oldEnd && Singletons::conductor) conductor().ResetBeatListeners();
    return next - first;
}

// From the back, where a parent gives up its children fastest.
void scrLevelMaker::RemoveFloors() {
    if (listFloors.empty()) return;
    for (; !listFloors.empty(); listFloors.pop_back()) {
        // A floor may already be gone, in which case only its handle is dropped.
        if (listFloors.back()) listFloors.back()->object().Destroy();
    }
    if (Singletons::conductor) conductor().ResetBeatListeners();
}

void scrLevelMaker::AddFloor(const PathFloor& planned) {
    scrFloor& added = NewFloor(planned);
    // The size before appending is the new floor's index, and the back of the list is still its
    // predecessor.
    Place(added, planned, static_cast<int>(listFloors.size()));
    if (!listFloors.empty()) listFloors.back()->nextfloor = added;
    listFloors.emplace_back(added);
}

scrFloor& scrLevelMaker::NewFloor(const PathFloor& planned) {
    // `container_` must exist already, as it becomes the parent.
    return floor.Instantiate(planned.position, 0, container_.get()).Require<scrFloor>();
}

// Everything that the path says about a floor.
void scrLevelMaker::Place(scrFloor& placed, const PathFloor& planned, int seqID) {
    // Every floor that moves along is renamed, so this is written out by hand.
    constexpr std::string_view MIDDLE = "/Floor";
    // Room for the longest number, the middle part and one direction letter, as in "12/FloorR". No
    // terminator is needed, because the text is read through a view.
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1 + MIDDLE.size() + 1> name{};
    char* end = std::to_chars(name.data(), name.data() + name.size(), planned.characterNumber).ptr;
    end = std::ranges::copy(MIDDLE, end).out;
    *end++ = planned.direction;
    const std::string_view wanted(name.data(), static_cast<std::size_t>(end - name.data()));
    std::string& current = placed.object().name;
    if (wanted != current) current.assign(wanted);

    placed.startPos = planned.position;
    placed.transform().SetPosition(planned.position);
    // Copies just the shared base: both angles, the speed, the direction of turning and the
    // mid-spin flag.
    static_cast<FloorSweep&>(placed) = static_cast<const FloorSweep&>(planned);
    placed.seqID = seqID;
    placed.direction = planned.direction;
    placed.changeDir = planned.changeDir;
    placed.floorIcon = planned.floorIcon;
    // Taken from the speed icon, because a later twirl replaces `floorIcon` while the floor's
    // speed change still counts.
    placed.isspecial = planned.speedIcon != FloorIcon::None;
    // A reused object may carry these from its former place. The callers mark the first and last
    // floor again afterwards, and CalculateFloorAngleLengths fills in the angle.
    placed.hasLit = false;
    placed.isportal = false;
    placed.levelnumber = scrFloor::NO_LEVEL;
    placed.angleLength = 0;
}

int scrLevelMaker::SortingOrder(int seqID, std::size_t count) {
    // With three floors the first gets 6 above the base, then 4 and 2. The steps of two leave one
    // order free between neighbours.
    return SortingOrders::FLOORS + 2 * (static_cast<int>(count) - seqID);
}

// Needs `lm2` to be fetched and the floor to be placed, as the sorting order reads `seqID`.
void scrLevelMaker::DressFloor(scrFloor& floor, int count) {
    floor.lm2 = lm2;
    floor.styleNum = lm2->styleNum;
    if (isgameworld) floor.SetSpriteFromChar();
    floor.SetTileColor(lm2->tilecolor);
    floor.SetSortingOrder(SortingOrder(floor.seqID, static_cast<std::size_t>(count)));
    // Read after the tile is set, so that both start from its final angles.
    floor.startRot = floor.tweenRot = floor.transform().angles();
}

// As DressFloor, but its tile stays as it is, only turned to its angles.
void scrLevelMaker::Redress(scrFloor& floor, int count) {
    floor.lm2 = lm2;
    if (isgameworld) floor.TurnTile();
    floor.SetTileColor(lm2->tilecolor);
    // A floor that moved along keeps its order, which counts from the end.
    const int order = SortingOrder(floor.seqID, static_cast<std::size_t>(count));
    if (floor.floorsprite->sortingOrder != order) floor.SetSortingOrder(order);
    floor.startRot = floor.tweenRot = floor.transform().angles();
}

void scrLevelMaker::DressFloors() {
    lm2 = object().Require<scrLevelMaker2>();
    const int count = static_cast<int>(listFloors.size());
    for (const Handle<scrFloor>& each : listFloors) DressFloor(*each, count);
}

void scrLevelMaker::CalculateFloorEntryTimes() {
    // With fewer than two floors, the stored times are left untouched.
    if (listFloors.size() < 2) return;
    std::vector<FloorSweep> sweeps;
    sweeps.reserve(listFloors.size());
    for (const Handle<scrFloor>& each : listFloors) sweeps.push_back(*each);

    const scrConductor& clock = conductor();
    const std::vector<double> times =
        Path::EntryTimes(sweeps, {clock.bpm, clock.countdownTicks, clock.crotchet, clock.crotchetAtStart});
    const double pitch = clock.song->pitch();
    for (std::size_t i = 0; i < listFloors.size(); ++i) {
        listFloors[i]->entryTime = times[i];
        // Played at pitch 2, the song reaches position 2.4 after 1.2 seconds.
        listFloors[i]->entryTimePitchAdj = times[i] / pitch;
    }
}

void scrLevelMaker::CalculateFloorAngleLengths() {
    if (listFloors.empty()) return;
    scrFloor& first = *listFloors.front();
    first.entryangle = Path::FIRST_ENTRY_ANGLE;
    first.angleLength = Path::FirstAngleLength(first, conductor().countdownTicks);
    // The last floor is left out and keeps the 0 that Place gave it. Starting at 1 also skips the
    // first, whose sweep includes the countdown.
    for (std::size_t i = 1; i + 1 < listFloors.size(); ++i) {
        listFloors[i]->angleLength = Path::AngleLength(*listFloors[i]);
    }
}

void scrLevelMaker::FixListFloors() {
    std::vector<scrFloor*> found = Stage::Get().FindAll<scrFloor>();
    // The found floors may come in another order, while the calculations here rely on list order.
    // Equal numbers keep the order in which they were found.
    std::ranges::stable_sort(found, {}, &scrFloor::seqID);
    listFloors.assign(found.begin(), found.end());
    Log::Info("{}", listFloors.size());
    lm2 = object().Require<scrLevelMaker2>();
}

// Hands the values set on this object to the conductor and the controller. The conductor must
// already have its song.
void scrLevelMaker::CopyProperties() {
    lm2 = object().Require<scrLevelMaker2>();
    conductor().addoffset = addoffset;
    conductor().bpm = bpm_forSceneUseOnly;
    conductor().song->SetPitch(pitch_forSceneUseOnly);
    conductor().song->SetVolume(volume_forSceneUseOnly);
    controller().isbigtiles = lm2->BigTiles;
    controller().caption = caption;
}

float scrLevelMaker::GetAngleFromFloorCharDirection(char direction) {
    // An unknown letter gives 0, the same as 'R'. The variant with `exists` tells them apart: '5'
    // gives 0 and false.
    return Path::DirectionDegrees(direction).value_or(0);
}

float scrLevelMaker::GetAngleFromFloorCharDirectionWithCheck(char direction, bool& exists) {
    exists = Path::DirectionDegrees(direction).has_value();
    return GetAngleFromFloorCharDirection(direction);
}

}  // namespace twofold
