/*
 * Builds the whole mobile menu: first the play rig with its music, then the `scnMobileMenu`
 * component, then the sky, controls, road, colour screen and portals, and last the strip that
 * carries the pages. The menu component is the meeting point, since each builder stores there what
 * the menu will move, show or answer to later. Screens lie side by side in the world, with the
 * colour screen one offset to the left of the middle and the portals starting one offset to the
 * right, while the title and home pages wait above and below. The order of the builders matters,
 * because the credits need the debug panel that the controls add.
 */
#include "scenes/menu/MobileMenuScene.h"

#include "effects/scenery/Painters.h"
#include "effects/scenery/scrParallax.h"
#include "foundation/GCNS.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "menus/main/HiddenPig.h"
#include "menus/main/MenuDebugPanel.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/ShowAndHide.h"
#include "menus/widgets/SmallWidgets.h"
#include "menus/widgets/TextWidgets.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Stage.h"
#include "scenes/parts/Logo.h"
#include "scenes/parts/MenuSky.h"
#include "scenes/parts/PlayRig.h"
#include "scenes/parts/Portal.h"

namespace twofold {
namespace {

using look::GAP;
using ui::Box;
namespace At = ui::At;

// The tempo of the menu's song. It belongs with the file named in `BuildMobileMenuScene`, and the
// two have to change together.
constexpr float MUSIC_BPM = 100;
constexpr float PORTALS_Y = 0.95f;
// Far enough above or below the strip to be out of sight.
constexpr float OFF_SCREEN_Y = 7;
constexpr float CREDITS_SCALE = 0.5f;

void BuildSky(scnMobileMenu& menu) {
    menu.backgroundGradient = BuildMenuSky();
    menu.backgroundNormalColor = Colors::Clear;
    menu.backgroundTrialsColor = SPEED_TRIAL_SKY;

    // They slide a little with the strip, which makes its movement felt.
    SceneObject& near = SceneObject::Create("Near stars");
    near.SetPosition(Vec2(3, 1.5f));
    near.Add<scrParallax>().multiplier_x = 0.92f;
    // Twelve stars a second that live 4.5 seconds on average make about 54 at a time, spread over
    // a box 42 wide.
    near.Add<ParticleSystem>(ParticleSettings{.sprite = Art::Get("planets/spark"),
                                              .prewarm = true,
                                              .ratePerSecond = 12,
                                              .shape = EmitterShape::Box,
                                              .shapeSize = {42, 7},
                                              .lifetimeSeconds = {3, 6},
                                              .startSize = {0.08f, 0.2f},
                                              .startColor = look::TEXT.WithAlpha(0.7f),
                                              .sizeOverLifetime = {{0, 0}, {0.5f, 1}, {1, 0}}})
        .sortingOrder = -20;
    // Particles over the whole width are a luxury.
    near.SetActive(false);
    // Sits on the menu's object, because the stars start inactive and could not switch themselves
    // on.
    menu.object().Add<HifiEnabler>().objectsToActivate = {near};
}

// A screenful of interface units on the strip, whose own units are the world's.
Box& AddPage(ui::Canvas& strip, std::string name, float y = 0) {
    // The page's size and its contents are in interface units, shrunk by MENU_UNIT, but its own y
    // is counted by the strip and so in units of the world.
    Box& page = strip.box().CreateChild(std::move(name)).SetSize({960, 720}).SetAnchoredY(y);
    page.transform().SetLocalScale(MENU_UNIT);
    page.Add<ui::Group>();
    page.Add<ShownNearCamera>();
    return page;
}

void AddLogo(scnMobileMenu& menu, ui::Canvas& strip) {
    // Waits above the view while the home page waits below it, so that the two can come in from
    // opposite sides.
    Box& page = AddPage(strip, "Title", OFF_SCREEN_Y);
    BuildLogo(page.object()).SetAnchoredY(112);
    menu.logo = page;
}

void AddWayOut(scnMobileMenu& menu, ui::RowLayout& row, std::string_view key, std::string_view icon, int destination,
               std::string_view scene) {
    ui::Button& button = look::TextButton(row, JXString::Get(key), look::ButtonKind::Normal, icon);
    button.box().SetHeight(6 * GAP);
    button.colors.normal = look::PANEL;
    button.borderColors = {look::BORDER_HOVER, look::TEXT_DIM, look::ACCENT, look::BORDER};
    // The button stays in its place when the scene is not there, but cannot be pressed.
    button.interactable = Stage::Get().HasScene(scene);
    // The destination is copied because it is a parameter, gone once this function returns. The
    // menu is held by reference and must outlive the button.
    button.clicked.Connect(menu, [&menu, destination] { menu.LeaveFor(destination); });
}

void AddHomeControls(scnMobileMenu& menu, ui::Canvas& strip) {
    Box& page = AddPage(strip, "Home", -OFF_SCREEN_Y);
    menu.homeControls = page;

    ui::Text& subtitle = look::Label(page, "", {22, Color::Rgb(0xC9CFF2)}, TextAlign::Centre);
    subtitle.box().SetAnchoredY(-2 * GAP);
    auto& changer = subtitle.object().Add<scrTextChanger>();
    changer.desktopText = "levelSelect.subtitle";
    changer.keepFont = true;

    ui::Button& play = look::TextButton(page, JXString::Get("levelSelect.play"), look::ButtonKind::Primary);
    // Play reaches from 7 to 15 gaps below the middle and the row of exits from 18 to 24, which
    // leaves 3 between them.
    play.box().SetSize({30 * GAP, 8 * GAP}).SetAnchoredY(-11 * GAP);
    ui::Text& label = look::LabelOf(play);
    // The limit of the fitting has to rise with the size, or the label would be held to its old
    // one.
    label.fontSize = label.bestFitMaxSize = 28;
    label.fontStyle = FontStyle::Bold;
    // The portal is looked up at the press and not now, so it is whichever comes first at that
    // moment. There must be one by then.
    play.clicked.Connect(menu, [&menu] { menu.TapPortal(*menu.visiblePortals.front()); });

    ui::RowLayout& row = look::Row(page, At::Centre, 2 * GAP);
    row.box().SetAnchoredY(-21 * GAP);
    row.object().Add<scrDisableIfNotMessupPossible>();
    AddWayOut(menu, row, "levelSelect.customLevels", "folder", scrController::CustomLevelsScene,
              GCNS::sceneCustomLevelSelect);
    AddWayOut(menu, row, "levelSelect.editor", "edit", scrController::EditorScene, GCNS::sceneEditor);
    AddWayOut(menu, row, "levelSelect.calibration", "calibrate", scrController::CalibrationScene,
              GCNS::sceneCalibration);
}

void AddPig(scnMobileMenu& menu, ui::Canvas& strip) {
    auto& pig = strip.box().CreateChild("Pig").Add<ui::Image>(Art::Get("menu/pig"));
    pig.UseSpriteSize();
    // The pig hangs on the strip itself and not on a page, so these are world units, and its scale
    // has to bring the picture's full size down to them.
    pig.box().SetAnchoredPosition({HiddenPig::originalPosition, 4.2f});
    pig.transform().SetLocalScale(HiddenPig::REST_SCALE);
    pig.object().Add<HiddenPig>();
    menu.xfPig = pig.object();
}

void AddCreditsColumn(Box& page, int column, float x, float width) {
    // The box is enlarged by as much as the scale shrinks it: a width of 384 becomes 768 and shows
    // as 384 again. Text sizes are not made up for, so 42 looks like 21 and the smallest, 28, like
    // 14.
    Box& box = page.CreateChild("Column").SetSize(Vec2(width, 400) / CREDITS_SCALE).SetAnchoredPosition({x, 24});
    box.transform().SetLocalScale(CREDITS_SCALE);
    auto& text = box.Add<ui::Text>();
    text.fontSize = 42;
    // The list of translators grows with the languages.
    text.bestFit = true;
    text.bestFitMinSize = 28;
    text.bestFitMaxSize = text.fontSize;
    text.lineSpacing = 1.15f;
    text.color = look::TEXT;
    text.alignment = TextAlign::Top;
    box.Add<scrCreditsText>(column);
}

void AddCredits(scnMobileMenu& menu, ui::Canvas& strip) {
    Box& page = AddPage(strip, "Credits");
    menu.credits = page;
    // Added before the title and the columns, so that it lies behind them.
    look::Panel(page).box().SetSize({912, 496}).SetAnchoredY(2 * GAP);
    ui::Text& title = look::Label(page, JXString::Get("credits.title"), look::TITLE, TextAlign::Centre);
    title.box().Pin(At::Top, {0, -3 * GAP});
    // `BuildMenuControls` must have run, since that is where the menu's object gets this
    // component.
    auto& debug = menu.object().Require<MenuDebugPanel>();
    // Whatever the handler's name says, what is pressed here is the title of the credits.
    title.object().Add<ui::PointerSignals>().pressed.Connect(debug,
                                                             [&debug](const ui::Pointer&) { debug.TappedOnPig(); });

    // The first column reaches from -440 to -56 and the second from -56 to 440, so they meet
    // without overlapping and leave 16 on either side of the panel, which is 912 wide. Widening
    // one means moving both.
    AddCreditsColumn(page, 1, -248, 384);
    AddCreditsColumn(page, 2, 192, 496);
    ui::Text& version = look::Label(page, "", look::BODY_DIM, TextAlign::Centre);
    version.box().SetSize({320, 4 * GAP}).SetAnchoredY(-25 * GAP);
    version.object().Add<scrVersionText>();
}

void BuildPortals(scnMobileMenu& menu) {
    SceneObject& row = SceneObject::Create("Portals");
    row.SetPosition(Vec2(scnMobileMenu::ScreenOffsetX, PORTALS_Y));
    // The portals are stored in the order of `allWorlds`, so an index means the same world in both
    // lists.
    for (const std::string_view world : GCNS::allWorlds) menu.portals.emplace_back(BuildPortal(world, row));
}

}  // namespace

// Startup comes first, then the rig, whose planets the road takes over. The menu component has to
// exist before the builders that fill it.
void BuildMobileMenuScene() {
    KRVBase::Startup();
    const PlayRig rig = BuildPlayRig(
        {.kind = PlayRigKind::Menu, .song = "Music/menu.ogg", .secondLayer = "Music/menu-layer.ogg", .bpm = MUSIC_BPM});
    // The menu moves the camera itself.
    rig.camera.isMoveTweening = false;

    auto& menu = SceneObject::Create("Menu").Add<scnMobileMenu>();
    BuildSky(menu);
    BuildMenuControls(menu);
    BuildIntroRoad(menu, rig);
    BuildColorScreen(menu);
    BuildPortals(menu);

    // One unit of this canvas is one unit of the world, which lets pages and pig be placed by the
    // same numbers as the scene around them.
    ui::Canvas& strip = ui::Canvas::CreateInWorld("Strip", Vec2(1), 1);
    AddLogo(menu, strip);
    AddHomeControls(menu, strip);
    AddPig(menu, strip);
    AddCredits(menu, strip);
}

}  // namespace twofold
