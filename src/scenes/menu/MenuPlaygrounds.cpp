// The two places of the menu that have planets: the intro road and the colour screen.
#include "effects/scenery/Painters.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/main/ColorScreen.h"
#include "menus/main/IntroRoad.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/widgets/SmallWidgets.h"
#include "platform/render/Art.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Collider.h"
#include "platform/text/WorldText.h"
#include "scenes/menu/MobileMenuScene.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Planets.h"
#include "scenes/parts/PlayRig.h"
#include "scenes/parts/Portal.h"

namespace twofold {
namespace {

// Enlarges the planets and the glitch text, which are children of the screen. `AddNotice` divides
// it out again for the heading.
constexpr float COLOR_SCREEN_SCALE = 1.35f;
// Generous, because the planets are moving targets.
constexpr float GRAB_RADIUS = 0.8f;

// A heading over a line of explanation, seen while the camera is near.
ShownNearCamera& AddNotice(SceneObject& parent, Vec2 position, const std::string& key) {
    // Dividing by the parent's scale cancels it: under the colour screen the canvas gets MENU_UNIT
    // / 1.35, which the parent brings back to MENU_UNIT, so notices have one text size everywhere.
    // The parent's scale must be set before this call and must not be 0.
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Notice", {880, 120}, MENU_UNIT / parent.scale().x, &parent);
    // A position in the world and not within the parent, which is why the colour screen passes its
    // own x again.
    canvas.transform().SetPosition(position);
    // The key names two texts, the heading and, with "Info" added, the explanation, and both have
    // to exist. The explanation takes 64 of the 120 units of height and leaves 56 to the heading.
    look::Label(canvas, JXString::Get(key), look::TITLE, TextAlign::Centre).box().Pin(ui::At::Top);
    ui::Text& info = look::Label(canvas, JXString::Get(key + "Info"), {22, Color::Rgb(0xC9CFF2)}, TextAlign::Top);
    info.box().Pin(ui::At::Bottom, Vec2(0), {880, 64});
    canvas.object().Add<ui::Group>();
    return canvas.object().Add<ShownNearCamera>();
}

void AddInstructions(IntroRoad& road) {
    constexpr float SPACING = 8;
    road.tutorialInstructions = road.object().CreateChild("Instructions");
    float x = IntroRoad::START_X;
    for (const char* key : {"intro.tap", "intro.beat", "intro.home"}) {
        // Each keeps to the camera over its stretch of the road, and gives way to the next.
        SceneObject& stretch = road.tutorialInstructions->CreateChild("Stretch");
        auto& follow = stretch.Add<scrComingSoon>();
        // A stretch covers 6 of the 8 units, so 2 lie between the end of one and the start of the
        // next. In the middle of that gap the camera is 1 away from both notices, which is exactly
        // where `goneBeyond` has hidden them, so two are not read at once.
        follow.minX = x;
        follow.maxX = x + SPACING - 2;
        ShownNearCamera& notice = AddNotice(stretch, {0, 2.8f}, key);
        notice.fullWithin = 0.3f;
        notice.goneBeyond = 1;
        x += SPACING;
    }
}

void AddOverlay(IntroRoad& road) {
    SceneObject& object = road.object().CreateChild("Overlay");
    object.layer = Layers::STATIC_BACKGROUND;
    // A plain white sprite stretched into a sheet. Its tint is the top colour of the sky.
    object.SetLocalScale(Vec2(40, 10));
    road.tutorialOverlay = object.Add<SpriteRenderer>(Sprite::White());
    road.tutorialOverlay->color = look::SKY_TOP;
}

// Handed to `cloudTemplate` as the recipe for a cloud, so it works on nothing but the object it is
// given.
void FillCloud(SceneObject& object) {
    // Seven puffs a second that live 1.9 seconds on average keep about 13 in the air. Prewarming
    // puts them there from the start, so that a cloud does not have to gather first.
    object.Add<ParticleSystem>(ParticleSettings{.sprite = Art::Get("menu/puff"),
                                                .prewarm = true,
                                                .ratePerSecond = 7,
                                                .shape = EmitterShape::Disc,
                                                .shapeSize = {0.3f, 0.16f},
                                                .lifetimeSeconds = {1.6f, 2.2f},
                                                .startSpeed = 0.03f,
                                                .startSize = {0.34f, 0.52f},
                                                .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}}});
    // A child of its own, so that the cloud can switch or change the sparks without touching the
    // puffs.
    SceneObject& sparks = object.CreateChild("Gold sparks");
    sparks
        .Add<ParticleSystem>(ParticleSettings{.sprite = Art::Get("planets/spark"),
                                              .ratePerSecond = 5,
                                              .shape = EmitterShape::Disc,
                                              .shapeSize = Vec2(0.7f),
                                              .startSize = {0.15f, 0.3f},
                                              .sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}}})
        .sortingOrder = SortingOrders::FLOORS;
    object.Add<ColorCloud>().goldSparks = sparks;
}

