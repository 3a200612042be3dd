/*
 * Supplies the pieces that the walkable menus are put together from: the rig with camera, music
 * and sky, and then roads, entrances, captions and the title. The rig must be built first, as it
 * starts up the game's base. The other functions hang their objects below a given parent, so a
 * condition on that parent covers them.
 */
#include "scenes/world/WorldParts.h"

#include "effects/landing/SwitchEffects.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/floors/scrFloor.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Logo.h"
#include "scenes/parts/Portal.h"

namespace twofold {
namespace {

constexpr float CAMERA_SECONDS = 0.7f;
constexpr float CAPTION_HEIGHT = 64;
// The horizon would otherwise outshine the floors that cross it.
constexpr Color DUSK = look::SKY_TOP.WithAlpha(0.62f);

void DimTheSky() {
    SceneObject& object = SceneObject::Create("Dusk");
    object.layer = Layers::STATIC_BACKGROUND;
    object.SetLocalScale(Vec2(40, 10));
    object.Add<SpriteRenderer>(Sprite::White()).color = DUSK;
}

}  // namespace

PlayRig BuildMenuWorldRig() {
    KRVBase::Startup();
    const PlayRig rig =
        BuildPlayRig({.kind = PlayRigKind::Menu, .song = "Music/menu.ogg", .secondLayer = "Music/menu-layer.ogg"});
    rig.camera.lockedSpeed = true;
    rig.camera.camspeed = CAMERA_SECONDS;
    rig.camera.pulsemagnitude = 0.05f;
    BuildNightSky(Layers::STATIC_BACKGROUND);
    DimTheSky();
    return rig;
}

void LayRoad(SceneObject& parent, IVec2 from, IVec2 to, std::optional<MenuView> view) {
    const IVec2 step = glm::sign(to - from);
    // Works for straight or diagonal lines only, since the step is the sign of each axis and the
    // loop ends on the exact end tile. From (8, 0) to (10, 0) it lays three floors; with equal
    // ends it lays one.
    for (IVec2 tile = from;; tile += step) {
        scrFloor& floor = BuildMenuFloor(tile, &parent);
        if (view) {
            floor.object().Add<ffxSetMenuView>(*view);
            floor.object().Add<ffxSetMenuPhase>().phase = PhaseOf(*view);
        }
        if (tile == to) return;
    }
}

scrFloor& AddEntrance(SceneObject& parent, IVec2 tile, int destination, std::string arguments) {
    scrFloor& floor = BuildMenuFloor(tile, &parent);
    floor.isportal = floor.dontChangeMySprite = true;
    floor.levelnumber = destination;
    floor.arguments = std::move(arguments);
    floor.SetTileColor(Colors::White);
    // The sprite is locked and whitened above, so that the animated portal shows on a plain floor.
    AnimatedPortalTemplate().Instantiate(&floor.object());
    return floor;
}

ui::Text& AddCaption(SceneObject& parent, Vec2 centre, std::string text, const look::TextRole& role, float width) {
    // The width comes in world units and is divided by MENU_UNIT for the canvas; the height is in
    // canvas units already.
    const Vec2 size(width / MENU_UNIT, CAPTION_HEIGHT);
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Caption", size, MENU_UNIT, &parent);
    canvas.transform().SetPosition(centre);
    canvas.sortingOrder = SortingOrders::FLOOR_UNDERGLOW + 1;
    ui::Text& label = look::Label(canvas, std::move(text), role, TextAlign::Centre);
    label.box().SetSize(size);
    label.outline = {.color = look::TRACK_EDGE, .width = 2};
    return label;
}

SceneObject& AddWorldLogo(SceneObject& parent, Vec2 centre, float scale) {
    // The scale goes into the canvas's unit size, which leaves the object's own scale free for
    // others to animate.
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Title", LOGO_SIZE, MENU_UNIT * scale, &parent);
    canvas.transform().SetPosition(centre);
    BuildLogo(canvas.object());
    return canvas.object();
}

}  // namespace twofold
