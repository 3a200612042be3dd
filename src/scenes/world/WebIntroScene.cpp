// Three portals over one short road. The camera stands still.
#include "foundation/JXConstants.h"
#include "foundation/save/WebProgress.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/ShowAndHide.h"
#include "menus/widgets/SmallWidgets.h"
#include "menus/world/WebReset.h"
#include "scenes/parts/Hud.h"
#include "scenes/parts/Portal.h"
#include "scenes/world/WorldParts.h"
#include "scenes/world/WorldScenes.h"

namespace twofold {
namespace {

constexpr float CAMERA_Y = 3.1f;
// Above the planets' start, so that the press which begins a reset cannot enter a portal.
constexpr int ROAD_Y = 1;
constexpr int PORTAL_SPACING = 4;
constexpr float PORTAL_Y = 3.95f;
constexpr float PORTAL_SCALE = 0.54f;
constexpr Vec2 FULL_GAME_SIZE{380, 64};

void AddWorld(SceneObject& parent, std::string_view world, int x) {
    scrPortal& portal = BuildPortal(world, parent);
    portal.transform().SetPosition(Vec2(x, PORTAL_Y));
    portal.transform().SetLocalScale(PORTAL_SCALE);
    portal.button->object().SetActive(false);
    // This build keeps no records for them to show.
    LanternsOf(portal).SetActive(false);

    const std::string level = WebProgress::NextLevelIn(world);
    portal.ShowPadlock(level.empty());
    if (level.empty()) return;
    AddEntrance(parent, {x, ROAD_Y + 1}, scrController::GoToLevel, level);
    AddCaption(parent, {x + 1, ROAD_Y + 1}, level, SIGNPOST, 1);
}

void AddProgress(SceneObject& parent) {
    auto& loader = parent.Add<scrSaveLoader>();
    AddCaption(parent, {-3.8f, -0.15f}, "", {18, look::ACCENT, true}, 4.8f).object().Add<scrMaxLevelTracker>().loader =
        loader;
    AddCaption(parent, {-3.8f, -0.75f}, JXString::Get("webgl.reset"), look::BODY, 4.8f);

    for (const bool complete : {false, true}) {
        ui::Text& line =
            AddCaption(parent, {0, -1.5f}, JXString::Get(complete ? "webgl.complete" : "webgl.hint"), NOTE, 13);
        line.object().Add<scrDisableIfNotAllLevelsComplete>().disableIfAllLevelsComplete = !complete;
    }
}

// This build is a taste of the game; the rest is a click away.
void AddFullGameLink() {
    const std::string& store = KRVBase::gc().addresses.storePage;
    if (store.empty()) return;
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Full game", HUD_ORDER + 10);
    ui::Text& line =
        look::Label(canvas, JXString::Get("webgl.fullGame", {{"[address]", store}}), look::BODY, TextAlign::Left);
    // The sky's corner is the one place that nothing else needs.
    line.box().Pin(ui::At::TopLeft, {2 * look::GAP, -2 * look::GAP}, FULL_GAME_SIZE);
    line.outline = {.color = look::TRACK_EDGE, .width = 2};
    line.object().Add<scrClickableTextmesh>();
}

}  // namespace

void BuildWebIntroScene() {
    const PlayRig rig = BuildMenuWorldRig();
    rig.camera.transform().SetLocalPosition(Vec2(0, CAMERA_Y));

    SceneObject& intro = SceneObject::Create("Intro");
    AddWorldLogo(intro, {0, 7.05f}, 0.48f);
    LayRoad(intro, {0, 0}, {0, 0});
    LayRoad(intro, {-PORTAL_SPACING, ROAD_Y}, {PORTAL_SPACING, ROAD_Y});
    int x = -PORTAL_SPACING;
    for (const std::string_view world : WebProgress::WORLDS)
        AddWorld(intro, world, std::exchange(x, x + PORTAL_SPACING));

    AddEntrance(intro, {3, 0}, scrController::CalibrationScene);
    AddCaption(intro, {4.6f, 0}, JXString::Get("levelSelect.calibration"), SIGNPOST, 2.1f);
    AddProgress(intro);
    AddFullGameLink();
    BuildDebugStatus();
}

}  // namespace twofold
