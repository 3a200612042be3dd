/*
 * Builds the scene in which custom levels are browsed and wires it to scnCLS, whose methods the
 * buttons call. BuildBrowserScene makes the camera rig, the browser and its LevelDisplay first,
 * because the builders write what they create into the fields of those two. The portal, the card
 * and the shade hang from the camera, while the column stands in the world and the command bar
 * lies on an overlay. Tiles, labels, chains and gems are merely described here, as templates that
 * carry the function to build them.
 */
#include "scenes/BrowserScene.h"

#include "audio/PreviewSongPlayer.h"
#include "effects/landing/SwitchEffects.h"
#include "effects/scenery/scrBlur.h"
#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/media/scrExtImgHolder.h"
#include "menus/browser/BrowserTiles.h"
#include "menus/browser/LevelDisplay.h"
#include "menus/browser/scnCLS.h"
#include "menus/portals/PortalCompanions.h"
#include "menus/portals/scrPortal.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Hud.h"
#include "scenes/parts/MenuSky.h"
#include "scenes/parts/PlayRig.h"
#include "scenes/parts/Portal.h"

namespace twofold {
namespace {

using look::GAP;
using ui::Box;
namespace At = ui::At;

// World units; the column stands at x = 0.
constexpr float CAMERA_X = -2.7f;
constexpr float PORTAL_X = -3.85f;
constexpr float PORTAL_DIAMETER = 4.2f;
constexpr float CARD_X = -8.8f;
constexpr float SIGN_Y = 3;

// The number of star images each indicator gets, whatever the level's difficulty.
constexpr int MOST_STARS = 10;
constexpr int LABEL_ORDER = SortingOrders::PLANETS - 1000;
// Between the HUD and the pause button.
constexpr int PANELS_ORDER = HUD_ORDER + 10;

// A line from a stranger's level: taken as it stands, shrunk to fit, and cut off at the end of its box.
ui::Text& LevelText(look::Parent parent, const look::TextRole& role, Vec2 size) {
    ui::Text& text = look::Label(parent, "", role);
    // Markup characters in a level's title or artist show as they are and can't restyle the label.
    text.richText = false;
    text.box().SetSize(size).clipsChildren = true;
    // The lower limit must not exceed the upper one: a role of size 10 is fitted between 10 and
    // 10, not between 12 and 10.
    text.bestFitMinSize = std::min(role.size, 12);
    text.bestFitMaxSize = role.size;
    text.bestFit = true;
    text.overflow = TextOverflow::Ellipsis;
    return text;
}

DifficultyIndicator& AddStars(look::Parent parent, float size) {
    ui::RowLayout& row = look::Row(parent, At::Left, 2);
    // The indicator sits on the row's own object, so a caller can place the whole row through the
    // indicator, as BuildLabel does. The images are stored from first to last, the order in which
    // the row lays them out.
    auto& indicator = row.object().Add<DifficultyIndicator>();
    for (int star = 0; star < MOST_STARS; ++star) {
        ui::Image& image = look::Icon(row, "star", Colors::White, size);
        image.sprite = Art::Get("browser/star");
        indicator.stars.emplace_back(image);
    }
    return indicator;
}

// Runs when the label template is instantiated, not while the scene is being built. The object
// must already hang under a tile by then, because the end of the function requires a
// CustomLevelTile on the parent.
void BuildLabel(SceneObject& object) {
    auto& label = object.Add<TileLabel>();
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Canvas", Vec2(72), MENU_UNIT, &object);
    canvas.sortingOrder = LABEL_ORDER;
    label.image = canvas.box().CreateChild("Icon").SetSize(Vec2(48)).Add<ui::RawImage>();
    auto& blur = label.image->object().Add<scrBlur>();
    blur.passes = 1;
    blur.blurSize = 1;

    Box& info = canvas.box().CreateChild("Info").SetSize({352, 72}).SetPivot(At::Left).SetAnchoredX(64);
    label.InfoContainer = info.Add<ui::Group>();
    label.title = LevelText(info, look::HEADING, {352, 32});
    label.title->box().Pin(At::TopLeft, {0, -4});
    // The artist's box ends at 184, 8 units before the stars begin at 192, so a long name is
    // shrunk or cut before it reaches them.
    label.artist = LevelText(info, look::BODY, {184, 24});
    label.artist->box().Pin(At::BottomLeft, {0, 10});
    label.difficulty = AddStars(info, 14);
    // Ten stars of 14 take 140 of the 160 units between here and the end of the info box, which
    // leaves 20 for the gaps. A larger star or a higher MOST_STARS would run out of the box.
    Box::Of(label.difficulty->object()).Pin(At::BottomLeft, {192, 14});
    label.removedText = look::Label(info, JXString::Get("cls.removed"), look::HEADING);
    label.removedText->box().Pin(At::Left);
    // Built in advance but inactive, so that marking a level as removed takes no more than
    // switching objects.
    label.removedText->object().SetActive(false);

    auto& tile = object.parent()->Require<CustomLevelTile>();
    // The whole info box takes the click, not just the letters. The browser is looked up at the
    // time of the click, and the tile is held by reference, which works because the label is the
    // tile's child.
    info.Add<ui::PointerSignals>().clicked.Connect(
        tile, [&tile](const ui::Pointer&) { KRVBase::cls().SelectLevel(tile, true); });
}

Template ChainTemplate(float direction) {
    // The direction is captured by value, because the function runs long after ChainTemplate has
    // returned. With 1 the chain hangs 3.5 units above its parent, and with -1 it is 3.5 below and
    // mirrored by the negative scale.
    return {"Chain", [direction](SceneObject& object) {
                object.SetLocalPosition(Vec2(0, 3.5f * direction));
                object.SetLocalScale(Vec2(1, direction));
                object.Add<SpriteRenderer>(Art::Get("browser/chain"));
            }};
}

// Needs browser.display to be set, since the entrance tile and its arrow are stored there as well.
// The templates are just assigned here, and no tile exists until the browser makes one.
void BuildColumn(scnCLS& browser) {
    browser.floorContainer = SceneObject::Create("Floors");
    browser.labelTemplate = {"Label", BuildLabel};
    browser.chainTopTemplate = ChainTemplate(1);
    browser.chainBottomTemplate = ChainTemplate(-1);
    browser.tileTemplate = {"Tile", [](SceneObject& object) {
                                MakeMenuFloor(object);
                                object.Add<CustomLevelTile>();
                            }};
    browser.gemTemplate = {"Gem", [](SceneObject& object) {
                               MakeMovingGem(object);
                               object.Add<clsGem>();
                           }};

    // One unit to the left of the column, which stands at x = 0.
    scrFloor& entrance = BuildMenuFloor({-1, 0});
    entrance.SetTileColor(look::ACCENT);
    entrance.dontChangeMySprite = true;
    // The same call as the card's play button makes, so both ways into a level go through
    // EnterLevel.
    entrance.object().Add<ffxCallFunction>().ue = {[&browser] { browser.EnterLevel(); }};
    browser.entranceTile = entrance.object().Add<EntranceTile>();
    browser.display->entranceTile = entrance;

    auto& arrow = entrance.object().CreateChild("Arrow").Add<SpriteRenderer>(Art::Get("browser/entrance"));
    arrow.sortingOrder = LABEL_ORDER;
    browser.display->entranceIcon = arrow;
}

// Needs display.portalScript, as the text on the board becomes that script's world name.
// BuildLevelPortal therefore adds the script before it calls this.
void BuildSign(LevelDisplay& display, SceneObject& portal) {
    display.portalSign = portal.CreateChild("Sign");
    SceneObject& board = display.portalSign->CreateChild("Board");
    board.SetLocalPosition(Vec2(0, SIGN_Y));
    board.Add<SpriteRenderer>(Art::Get("portals/sign"));
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Text", {240, 72}, MENU_UNIT, &board);
    canvas.sortingOrder = LABEL_ORDER;
    display.portalScript->worldName = look::Label(canvas, "", {28, look::TEXT, true}, TextAlign::Centre);
    display.portalScript->worldName->box().SetSize({240, 72});
}

void BuildWarning(LevelDisplay& display, SceneObject& portal) {
    display.seizureWarning = portal.CreateChild("Warning");
    display.seizureWarning->SetLocalPosition(Vec2(1.3f, 1.5f));
    // At scale 0 the badge can't be seen, though its object is active. It appears when the scale
    // is raised.
    display.seizureWarning->SetLocalScale(0);
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Badge", {152, 40}, MENU_UNIT, display.seizureWarning.get());
    canvas.sortingOrder = LABEL_ORDER;
    canvas.box().CreateChild("Pill").Fill().Add<ui::Panel>(look::NEAR, ui::Panel::PILL);
    // The text box is 16 units narrower and 4 lower than the badge. LevelText shrinks the wording
    // to fit, so a long translation stays inside the pill.
    ui::Text& text = LevelText(canvas, {17, look::TEXT_ON_ACCENT, true}, {136, 36});
    text.text = JXString::Get("cls.seizureWarning");
    text.alignment = TextAlign::Centre;
}

// The order of steps counts: the script comes before the lanterns, which are stored in it, and
// before the sign, which writes to it. The holder comes before the picture and the lanterns, which
// are both built into it.
void BuildLevelPortal(LevelDisplay& display, SceneObject& parent) {
    SceneObject& portal = parent.CreateChild("Portal");
    portal.SetLocalPosition(Vec2(PORTAL_X, 0));
    display.portalContainer = portal.CreateChild("Holder");
    display.portalQuad = BuildPortalQuad(*display.portalContainer, PORTAL_DIAMETER);
    display.emptyTexture = PortalQuad::DefaultPicture();
    // The picture starts fully transparent, so an empty portal doesn't flash up before a level is
    // chosen.
    display.portalQuad->material().color.a = 0;

    // It lends its lanterns and its name alone; it stands for no world, and so never starts.
    display.portalScript = portal.Add<scrPortal>();
    display.portalScript->SetEnabled(false);
    AddLanterns(*display.portalScript, *display.portalContainer);
    // Has to follow AddLanterns, which fills the list. The lanterns stay dark until their bodies
    // are made active.
    for (const scrPortal::Lantern& lantern : display.portalScript->lanterns) lantern.body->object().SetActive(false);

    // The ring's size follows the portal's: 4.2 * 0.85 = 3.57. Each spark grows to full size in
    // the first 30 percent of its life and then shrinks to nothing, so none pops in or out. At 60
    // a second and about 0.6 seconds each, some 36 are alive at a time.
    display.portalTransitionParticle =
        portal.Add<ParticleSystem>(ParticleSettings{.sprite = Art::Get("planets/spark"),
                                                    .ratePerSecond = 60,
                                                    .shape = EmitterShape::Ring,
                                                    .shapeSize = Vec2(PORTAL_DIAMETER * 0.85f),
                                                    .lifetimeSeconds = {0.4f, 0.8f},
                                                    .startSize = {0.12f, 0.3f},
                                                    .startColor = look::ACCENT,
                                                    .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}}});
    BuildSign(display, portal);
    BuildWarning(display, portal);
}