// Two copies of one text, moved slightly to either side in pink and turquoise, so that their edges
// show like a badly aligned print.
GlitchText& AddGlitch(SceneObject& screen) {
    SceneObject& object = screen.CreateChild("Glitch");
    auto& glitch = object.Add<GlitchText>();
    glitch.characters = "#%&/\\=+01?";
    glitch.shortInterval = 0.08f;
    glitch.longInterval = 0.9f;
    for (const auto& [x, color] : {std::pair{-0.012f, Color::Rgb(0xFF5AD0)}, {0.012f, Color::Rgb(0x5AFFE0)}}) {
        auto& text = object.CreateChild("Layer").Add<WorldText>();
        text.transform().SetLocalPosition(Vec2(x, 0));
        text.fontSize = 12;
        text.lineSpacing = 0.8f;
        // The text is shown character by character as it stands, with nothing in it read as
        // markup.
        text.richText = false;
        text.color = color;
        glitch.textMeshes.emplace_back(text);
    }
    return glitch;
}

}  // namespace

void BuildIntroRoad(scnMobileMenu& menu, const PlayRig& rig) {
    SceneObject& object = SceneObject::Create("Road");
    auto& road = object.Add<IntroRoad>();
    menu.road = road;
    // One floor to each whole x from START_X up to and including 0: a start of -3 would give four.
    // START_X must not be above 0, because the next line needs a last floor to hang the portal on.
    for (int x = IntroRoad::START_X; x <= 0; ++x) road.floors.emplace_back(BuildMenuFloor({x, 0}, &object).object());
    road.portalParticles = AnimatedPortalTemplate().Instantiate(road.floors.back().get());

    road.planets = object.CreateChild("Planets");
    // The road borrows the rig's own pair instead of building one. Both move by the same amount,
    // from around 0 to the start of the road, so their distance from each other stays as it was.
    for (scrPlanet* planet : {&rig.red, &rig.blue}) {
        planet->object().SetParent(road.planets.get());
        planet->setX(planet->x() + IntroRoad::START_X);
    }
    AddOverlay(road);
    AddInstructions(road);
}

// Place and scale are set before any children are added, because `AddNotice` reads the scale of
// the finished parent.
void BuildColorScreen(scnMobileMenu& menu) {
    SceneObject& object = SceneObject::Create("Colour screen");
    object.SetPosition(Vec2(-scnMobileMenu::ScreenOffsetX, -0.3f));
    object.SetLocalScale(COLOR_SCREEN_SCALE);
    auto& screen = object.Add<ColorScreen>();
    menu.colorsScreen = screen;
    screen.cloudTemplate = {"Cloud", FillCloud};
    screen.xcGlitch = AddGlitch(object);

    // A second pair beside the one on the road, so the colour screen can show and move its planets
    // without disturbing play.
    const PlanetPair planets = BuildPlanets(&object);
    screen.colorsRedPlanet = planets.red;
    screen.colorsBluePlanet = planets.blue;
    for (scrPlanet* planet : {&planets.red, &planets.blue}) {
        planet->dummyPlanets = true;
        // The play controller finds its own pair by name.
        planet->object().name.insert(0, "Colour");
        planet->object().Add<Collider>().SetCircle(GRAB_RADIUS);
    }
    AddNotice(object, {-scnMobileMenu::ScreenOffsetX, 3.62f}, "levelSelect.colors");
}

}  // namespace twofold
