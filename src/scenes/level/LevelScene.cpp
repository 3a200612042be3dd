#include "scenes/level/LevelScene.h"

#include <fmt/format.h>

#include "audio/scrConductor.h"
#include "effects/ffxCheckpoint.h"
#include "effects/scrVfx.h"
#include "foundation/GCNS.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Stage.h"
#include "scenes/level/LevelSet.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

constexpr std::string_view SECRET_LEVEL = "secret-X";

void SetUpController(scrController& controller, const WorldLevel& level) {
    controller.issololevel = level.name == SECRET_LEVEL;
    controller.isbosslevel = controller.islastlevel = level.name.ends_with("-X") && !controller.issololevel;
}

void SetUpSong(scrConductor& conductor, const WorldLevel& level) {
    conductor.addoffset = level.offsetSeconds();
    conductor.countdownTicks = level.countdownTicks;
    conductor.separateCountdownTime = false;
    conductor.forceHitSounds = true;
    conductor.hitSound = level.hitSound;
    conductor.hitSoundVolume = level.hitSoundVolume;
}

// A restart begins a floor before the checkpoint, so that the show placed on the checkpoint's own floor plays again as
// it did in the run that reached it, rather than standing finished.
constexpr int RESTART_OFFSET_FLOORS = -1;

void LayTrack(const PlayRig& rig, const WorldLevel& level) {
    scrLevelMaker& maker = rig.levelMaker;
    maker.leveldata = level.path;
    maker.lm2->edgeColor = level.track.edge;
    maker.lm2->styleNum = static_cast<int>(level.track.style);
    maker.MakeLevel(level.LayOut(rig.controller.startRadius()));
    // Not as `tilecolor`, which would multiply every colour that an effect gives the track.
    for (const Handle<scrFloor>& floor : maker.listFloors) floor->SetColor(level.track.colour);
    for (const int floor : level.checkpoints) {
        maker.listFloors.at(floor)->object().Add<ffxCheckpoint>().checkpointTileOffset = RESTART_OFFSET_FLOORS;
    }
}

}  // namespace

std::vector<std::string> BuiltInLevelNames() {
    std::vector<std::string> names;
    for (const std::string_view key : GCNS::allWorlds) {
        if (!World::Exists(key)) continue;
        for (int number = 1; number < GCNS::worldData(key).levelCount; ++number) {
            names.push_back(fmt::format("{}-{}", key, number));
        }
        names.push_back(fmt::format("{}-X", key));
    }
    if (World::Exists(SECRET_LEVEL)) names.emplace_back(SECRET_LEVEL);
    return names;
}

void RegisterLevelScenes() {
    for (const std::string& name : BuiltInLevelNames()) {
        Stage::Get().RegisterScene(name, [name] { BuildLevelScene(World::LoadLevel(name)); });
    }
}

PlayRig BuildLevelScene(const WorldLevel& level) {
    const PlayRig rig = BuildPlayRig({.song = level.songFile(),
                                      .bpm = level.bpm,
                                      .background = level.palette.sky,
                                      .accent = level.palette.accent,
                                      .bigTiles = level.track.bigTiles});
    SetUpController(rig.controller, level);
    SetUpSong(rig.conductor, level);
    LayTrack(rig, level);
    BuildDebugStatus();
    // Trailing two beats of the music behind, the camera would lose fast planets.
    rig.camera.speedAffectedByBPMChanges = true;

    LevelSet set{level, rig, {}};
    BuildScenery(set);
    PlaceEffects(set);
    return rig;
}

}  // namespace twofold
