/*
 * Fills scene objects with the components of floors, portals and letters, and wraps those fillers
 * in named templates. The kinds of floor build on one another: MakeMenuFloor runs the path floor's
 * filler and adds a layer, a collider and a colour, and MakeMovingGem starts from a menu floor and
 * changes its sprite. A change to FillFloor therefore reaches all of them.
 */
#include "scenes/parts/Floors.h"

#include "foundation/util/scrMiscScene.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/PortalSwirl.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/floors/scrLetterPress.h"
#include "levels/scrLevelMaker.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "platform/render/Art.h"
#include "platform/scene/Collider.h"
#include "platform/text/WorldText.h"
#include "scenes/parts/Planets.h"

namespace twofold {
namespace {

constexpr Color TRACK = Color::Rgb(0xE8E2D0);
constexpr Color INK = Color::Rgb(0x11142B);
constexpr Color PAPER = Color::Rgb(0xF4F1EA);

void FillFloor(SceneObject& object) {
    auto& tile = object.Add<SpriteRenderer>(FloorArt::Get().square);
    auto& floor = object.Add<scrFloor>();
    floor.floorsprite = tile;
    floor.SetSortingOrder(SortingOrders::FLOORS);
}

void AddSwirl(SceneObject& portal, std::string name, std::string_view art, float degreesPerSecond) {
    SceneObject& layer = portal.CreateChild(std::move(name));
    layer.Add<SpriteRenderer>(Art::Get(art));
    layer.Add<PortalSwirl>(degreesPerSecond);
}

// The speeds have opposite signs, so the arms and the halo turn against each other.
void FillPortal(SceneObject& object) {
    AddSwirl(object, "Arms", "floors/portal-arms", -110);
    AddSwirl(object, "Halo", "floors/portal-halo", 35);
}

void FillLetter(SceneObject& object) {
    auto& text = object.Add<WorldText>();
    text.font = Font::Get({.weight = 700});
    text.fontSize = 40;
    text.richText = false;
    text.color = PAPER;
    text.outline = {INK, 5};
    // A hundred below the planets, which are thus drawn over a letter that they pass.
    text.sortingOrder = SortingOrders::PLANETS - 100;
    object.Add<scrLetterPress>().letterText = text;
}

}  // namespace

Template FloorTemplate() {
    return {"Floor", FillFloor};
}

scrLevelMaker& BuildLevelMaker(bool bigTiles) {
    SceneObject& object = SceneObject::Create("LevelMaker");
    auto& look = object.Add<scrLevelMaker2>();
    look.BigTiles = bigTiles;
    auto& maker = object.Add<scrLevelMaker>();
    maker.floor = FloorTemplate();
    maker.lm2 = look;
    return maker;
}

Template AnimatedPortalTemplate() {
    return {"LastTilePortal", FillPortal};
}

Template LetterTemplate() {
    return {"Letter", FillLetter};
}

void GivePlayTemplates(scrController& controller) {
    controller.missIndicator = MissMarkTemplate();
    controller.letterTemplate = LetterTemplate();
    controller.animatedPortalTemplate = AnimatedPortalTemplate();
}

scrFloor& MakeMenuFloor(SceneObject& object) {
    // Calls the template's filler on the object itself, so no second object is made; the Require
    // below relies on the scrFloor that it adds.
    FloorTemplate().build(object);
    object.layer = FLOOR_LAYER;
    object.Add<Collider>().SetBox(Vec2(1));
    auto& floor = object.Require<scrFloor>();
    floor.SetTileColor(TRACK);
    return floor;
}

scrFloor& BuildMenuFloor(Vec2 position, SceneObject* parent) {
    // Keeps the floor template's name but puts MakeMenuFloor in place of its filler. The floor is
    // then looked up on the new object, since Instantiate hands back the object and not what the
    // filler returned.
    return Template{FloorTemplate().name, MakeMenuFloor}.Instantiate(Vec3(position, 0), 0, parent).Require<scrFloor>();
}

scrMenuMovingFloor& MakeMovingGem(SceneObject& object) {
    scrFloor& floor = MakeMenuFloor(object);
    floor.floorsprite->SetSprite(Art::Get("floors/gem"));
    // Replaces the TRACK colour that MakeMenuFloor has just set.
    floor.SetTileColor(Colors::White);
    floor.dontChangeMySprite = true;
    object.tag = "MovingFloor";
    return object.Add<scrMenuMovingFloor>();
}

}  // namespace twofold
