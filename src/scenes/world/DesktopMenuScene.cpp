// Home lies round the origin, with the changing room below it and the two rows of portals to its right.
#include "effects/decoration/BeatDecorations.h"
#include "effects/scenery/Faders.h"
#include "effects/scenery/Movers.h"
#include "effects/scenery/Painters.h"
#include "effects/scenery/scrColorPlanet.h"
#include "foundation/GCNS.h"
#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "menus/main/MenuRules.h"
#include "menus/portals/PortalCompanions.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/ShowAndHide.h"
#include "menus/widgets/SmallWidgets.h"
#include "menus/widgets/TextWidgets.h"
#include "menus/widgets/scrShowOnlyInPhase.h"
#include "menus/world/Gems.h"
#include "platform/render/Art.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Stage.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Hud.h"
#include "scenes/parts/Portal.h"
#include "scenes/world/WorldParts.h"
#include "scenes/world/WorldScenes.h"

namespace twofold {
namespace {

using look::GAP;
namespace At = ui::At;

// Home's road runs from -5 to 5 on x. The first row starts one tile further, so the two roads join
// without sharing a floor.
constexpr int HOME_REACH_X = 5;
constexpr int BEND_X = 8;
constexpr int FIRST_ROW_Y = -2;
constexpr int SECOND_ROW_Y = -6;
// The first and last lift also mark the two ends of the second row's road, so the list must stay
// in rising order.
constexpr std::array LIFTS_X{10, 52};
constexpr int AISLE_Y = -9;

constexpr float PORTAL_SCALE = 0.8f;
// From the road to the centre of a portal's picture.
constexpr float FIRST_ROW_RISE = 4.5f;
// Negative, as the second row's portals hang below their road while the first row's stand above
// theirs.
constexpr float SECOND_ROW_RISE = -4.8f;
constexpr float STATS_SCALE = 1.15f;
constexpr float REQUIREMENT_DROP = 2.5f;
constexpr Color TRIAL_TINT = Color::Rgb(0xFF5A5A);
constexpr int BONUS_WORLD_STAGE = 7;
// Of the camera from the changing room's middle, in tiles.
constexpr float ROOM_TEXTS_SEEN_WITHIN = 4;
constexpr float ROOM_TEXTS_GONE_BEYOND = 8;
// The title hovers over home, slower than any beat so that it never seems to miss one.
constexpr float LOGO_HOVER_UNITS = 0.06f;
constexpr float LOGO_HOVER_SECONDS = 2.8f;
// A flash counts down by 0.02 every frame: 60 frames, which outlast the fade from black.
constexpr float GREETING_FLASH_DURATION = 1.2f;

// One floor below home's road at y 0, then the entrance below that, so `x` must lie within
// HOME_REACH_X or the way cannot be reached. Floor, entrance and caption share the returned
// object, and a condition added to it therefore governs all three.
SceneObject& AddWay(SceneObject& home, int x, std::string_view key, int destination) {
    SceneObject& way = home.CreateChild("Way");
    LayRoad(way, {x, -1}, {x, -1}, MenuView::Home);
    AddEntrance(way, {x, -2}, destination);
    AddCaption(way, {x, -2.95f}, JXString::Get(key), {18, look::TEXT, true}, 1.95f);
    return way;
}

void AddWays(SceneObject& home) {
    AddWay(home, -5, "levelSelect.editor", scrController::EditorScene).Add<scrDisableIfBooth>();
    AddWay(home, -3, "levelSelect.customLevels", scrController::CustomLevelsScene).Add<scrDisableIfBooth>();
    AddWay(home, 3, "levelSelect.calibration", scrController::CalibrationScene).Add<scrDisableIfNotMessupPossible>();
    AddWay(home, 5, "levelSelect.continue", scrController::LastLevelPlayed).Add<scrMenuContinueDisable>();
}

// The confetti and the empty caption are made on every visit. The confetti starts inactive and is
// handed to the caption's scrBirthdayCheck, which is the only one here that knows of it.
void AddBirthdayGreeting(SceneObject& home) {
    SceneObject& confetti = home.CreateChild("Confetti");
    confetti.SetPosition(Vec2(0, 3));
    confetti.Add<ParticleSystem>(ParticleSettings{.sprite = Art::Get("planets/spark"),
                                                  .ratePerSecond = 30,
                                                  .shape = EmitterShape::Box,
                                                  .shapeSize = {14, 4},
                                                  .startSize = {0.15f, 0.35f},
                                                  .startColor = look::ACCENT,
                                                  .otherStartColor = look::BAD,
                                                  .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}}});
    confetti.SetActive(false);
    AddCaption(home, {-3.4f, 0.95f}, "", SIGNPOST, 5).object().Add<scrBirthdayCheck>().birthdayParticles = confetti;
}

