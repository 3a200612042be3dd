/*
 * Assembles the shared part of a play scene from the smaller builders and returns references to
 * the pieces. The kind decides most switches: a Menu rig is not a game world, has an inactive fail
 * bar and small tiles, and goes without scrVfxPlus. Fields are set after each builder returns, so
 * the caller must be a scene builder, where nothing wakes in between. AddSpectrumBars is a
 * separate, optional step on a finished rig.
 */
#include "scenes/parts/PlayRig.h"

#include "audio/scrConductor.h"
#include "effects/filters/ScreenFilters.h"
#include "effects/scenery/scrBackgroundBars.h"
#include "effects/scrVfx.h"
#include "effects/scrVfxPlus.h"
#include "foundation/GCS.h"
#include "foundation/look/Theme.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/control/scrFailBar.h"
#include "gameplay/hud/SceneSwitches.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/scrLevelMaker.h"
#include "menus/services/WebPortals.h"
#include "menus/widgets/scrBenchmark.h"
#include "scenes/parts/Conductor.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Hud.h"
#include "scenes/parts/Planets.h"
#include "scenes/parts/PlayCamera.h"
#include "scenes/parts/SpectrumBars.h"

namespace twofold {
namespace {

// The filters and the flash both go on the play camera's own object, so the camera has to exist
// first.
scrCamera& BuildCameras(const PlayRigOptions& options) {
    scrCamera& camera = BuildPlayCamera({.background = options.background});
    ScreenFilters::AddAll(camera.object());
    BuildFlash(camera.object());
    return camera;
}

scrVfx& BuildVfx(const PlayRigOptions& options) {
    SceneObject& object = SceneObject::Create("Vfx");
    auto& vfx = object.Add<scrVfx>();
    // Idle and hit bars share the accent and differ only in opacity, 0.15 against 0.55.
    vfx.currentColourScheme = {.colourBg = options.background,
                               .colourBarsHit = options.accent.WithAlpha(0.55f),
                               .colourBarsIdle = options.accent.WithAlpha(0.15f),
                               .colourText = look::TEXT,
                               .colourBarsMiss = look::BAD};
    vfx.tileFlashStyle = TileFlashStyle::PureWhite;
    vfx.arrTileFlashColours = {options.accent};
    if (options.kind != PlayRigKind::Menu) object.Add<scrVfxPlus>();
    return vfx;
}

// Receives the finished camera for `camy`. The hit texts, pause menu and benchmark are handed over
// as templates, not built here.
scrController& BuildController(const PlayRigOptions& options, scrCamera& camera) {
    const bool playable = options.kind != PlayRigKind::Menu;
    SceneObject& object = SceneObject::Create("Controller");
    auto& controller = object.Add<scrController>();
    controller.gameworld = controller.d_tiling = playable;
    // `bigTiles` is true by default, so a menu that leaves it alone still needs `playable` to turn
    // it off. BuildPlayRig passes the same condition to the level maker; change both together, or
    // controller and floors disagree.
    controller.isbigtiles = playable && options.bigTiles;
    controller.camy = camera;
    controller.failbar = object.CreateChild("FailBar").Add<scrFailBar>();
    controller.failbar->isactive = playable;
    controller.hitTextTemplate = HitTextTemplate();
    controller.canvasTemplate = PauseMenuTemplate();
    controller.benchmarkTemplate = {"Benchmark", [](SceneObject& made) { made.Add<scrBenchmark>(); }};
    GivePlayTemplates(controller);
    return controller;
}

}  // namespace

PlayRig BuildPlayRig(const PlayRigOptions& options) {
    const bool playable = options.kind != PlayRigKind::Menu;
    if (GCS::webVersion || GCS::lofiVersion) WebPortals::Create();
    scrConductor& conductor = BuildConductor(options.song, options.secondLayer);
    conductor.bpm = options.bpm;
    conductor.isGameWorld = playable;

    scrCamera& camera = BuildCameras(options);
    scrVfx& vfx = BuildVfx(options);
    scrUIController& hud = BuildHud();
    // The lofi and web tests are independent: with both flags set, a playable rig gets the bare
    // pause and the escape handler.
    if (GCS::lofiVersion && playable) BuildBarePause();
    if (GCS::webVersion && playable) hud.object().Add<scrTempEscToQuit>();
    const PlanetPair planets = BuildPlanets();
    scrLevelMaker& levelMaker = BuildLevelMaker(playable && options.bigTiles);
    levelMaker.isgameworld = playable;
    // Last, so that all it looks at when it wakes is awake.
    scrController& controller = BuildController(options, camera);
    // Filled by position, so the order must follow PlayRig's fields. Red and blue have one type,
    // and swapping them would still compile.
    return {controller, conductor, camera, planets.red, planets.blue, levelMaker, hud, vfx};
}

SceneObject& AddSpectrumBars(const PlayRig& rig) {
    scrBackgroundBars& bars = BuildSpectrumBars();
    // The rig is const, but its members are references, so the objects behind them can still be
    // changed. Controller and planets all get the same bars.
    rig.controller.bgbars = rig.red.bgbars = rig.blue.bgbars = bars;
    return bars.object();
}

}  // namespace twofold