// A stranger's words on the card: wrapped, however long, and read by scrolling the details.
ui::Text& CardText(look::Parent parent, const look::TextRole& role) {
    ui::Text& text = look::Label(parent, "", role);
    text.richText = false;
    return text;
}

// The artist's link buttons, in as many rows as they need.
SceneObject& LinkGrid(look::Parent parent) {
    // The number of columns stays at 0, so it follows from the width, and the box fits its height
    // to the rows that result.
    auto& grid = parent.NewBox("Links").SetFit(ui::Fit::Height).Add<ui::GridLayout>();
    grid.cellSize = Vec2(look::CONTROL_HEIGHT);
    grid.spacing = Vec2(GAP);
    return grid.object();
}

// The card is a column, so its parts appear in the order in which they are added here: details,
// divider, statistics, play button. Reordering the lines reorders the card.
void BuildCard(scnCLS& browser, SceneObject& parent) {
    constexpr float WIDTH = 344;
    constexpr float DETAILS_HEIGHT = 300;
    LevelDisplay& display = *browser.display;
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("LevelInfo", {WIDTH, 560}, MENU_UNIT, &parent);
    canvas.transform().SetLocalPosition(Vec2(CARD_X, 0.2f));
    ui::ColumnLayout& card = look::Card(canvas, WIDTH);
    card.spacing = GAP;
    display.levelInfoCanvasGroup = card.box().Add<ui::Group>();
    // Hidden until the group is faded in, so the card doesn't show its empty texts at the start.
    display.levelInfoCanvasGroup->alpha = 0;

    ui::ScrollArea& details = look::ScrollArea(card, GAP);
    // A fixed height keeps long descriptions from pushing the statistics and the play button off
    // the card. Whatever is longer scrolls inside.
    details.box().SetHeight(DETAILS_HEIGHT);
    display.details = details;
    display.portalName = CardText(details, {30, look::TEXT, true});
    display.portalArtist = CardText(details, {20, look::ACCENT});
    display.artistMediaContainer = LinkGrid(details);
    display.portalAuthor = CardText(details, look::BODY_DIM);
    // CardText has turned markup off, and this line turns it on again for the author, so tags in
    // that text take effect.
    display.portalAuthor->richText = true;
    ui::RowLayout& difficulty = look::Row(details);
    look::Label(difficulty, JXString::Get("cls.difficulty"), look::BODY_DIM);
    display.portalDifficulty = AddStars(difficulty, 18);
    display.portalDescription = CardText(details, look::BODY);
    look::Divider(card);
    display.portalStats = look::Label(card, "", look::BODY_DIM);
    look::TextButton(card, JXString::Get("levelSelect.play"), look::ButtonKind::Primary)
        .clicked.Connect(browser, [&browser] { browser.EnterLevel(); });
}