// The floor that a new visit starts on lights up once as the menu appears.
void GreetOnTheFirstFloor(const SceneObject& home) {
    // Looks at direct children only and stops at the first floor that lies exactly on the origin.
    // Without such a floor nothing is added.
    for (SceneObject* floor : home.children()) {
        if (!floor->Get<scrFloor>() || Vec2(floor->position()) != Vec2(0)) continue;
        SceneObject& flash = floor->CreateChild("Flash");
        flash.Add<SpriteRenderer>();
        auto& greeting = flash.Add<TileFlash>();
        greeting.color = look::ACCENT;
        greeting.duration = GREETING_FLASH_DURATION;
        return;
    }
}

// The order matters at the start: the greeting searches home's children for the floor at the
// origin, so the road must have been laid before it.
void BuildHome() {
    SceneObject& home = SceneObject::Create("Home");
    LayRoad(home, {-HOME_REACH_X, 0}, {HOME_REACH_X, 0}, MenuView::Home);
    GreetOnTheFirstFloor(home);
    AddWays(home);
    auto& hover = AddWorldLogo(home, {0, 3.3f}, 0.74f).Add<scrFloatTween>();
    hover.distance = LOGO_HOVER_UNITS;
    hover.duration = LOGO_HOVER_SECONDS;
    AddBirthdayGreeting(home);

    ui::Text& subtitle = AddCaption(home, {0, 1.72f}, "", NOTE, 10);
    auto& changer = subtitle.object().Add<scrTextChanger>();
    changer.desktopText = "levelSelect.subtitle";
    changer.keepFont = true;
    // The gem to the island takes its place.
    subtitle.object().Add<scrDisableIfPastProgressStage>(ISLAND_STAGE);
    // On the day that turns the screen over, the day's own line alone still reads the right way up.
    subtitle.object().parent()->Add<scrRotateOnAprilFools>();

    ui::Text& signpost = AddCaption(home, {5, 0.9f}, JXString::Get("levelSelect.worlds") + " →", SIGNPOST, 3);
    auto& blink = signpost.object().Add<scrOnBeatColor>();
    blink.image = signpost;
    blink.colorOn = look::TEXT;
    blink.colorOff = look::ACCENT;
    blink.transitionDuration = 0.4f;
}

// Both sides of the aisle fill from the middle outwards, leaving the way in free.
IVec2 ColourTile(int index) {
    // Place 0 would be (0, -8), the last floor of the way in, so counting starts at 1. Even places
    // go above the aisle and odd ones below it, while each pair shares a column: index 0 gives (0,
    // -10), 1 and 2 give x = -1, 3 and 4 give x = 1, and 5 gives (-2, -8).
    const int place = index + 1;
    const int column = place / 2;
    return {column % 2 == 0 ? column / 2 : -(column + 1) / 2, AISLE_Y + (place % 2 == 0 ? 1 : -1)};
}

