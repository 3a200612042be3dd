/*
 * Builds an ordinary level and then dresses it as a solid path over lava. BuildLevelScene supplies
 * the floors, planets, camera and HUD as a PlayRig; the other builders read that rig, hide the
 * flat floors, tilt the camera and move the countdown into a panel of their own. QPManager
 * collects the results: path, lava, panels and flash. The level must be built before the path,
 * which is derived from its floors.
 */
#include "scenes/PresentationScene.h"

#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrUIController.h"
#include "gameplay/planets/PlanetWidgets.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/scrLevelMaker.h"
#include "levels/worlds/World.h"
#include "menus/presentation/LavaPath.h"
#include "menus/presentation/QPManager.h"
#include "platform/media/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "scenes/level/LevelScene.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

constexpr std::string_view LEVEL = "1-6";
// Used for the camera, its parent's offset and the balls, which must all agree.
constexpr float TILT_DEGREES = -40;
constexpr float PIECE_HEIGHT = 0.07f;
// Before the piece's own scale, so that the slabs stand 0.56 units above the lava.
constexpr float SLAB_DEPTH = 8;
constexpr int DISC_CORNERS = 32;
constexpr Color ROCK = Color::Rgb(0x5A4652);

// A slab's top, at z = 0, and its walls, which reach away from the camera.
struct Solid {
    std::shared_ptr<Mesh> top = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> walls = std::make_shared<Mesh>();
};

// Builds the top as a fan of triangles from corner 0, which fits convex outlines only; the disc
// and the half piece both are. With four corners the triangles are {0,0,1}, {0,1,2}, {0,2,3} and
// {0,3,0}, of which the first and last have no area and draw nothing.
Solid Extrude(const std::vector<Vec2>& outline) {
    Solid solid;
    const auto corners = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < corners; ++i) {
        // The last corner joins up with the first: of four corners, 3 is followed by 0.
        const std::uint32_t next = (i + 1) % corners;
        solid.top->vertices.push_back({Vec3(outline[i], 0)});
        solid.top->indices.insert(solid.top->indices.end(), {0, i, next});
        // Corner i owns two wall vertices: 2i at the top edge and 2i + 1 at the bottom. The wall
        // from corner 3 back to corner 0 thus uses {6, 7, 0} and {0, 7, 1}.
        solid.walls->vertices.push_back({.position = Vec3(outline[i], 0), .color = ROCK});
        solid.walls->vertices.push_back({.position = Vec3(outline[i], SLAB_DEPTH), .color = ROCK});
        solid.walls->indices.insert(solid.walls->indices.end(),
                                    {2 * i, 2 * i + 1, 2 * next, 2 * next, 2 * i + 1, 2 * next + 1});
    }
    return solid;
}

// Makes the meshes once. The template's function captures them by value, but that copies shared
// pointers, so the pieces share the same geometry and it outlives this call. The disc's diameter
// of 1 equals the half piece's width, so two halves meeting at an angle get a round joint.
Template PieceTemplate() {
    std::vector<Vec2> circle;
    circle.reserve(DISC_CORNERS);
    for (int i = 0; i < DISC_CORNERS; ++i)
        circle.push_back(Rotated({0.5f, 0}, 360.0f * static_cast<float>(i) / DISC_CORNERS));
    const Solid disc = Extrude(circle);
    const Solid half = Extrude({{0, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0, 0.5f}});

    return {"floor", [=](SceneObject& object) {
                auto& piece = object.Add<FloorMesh>();
                const auto addPart = [&](const char* name, const Solid& solid) -> SceneObject& {
                    SceneObject& part = object.CreateChild(name);
                    // Only the top goes into the piece's renderers. The walls stay out of that
                    // list, keep their rock colour and sort with the floors at the back.
                    piece.renderers.emplace_back(part.Add<MeshRenderer>(solid.top));
                    part.Add<MeshRenderer>(solid.walls).sortingOrder = SortingOrders::FLOORS_AT_BACK;
                    return part;
                };
                piece.circle = addPart("Circle", disc);
                piece.start = addPart("Start", half);
                piece.end = addPart("End", half);
            }};
}

PathGenerator& BuildPath(const PlayRig& rig) {
    auto& path = SceneObject::Create("Path").Add<PathGenerator>();
    path.floorTemplate = PieceTemplate();
    path.length = rig.controller.startRadius();
    path.width = 0.9f;
    path.border = 0.08f;
    path.height = PIECE_HEIGHT;
    path.material.color = Color::Rgb(0xE8E2D0);
    for (const Handle<scrFloor>& floor : rig.levelMaker.listFloors) {
        // Turns an angle in radians, clockwise from straight up, into degrees counter-clockwise
        // from the right: 0 becomes 90 and pi / 2 becomes 0.
        path.angles.push_back(90 - static_cast<float>(floor->exitangle) * RAD_TO_DEG);
        // Hides the picture only; the floor itself stays in the level.
        floor->floorsprite->SetEnabled(false);
    }
    // Comes last, once the template, the measures and the angles are all set.
    path.Generate();
    return path;
}