// Quiets the sky behind the tiles' labels.
void BuildListShade(SceneObject& parent) {
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("ListShade", {800, 1600}, MENU_UNIT, &parent);
    // 400 is half the canvas's width, so the shade's left edge falls on x = 0, where the column
    // stands, and the rest reaches to the right over the labels' area.
    canvas.transform().SetLocalPosition(Vec2(400 * MENU_UNIT, 0));
    // Below 0, so that it stays beneath the labels, which have an order of their own.
    canvas.sortingOrder = -1;
    canvas.box().CreateChild("Shade").Fill().Add<ui::Image>().color = look::SKY_TOP.WithAlpha(0.8f);
}

// Makes the card that the notice for an empty library and the introduction have in common. It
// returns the layout, so that the caller can add more below the texts, as BuildPanels does with a
// button.
ui::ColumnLayout& LibraryNotice(ui::Canvas& canvas, std::string_view headingKey, std::string_view textKey) {
    ui::ColumnLayout& card = look::Card(canvas, 640);
    look::Label(card, JXString::Get(headingKey), look::HEADING);
    look::Label(card, JXString::Get(textKey));
    // The levels folder is a path from the user's system, so its characters are shown as they are
    // and not read as markup.
    look::Label(card, LevelLibrary::levelsDir().string(), {17, look::ACCENT}).richText = false;
    look::Label(card, JXString::Get("cls.keys"), look::BODY_DIM).lineSpacing = 1.2f;
    // Both notices start hidden, and it is up to the browser to activate the one it needs.
    card.object().SetActive(false);
    return card;
}