// A way leads down from home to y -8, and the aisle crosses its end at y -9 with the colour floors
// on both sides. The first two floors still show the home view; the camera turns to the room from
// y -3 on.
void BuildChangingRoom() {
    const std::vector<PlanetColor> colors = MenuRules::AvailableColors();
    SceneObject& room = SceneObject::Create("Changing room");
    room.Add<scrDisableIfWorldNotComplete>(0);
    LayRoad(room, {0, -1}, {0, -2}, MenuView::Home);
    LayRoad(room, {0, -3}, {0, AISLE_Y + 1}, MenuView::ChangingRoom);
    AddCaption(room, {-1.45f, -3.75f}, JXString::Get("levelSelect.colorScreen") + " ↓", {18, look::TEXT, true}, 1.8f);

    // The furthest column in use, which sets the length of the aisle. Five colours reach x = 1, so
    // the aisle runs from -1 to 1; with no colours it is the single floor at x = 0.
    int reach = 0;
    for (int i = 0; i < std::ssize(colors); ++i) {
        scrFloor& floor = BuildMenuFloor(ColourTile(i), &room);
        // The floor is tinted with the same colour that it gives to a planet, so the two must come
        // from one entry of the list.
        floor.SetTileColor(JXUtils::GetColor(colors[i]));
        floor.object().Add<scrColorPlanet>().planetColor = colors[i];
        reach = std::max(reach, std::abs(ColourTile(i).x));
    }
    LayRoad(room, {-reach, AISLE_Y}, {reach, AISLE_Y}, MenuView::ChangingRoom);
    // The second row's lift is near enough to see the room's edge, but should not show half its texts.
    for (ui::Text* caption :
         {&AddCaption(room, {0, AISLE_Y - 2.3f}, JXString::Get("levelSelect.colors"), look::TITLE, 12),
          &AddCaption(room, {0, AISLE_Y - 3.0f}, JXString::Get("levelSelect.colorFloorsInfo"), NOTE, 12)}) {
        // The canvas that AddCaption made for this text alone. The group and the fade sit there,
        // so each caption fades by itself, outline included.
        SceneObject& canvas = *caption->object().parent();
        canvas.Add<ui::Group>();
        auto& fade = canvas.Add<ShownNearCamera>();
        fade.fullWithin = ROOM_TEXTS_SEEN_WITHIN;
        fade.goneBeyond = ROOM_TEXTS_GONE_BEYOND;
    }
}

// The gem starts at y -3, right below the first row. Its travel is -2 + 6 - 2 = 2 tiles, which
// ends at y -5, right above the second row, so it touches both roads without covering a floor of
// either.
void AddLift(SceneObject& parent, int x) {
    SceneObject& gem = parent.CreateChild("MovingGem_Top");
    gem.SetPosition(Vec2(x, FIRST_ROW_Y - 1));
    MakeMovingGem(gem);
    gem.Add<GemLift>(FIRST_ROW_Y - SECOND_ROW_Y - 2);
}

// Returns the second row.
SceneObject& BuildRoads() {
    SceneObject& first = SceneObject::Create("First row");
    LayRoad(first, {HOME_REACH_X + 1, 0}, {BEND_X, 0}, MenuView::FirstRow);
    LayRoad(first, {BEND_X, -1}, {BEND_X, -1}, MenuView::FirstRow);
    // The first row ends at the bonus world's speed trial, the furthest stop on it. That position
    // must have y = FIRST_ROW_Y, because LayRoad stops only on the exact end tile.
    LayRoad(first, {BEND_X, FIRST_ROW_Y}, GCNS::worldData(GCNS::BONUS_WORLD).trialPortalPosition, MenuView::FirstRow);

    SceneObject& second = SceneObject::Create("Second row");
    // Roads, lifts and the portals that are later hung below this object all share the one
    // condition.
    second.Add<scrDisableIfWorldNotComplete>(scrDisableIfWorldNotComplete::FIRST_FIVE_WORLDS);
    LayRoad(second, {LIFTS_X.front(), SECOND_ROW_Y}, {LIFTS_X.back(), SECOND_ROW_Y}, MenuView::SecondRow);
    for (const int x : LIFTS_X) AddLift(second, x);
    return second;
}