// From the cold crust to the hottest vein.
TexturePtr HeatRamp(Color warm, Color hot) {
    constexpr int STEPS = 64;
    Image ramp({STEPS, 1});
    for (int i = 0; i < STEPS; ++i) {
        // Heat runs from 0 to 2: the inner blend covers the first half, crust to warm, and the
        // outer one the second, warm to hot. Step 21 gives 0.67, two thirds of the way to warm;
        // step 42 gives 1.33, a third of the way from warm to hot. This counts on Lerp holding its
        // fraction between 0 and 1.
        const float heat = 2 * static_cast<float>(i) / (STEPS - 1);
        const Color color = Lerp(Lerp(Color::Rgb(0x150A14), warm, heat), hot, heat - 1);
        ramp.at(i, 0) = Pixel::FromColor(color);
    }
    return Texture::FromImage(ramp);
}

MeshRenderer& BuildLava() {
    constexpr float REACH = 200;
    // A copy, because the corners are moved below and the common quad must keep its shape.
    auto lake = std::make_shared<Mesh>(*Mesh::Quad());
    for (Vertex& corner : lake->vertices) {
        // A corner at 0.5 moves out to 0.5 * 2 * 200 = 200. The depth of 8 * 0.07 = 0.56 is where
        // the slabs' walls end. The uv then repeats the position, so the pattern is measured in
        // world units and not stretched over the lake.
        corner.position = Vec3(Vec2(corner.position) * 2.0f * REACH, SLAB_DEPTH * PIECE_HEIGHT);
        corner.uv = corner.position;
    }
    SceneObject& object = SceneObject::Create("Lava");
    auto& lava = object.Add<MeshRenderer>(lake);
    lava.material = Material(Shader::Named("lava"), Blend::Replace);
    lava.material.SetTexture("_LavaTex", HeatRamp(Color::Rgb(0x7A1C1C), Color::Rgb(0xE8702A)));
    object.Add<SetSortingLayer>(SortingLayer::Bg, 0);
    return lava;
}

// The camera follows the planets as ever; its parent stands back by as much as the tilt looks ahead.
void TiltView(const PlayRig& rig) {
    Camera& camera = *rig.camera.camobj;
    camera.perspective = true;
    camera.fieldOfViewDegrees = 42;
    camera.transform().SetLocalAngles({TILT_DEGREES, 0, 0});
    // The tilted view meets the plane z = 0 higher up than the camera stands, so the parent is
    // lowered by that distance. With a CameraZ of -10 it would be 10 * tan(40°) = 8.39 units.
    camera.transform().parent()->SetPosition(Vec2(0, -scrCamera::CameraZ * std::tan(TILT_DEGREES * DEG_TO_RAD)));

    // The balls face the camera, so that they stay round; their orbits lie on the path.
    for (SceneObject* planet : {&rig.red.object(), &rig.blue.object()}) {
        planet->SetLocalAngles({TILT_DEGREES, 0, 0});
        // The ring inherits the ball's tilt; the opposite angle cancels it, -40 + 40 = 0.
        for (scrRing* ring : planet->GetAllBelow<scrRing>()) ring->transform().SetLocalAngles({-TILT_DEGREES, 0, 0});
    }
}

ui::Panel& SlidingPanel(ui::Canvas& canvas, float hiddenX) {
    ui::Panel& panel = look::Panel(canvas);
    // The width follows from the hiding place: at a hiddenX of 400 the panel is 390 wide, so its
    // left edge waits 10 units beyond the screen's right edge. hiddenX must therefore be greater
    // than 10.
    panel.box().Pin(ui::At::BottomRight, {hiddenX, 24}, {hiddenX - 10, 80});
    panel.box().takesPointer = false;
    return panel;
}

void BuildPanels(QPManager& manager, const PlayRig& rig) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Presentation", HUD_ORDER + 1);
    manager.levelNameBackground = SlidingPanel(canvas, QPManager::LEVEL_NAME_HIDDEN_X);
    ui::Text& name = look::Label(*manager.levelNameBackground, JXString::Get("presentation.title"), look::HEADING,
                                 TextAlign::Centre);
    name.box().Fill(16);
    JXString::SetLocalizedFont(name);

    manager.countdownBackground = SlidingPanel(canvas, QPManager::COUNTDOWN_HIDDEN_X);
    ui::Text& countdown = *rig.hud.txtCountdown;
    // This is the HUD's own text, moved and not copied, so whatever writes the countdown there
    // still reaches it. It gets its new parent before Fill, which sizes it to the panel.
    countdown.object().SetParent(&manager.countdownBackground->object());
    countdown.box().Fill(8);
    countdown.fontSize = look::HEADING.size;

    manager.flash = ui::Box::Create("Flash", canvas.object()).Fill().Add<ui::Image>();
    // Fully transparent until its alpha is raised.
    manager.flash->color = Colors::White.WithAlpha(0);
}

}  // namespace

void BuildPresentationScene() {
    // First, so that the texts wake in the presentation's font.
    auto& manager = SceneObject::Create("QPManager").Add<QPManager>();
    manager.font = KRVBase::gc().legacyFont;
    manager.floorGlow.color = look::ACCENT;
    manager.greenLava = HeatRamp(Color::Rgb(0x14532D), Color::Rgb(0x5FC44A));

    WorldLevel level = World::LoadLevel(LEVEL);
    // Emptied before the level is built, so that its scenery and effects never come into being.
    level.scenery.clear();
    level.effects.clear();
    const PlayRig rig = BuildLevelScene(level);
    rig.controller.issololevel = true;

    manager.pathGenerator = BuildPath(rig);
    manager.lavaFloors.emplace_back(BuildLava());
    TiltView(rig);
    BuildPanels(manager, rig);
}

}  // namespace twofold