void BuildPanels(scnCLS& browser) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Browser", PANELS_ORDER);
    ui::Panel& bar = look::Panel(canvas, "Commands");
    // Negative insets push the bar past the screen's edge on three sides, so just its inner edge
    // is seen.
    bar.box().Dock(At::Bottom, 7 * GAP, {-GAP, 0, -GAP, -GAP / 4});
    ui::RowLayout& row = look::Row(bar);
    // The row spans the bar and doesn't wrap its buttons, or the spacer below would have no room
    // to fill.
    row.box().Fill({3 * GAP, 0}).SetFit(ui::Fit::None);
    // The helper borrows row and browser by reference, but it is used only within this function.
    // The commands passed to it live on in the buttons, and they capture the browser alone, no
    // local variable.
    const auto addCommand = [&](std::string_view key, std::string_view icon, std::function<void()> command) {
        look::TextButton(row, JXString::Get(key), look::ButtonKind::Quiet, icon)
            .clicked.Connect(browser, std::move(command));
    };
    addCommand("levelSelect.back", "back", [&browser] { browser.Leave(); });
    // Takes up the free width, which leaves the back button at the left end and moves the other
    // commands to the right.
    look::Spacer(row);
    addCommand("cls.import", "folder", [&browser] { browser.BrowseZip(); });
    addCommand("cls.rescan", "sync", [&browser] { browser.Refresh(); });
    addCommand("cls.speedTrial", "gauge", [&browser] { browser.ToggleSpeedTrial(); });
    addCommand("cls.hide", "eye", [&browser] { browser.DeleteLevel(); });

    browser.statusText = look::Label(canvas, "", {20, look::ACCENT, true});
    // Status messages may contain names of levels or files, so markup is off here too.
    browser.statusText->richText = false;
    browser.statusText->box().Pin(At::TopLeft, {3 * GAP, -2 * GAP});

    browser.errorCanvas = LibraryNotice(canvas, "cls.noLevels", "cls.noLevels.text").object();
    ui::ColumnLayout& intro = LibraryNotice(canvas, "levelSelect.customLevels", "cls.intro");
    // Added after LibraryNotice has returned, so the button comes last in the column. The other
    // notice gets none.
    look::TextButton(look::Row(intro, At::Right), JXString::Get("editor.dialog.ok"), look::ButtonKind::Primary)
        .clicked.Connect(browser, [&browser] { browser.ConfirmIntro(); });
    browser.introContainer = intro.object();
}

}  // namespace