// Puts the entrance to the world's X level in speed trial mode on `tile`, and the best multiplier
// beside it. The whole group depends on the world being complete, separately from the world's own
// entrance.
void AddSpeedTrial(SceneObject& parent, const std::string& world, IVec2 tile) {
    SceneObject& trial = parent.CreateChild("Speed trial");
    trial.Add<scrDisableIfWorldNotComplete>(GCNS::worldIndex(world));
    SceneObject& entrance = AddEntrance(trial, tile, scrController::GoToLevelSpeedTrial, world + "-X").object();
    // Tints all layers that the entrance has so far. The gauge is added afterwards and so keeps
    // its own colours.
    for (SpriteRenderer* layer : entrance.GetAllBelow<SpriteRenderer>()) layer->color = TRIAL_TINT;
    auto& gauge = entrance.CreateChild("Gauge").Add<SpriteRenderer>(Art::Get("portals/trial"));
    gauge.sortingOrder = SortingOrders::PLANETS - 1000;
    // The caption is 4 wide and centred 2.65 to the right, so its left edge lies 0.65 from the
    // middle of the tile. Aligned left, the number starts beside the floor however long it is.
    ui::Text& best = AddCaption(trial, Vec2(tile) + Vec2(2.65f, 0), "", {16, look::TEXT, true}, 4);
    best.alignment = TextAlign::Left;
    best.object().Add<scrBestMultiplierText>().world = world;
}

// Explains a closed portal. An unlocked world gets here only when its X level has no scene, and no
// deed of the player would open it, so it gets the plain "locked" line. Others use their own text,
// such as "world3.requirement", or else the line that asks for world 1.
std::string Requirement(const std::string& world) {
    if (MenuRules::StatusOf(world) == PortalStatus::Unlocked) return JXString::Get("levelSelect.locked");
    bool exists = false;
    const std::string text = JXString::GetWithCheck("world" + world + ".requirement", exists);
    return exists ? text : JXString::Get("levelSelect.needsWorld", {{"[number]", "1"}});
}

// Builds the portal, places it over or under its road, and then either opens it with an entrance
// and a speed trial or closes it with a padlock and a reason.
void AddWorld(SceneObject& parent, const std::string& world) {
    const GCNS::WorldData& data = GCNS::worldData(world);
    // The row follows from the world's data alone: a jump position at FIRST_ROW_Y puts portal and
    // entrances above the road, and any other y puts them below.
    const bool firstRow = data.jumpPortalPosition.y == FIRST_ROW_Y;
    const IVec2 towardsPortal(0, firstRow ? 1 : -1);
    SceneObject& place = parent.CreateChild("World " + world);
    if (world == GCNS::BONUS_WORLD) place.Add<scrDisableIfOverallProgressStage>(BONUS_WORLD_STAGE);

    scrPortal& portal = BuildPortal(world, place);
    if (world == GCNS::BONUS_WORLD) portal.worldName->object().Add<scrTextBonusColor>();
    // Shrinking with the picture, they would slip behind the ribbon.
    LanternsOf(portal).SetParent(&portal.object());
    // A first row portal is centred at -2 + 4.5 = 2.5, one of the second row at -6 - 4.8 = -10.8.
    portal.transform().SetPosition(Vec2(data.jumpPortalPosition) +
                                   Vec2(0, firstRow ? FIRST_ROW_RISE : SECOND_ROW_RISE));
    portal.transform().SetLocalScale(PORTAL_SCALE);
    // In this menu a portal is entered by walking onto its floor, so the button is not offered.
    portal.button->object().SetActive(false);
    ui::Box::Of(portal.stats->object()).SetAnchoredY(2 * GAP).transform().SetLocalScale(STATS_SCALE);
    for (const Handle<ParticleSystem>& sparks : portal.borderParticles) sparks->object().Add<scrPortalParticles>();

    // Both are needed: progress that allows the world, and a scene for its X level. Otherwise the
    // entrance would lead nowhere.
    if (MenuRules::StatusOf(world) == PortalStatus::Unlocked && Stage::Get().HasScene(world + "-X")) {
        AddEntrance(place, data.jumpPortalPosition + towardsPortal, scrController::GoToWorldBossIfReached, world);
        AddSpeedTrial(place, world, data.trialPortalPosition + towardsPortal);
    } else {
        portal.ShowPadlock(true);
        LanternsOf(portal).SetActive(false);
        portal.statsText->object().SetActive(false);
        // Measured from the portal's final place, so this must come after the portal has been
        // positioned.
        AddCaption(place, Vec2(portal.transform().position()) - Vec2(0, REQUIREMENT_DROP), Requirement(world), NOTE);
    }
}

