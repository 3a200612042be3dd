#include "levels/scrLevelMaker.h"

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
    const auto customAngles = isEngineEditor() ? Path::CustomAngles::Honoured : Path::CustomAngles::Ignored;
    return MakeLevel(Path::LayOut(leveldata, controller().startRadius(), customAngles));
}

const scrLevelMaker::FloorList& scrLevelMaker::MakeLevel(std::span<const PathFloor> path) {
    RemoveFloors();
    if (!container_) container_ = SceneObject::Create("Floor Container");
    if (path.empty()) return listFloors;

    listFloors.reserve(path.size());
    for (const PathFloor& planned : path) AddFloor(planned);
    listFloors.front()->hasLit = true;
    if (path.size() > 1 && scrController::isGameWorld()) {
        listFloors.back()->isportal = true;
        listFloors.back()->levelnumber = scrController::EndOfLevel;
    }
    if (!is3D) DressFloors();
    return listFloors;
}

// From the end, where a parent gives up its children fastest.
void scrLevelMaker::RemoveFloors() {
    if (listFloors.empty()) return;
    for (; !listFloors.empty(); listFloors.pop_back()) {
        if (listFloors.back()) listFloors.back()->object().Destroy();
    }
    if (Singletons::conductor) conductor().ResetBeatListeners();
}

void scrLevelMaker::AddFloor(const PathFloor& planned) {
    SceneObject& floorObject = floor.Instantiate(planned.position, 0, container_.get());
    floorObject.name = fmt::format("{}/Floor{}", planned.characterNumber, planned.direction);

    auto& added = floorObject.Require<scrFloor>();
    static_cast<FloorSweep&>(added) = static_cast<const FloorSweep&>(planned);
    added.seqID = static_cast<int>(listFloors.size());
    added.direction = planned.direction;
    added.changeDir = planned.changeDir;
    added.floorIcon = planned.floorIcon;
    added.isspecial = planned.speedIcon != FloorIcon::None;

    if (!listFloors.empty()) listFloors.back()->nextfloor = added;
    listFloors.emplace_back(added);
}

void scrLevelMaker::DressFloors() {
    lm2 = object().Require<scrLevelMaker2>();
    const int count = static_cast<int>(listFloors.size());
    for (const Handle<scrFloor>& each : listFloors) {
        each->lm2 = lm2;
        each->styleNum = lm2->styleNum;
        if (isgameworld) each->SetSpriteFromChar();
        each->SetTileColor(lm2->tilecolor);
        each->SetSortingOrder(SortingOrders::FLOORS + 2 * (count - each->seqID));
        each->startRot = each->tweenRot = each->transform().angles();
    }
}

void scrLevelMaker::CalculateFloorEntryTimes() {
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
        listFloors[i]->entryTimePitchAdj = times[i] / pitch;
    }
}

void scrLevelMaker::CalculateFloorAngleLengths() {
    if (listFloors.empty()) return;
    scrFloor& first = *listFloors.front();
    first.entryangle = Path::FIRST_ENTRY_ANGLE;
    first.angleLength = Path::FirstAngleLength(first, conductor().countdownTicks);
    for (std::size_t i = 1; i + 1 < listFloors.size(); ++i) {
        listFloors[i]->angleLength = Path::AngleLength(*listFloors[i]);
    }
}

void scrLevelMaker::FixListFloors() {
    std::vector<scrFloor*> found = Stage::Get().FindAll<scrFloor>();
    std::ranges::stable_sort(found, {}, &scrFloor::seqID);
    listFloors.assign(found.begin(), found.end());
    Log::Info("{}", listFloors.size());
    lm2 = object().Require<scrLevelMaker2>();
}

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
    return Path::DirectionDegrees(direction).value_or(0);
}

float scrLevelMaker::GetAngleFromFloorCharDirectionWithCheck(char direction, bool& exists) {
    exists = Path::DirectionDegrees(direction).has_value();
    return GetAngleFromFloorCharDirection(direction);
}

}  // namespace twofold