// The rig comes first, as the portal's parent is a child of its camera. The display has to be set
// before the Build calls at the end, which dereference it.
void BuildBrowserScene() {
    KRVBase::Startup();
    const PlayRig rig = BuildPlayRig({.kind = PlayRigKind::Menu, .song = "Music/menu.ogg"});
    rig.camera.SetXOffset(CAMERA_X);
    rig.camera.isPulsingOnHit = false;
    rig.camera.lockedSpeed = true;
    rig.camera.camspeed = 0.15f;

    SceneObject& object = SceneObject::Create("Browser");
    object.Add<scrExtImgHolder>();
    auto& browser = object.Add<scnCLS>();
    browser.display = object.Add<LevelDisplay>();
    browser.display->previewSongPlayer = object.Add<PreviewSongPlayer>();
    browser.display->previewSongPlayer->audioSource = object.Add<AudioSource>();

    browser.bgSprite = BuildMenuSky();
    browser.bgColor = Colors::Clear;
    browser.bgColorSpeedTrial = SPEED_TRIAL_SKY;

    // A child of the camera, so that it keeps still while the column moves.
    browser.portalAndSign = rig.camera.object().CreateChild("PortalAndSign");
    // Cancels the camera's own offset: -2.7 + 2.7 = 0 in x, and likewise in depth. Positions below
    // this object therefore read as world units while the camera rests, and PORTAL_X puts the
    // portal 3.85 to the left of the column.
    browser.portalAndSign->SetLocalPosition(Vec3(-CAMERA_X, 0, -scrCamera::CameraZ));
    BuildLevelPortal(*browser.display, *browser.portalAndSign);
    BuildCard(browser, *browser.portalAndSign);
    BuildListShade(*browser.portalAndSign);
    BuildColumn(browser);
    BuildPanels(browser);
}

}  // namespace twofold