// A strip along the bottom edge with one line of help, whose text depends on how the game is
// played. Bar and text are both listed for the fade, as either one left out would stay behind when
// the phase changes.
void AddHint(ui::Canvas& canvas) {
    auto& bar = canvas.box().CreateChild("Hint").Add<ui::Image>(Sprite(), look::PANEL);
    bar.box().Dock(At::Bottom, 6 * GAP);
    ui::Text& hint = look::Label(bar, "", look::BODY, TextAlign::Centre);
    hint.box().Fill({2 * GAP, 0});
    auto& changer = hint.object().Add<scrTextChanger>();
    changer.desktopText = "levelSelect.hint.walk";
    changer.drumText = "levelSelect.hint.drum";
    changer.keepFont = true;

    auto& fade = bar.object().Add<scrShowOnlyInPhase>();
    fade.activephase = HOME_PHASE;
    fade.imageList = {bar, hint};
}

// Texts fixed to the screen rather than the world, sorted above the HUD: the hint, the flavour
// line, the community button and the hit window. The last is removed by its own condition unless
// it applies.
void BuildOverlay() {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Menu texts", HUD_ORDER + 10);
    AddHint(canvas);

    ui::Text& flavour = look::Label(canvas, "", {18, look::TEXT}, TextAlign::Centre);
    flavour.box().SetSize({0, 8 * GAP});
    flavour.outline = {.color = look::TRACK_EDGE, .width = 2};
    flavour.object().Add<scrFlavourText>();

    ui::Button& community =
        look::TextButton(canvas, JXString::Get("levelSelect.community"), look::ButtonKind::Quiet, "globe");
    community.box().Pin(At::TopRight, Vec2(-GAP));
    community.object().Add<scrButtonURL>().link = KRVBase::gc().addresses.communityPage;

    ui::Text& hitWindow = look::Label(canvas, "", look::HEADING);
    hitWindow.box().Pin(At::TopLeft, {2 * GAP, -6 * GAP});
    hitWindow.object().Add<scrDisableIfNoCheat>();
    hitWindow.object().Add<scrDifficultyText>();
}

}  // namespace

// The rig comes first because it also starts up the game's base, whose data the later steps read.
// The roads must exist before the worlds, since the second row's object becomes the parent of that
// row's portals.
void BuildDesktopMenuScene() {
    BuildMenuWorldRig();
    BuildHome();
    BuildChangingRoom();
    SceneObject& secondRow = BuildRoads();
    SceneObject& portals = SceneObject::Create("Portals");
    for (const std::string_view world : GCNS::allWorlds) {
        // Extra worlds have no portal of their own on these roads; BuildIsland gives them their
        // shared one.
        if (JXUtils::IsXtra(world)) continue;
        AddWorld(GCNS::worldData(world).jumpPortalPosition.y == SECOND_ROW_Y ? secondRow : portals, std::string(world));
    }
    BuildIsland(portals);
    BuildOverlay();
    BuildDebugStatus();
}

}  // namespace twofold
