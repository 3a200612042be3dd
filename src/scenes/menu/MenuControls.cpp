/*
 * Builds the controls that lie over the menu on one overlay canvas: the bottom bar with its
 * arrows, the speed trials button, the drawers of the level list, the rating prompt and the debug
 * panel. `BuildMenuControls` makes the canvas and passes it with the menu to one function for each
 * part. Those functions create the widgets and store in the menu, the list or the panels'
 * components whatever has to be moved, filled or shown later. Much of it starts inactive or below
 * the screen, so what is built here is the resting state and not what the player sees in use.
 */
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "menus/main/LevelList.h"
#include "menus/main/MenuDebugPanel.h"
#include "menus/main/RatingPrompt.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/widgets/SmallWidgets.h"
#include "menus/widgets/TextWidgets.h"
#include "platform/render/Art.h"
#include "platform/ui/InterfaceTweens.h"
#include "scenes/menu/MobileMenuScene.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

using look::GAP;
using ui::Box;
namespace At = ui::At;

// Ten steps over the HUD's order, so that the controls are drawn above it and there is room for
// something between.
constexpr int CONTROLS_ORDER = HUD_ORDER + 10;
constexpr float BAR_HEIGHT = 10 * GAP;
constexpr float ARROW_SIZE = 7 * GAP;
constexpr float BAR_TEXT_WIDTH = 760;
constexpr float GLOW_PULSE_SECONDS = 0.6f;

// It shrinks to fit.
ui::Text& AddLine(look::Parent parent, const look::TextRole& role, Vec2 at, Vec2 offset, Vec2 size,
                  TextAlign alignment = TextAlign::Centre) {
    // Starts empty, and whoever keeps the result fills it. The role's size is also the upper limit
    // of the fitting, so a short text does not grow beyond its usual size. `size` has to be real,
    // since the fitting measures against it.
    ui::Text& text = look::Label(parent, "", role, alignment);
    text.box().Pin(at, offset, size);
    text.bestFit = true;
    text.bestFitMaxSize = role.size;
    return text;
}

// It reaches below the screen, for when a drawer overshoots.
void AddTray(Box& parent) {
    // The negative margins push the side and bottom borders out of view, which leaves only the
    // line along the top.
    auto& tray = parent.CreateChild("Tray").Fill({-GAP, 0, -GAP, -8 * GAP}).Add<ui::Panel>(look::WELL.WithAlpha(0.92f));
    tray.borderWidth = look::BORDER_WIDTH;
    tray.borderColor = look::BORDER;
}

// Any side other than `At::Left` is treated as the right.
ui::Button& AddArrow(Box& bar, Vec2 side) {
    const bool left = side == At::Left;
    ui::Button& arrow =
        look::IconButton(bar, left ? "chevron-left" : "chevron-right", look::ButtonKind::Normal, ARROW_SIZE);
    // Offsets run to the right, so the inset changes sign to point inwards from either edge.
    arrow.box().Pin(side, {left ? 2 * GAP : -2 * GAP, 0});
    return arrow;
}

// A part of the button, so that it can be pressed too.
ui::Text& AddArrowLabel(ui::Button& arrow, Vec2 side) {
    const bool left = side == At::Left;
    // Measured from the button's own outer edge: the arrow takes 7 gaps and 2 more stay free, so
    // the text begins 9 gaps in.
    ui::Text& label = AddLine(arrow, look::HEADING, side, {(left ? 1 : -1) * (ARROW_SIZE + 2 * GAP), 0},
                              {20 * GAP, ARROW_SIZE}, left ? TextAlign::Left : TextAlign::Right);
    label.box().takesPointer = true;
    return label;
}

// A hollow frame over the button whose pulse is a fade of its group, which takes border and shadow
// together. The caller gets the object, and not the panel, because showing and hiding is all that
// is left to do with it.
SceneObject& AddGlow(ui::Button& arrow) {
    auto& glow = arrow.box().CreateChild("Glow").Fill().Add<ui::Panel>(look::ACCENT, look::CORNER_RADIUS);
    glow.hollow = true;
    glow.borderWidth = 3;
    glow.shadowColor = look::ACCENT.WithAlpha(0.45f);
    glow.shadowBlur = 3 * GAP;
    // One way takes 0.6 seconds, so a full pulse lasts 1.2.
    Tweens::Fade(glow.box().Add<ui::Group>(), 0.35f, GLOW_PULSE_SECONDS)
        .Eased(Ease::InOutSine)
        .Looping(Tween::FOREVER, LoopMode::BackAndForth);
    glow.object().SetActive(false);
    return glow.object();
}

void AddBottomBar(scnMobileMenu& menu, ui::Canvas& canvas) {
    // Starts lowered by its whole height, just out of sight. An anchored y of 0 is its place on
    // the screen.
    Box& bar = canvas.box().CreateChild("Bottom bar").Dock(At::Bottom, BAR_HEIGHT).SetAnchoredY(-BAR_HEIGHT);
    menu.bottomContainer = bar;
    AddTray(bar);
    // The arrows must be stored before the labels and the glow, which are built on them through
    // the menu's own fields.
    menu.buttonLeft = AddArrow(bar, At::Left);
    menu.buttonRight = AddArrow(bar, At::Right);
    menu.leftArrowButtonText = AddArrowLabel(*menu.buttonLeft, At::Left);
    menu.rightArrowButtonText = AddArrowLabel(*menu.buttonRight, At::Right);
    menu.buttonRightGlow = AddGlow(*menu.buttonRight);

    ui::Text& flavour = AddLine(bar, {21}, At::Top, {0, -GAP}, {BAR_TEXT_WIDTH + 256, 4 * GAP});
    menu.flavourText = flavour.object().Add<scrFlavourText>();
    // The menu tells it which world to describe.
    menu.flavourText->SetEnabled(false);
    menu.hint = AddLine(bar, look::BODY_DIM, At::Bottom, {0, 1.5f * GAP}, {BAR_TEXT_WIDTH, 3 * GAP});
}

void AddSpeedTrialsButton(scnMobileMenu& menu, ui::Canvas& canvas) {
    // The square only marks the corner. Pinned to its left side, the button is centred 5 gaps
    // below the top of the screen.
    Box& corner = canvas.box().CreateChild("Speed trials").Pin(At::TopLeft, Vec2(0), Vec2(10 * GAP));
    menu.speedTrialsButton =
        look::TextButton(corner, JXString::Get("levelSelect.speedTrials"), look::ButtonKind::Normal, "gauge");
    menu.speedTrialsButton->box().SetHeight(6 * GAP).Pin(At::Left, {2 * GAP, 0});
}

// With the pivot on its top edge, a drawer at an anchored y of 0 hangs wholly below the screen,
// and a y equal to its height brings it fully into view. It is inactive until someone opens it.
Box& AddDrawer(Box& parent, std::string name, float height) {
    Box& drawer = parent.CreateChild(std::move(name)).Dock(At::Bottom, height).SetPivot(At::Top);
    drawer.object().SetActive(false);
    return drawer;
}

void AddLevelList(scnMobileMenu& menu, ui::Canvas& canvas) {
    Box& box = canvas.box().CreateChild("Levels").Fill();
    // Covers both drawers, so that they can be faded as one.
    box.Add<ui::Group>();
    auto& list = box.Add<LevelList>();
    menu.levelList = list;

    Box& texts = AddDrawer(box, "Texts", 25 * GAP);
    list.selectLevelTextContainer = texts;
    AddTray(texts);
    list.caption = AddLine(texts, look::HEADING, At::Top, {0, -GAP}, {BAR_TEXT_WIDTH, 4 * GAP});
    // This text stays the same, so it is set at once and no reference to it is kept, unlike the
    // caption above.
    AddLine(texts, look::BODY_DIM, At::Bottom, {0, GAP}, {BAR_TEXT_WIDTH + 256, 3 * GAP}).text =
        JXString::Get("levelSelect.hint.levels");
    list.row = AddDrawer(box, "Row", 24 * GAP);
}

void AddRatingPrompt(scnMobileMenu& menu, ui::Canvas& canvas) {
    // The component sits on the menu's object and not on the card, because the card is inactive
    // while the prompt is closed.
    auto& prompt = menu.object().Add<RatingPrompt>();
    menu.ratingPrompt = prompt;
    ui::ColumnLayout& card = look::Card(canvas, 60 * GAP, "Rating prompt");
    card.spacing = 2 * GAP;
    card.padding = 4 * GAP;
    prompt.ratingPromptCanvas = card.object();

    ui::RowLayout& stars = look::Row(card, At::Centre);
    // Only decoration: the stars take no presses, and the answer is given by the two buttons
    // below.
    for (int i = 0; i < 5; ++i) {
        stars.box().CreateChild("Star").SetSize(Vec2(5 * GAP)).Add<ui::Image>(Art::Get("rating/star-full"));
    }
    look::Label(card, JXString::Get("rating.title"), look::HEADING, TextAlign::Centre);
    look::Label(card, JXString::Get("rating.text"), look::BODY_DIM, TextAlign::Centre);
    ui::RowLayout& answers = look::Row(card, At::Centre, 2 * GAP);
    // The handler holds the prompt by reference, so the prompt has to live for as long as the
    // button can be pressed.
    look::TextButton(answers, JXString::Get("rating.later")).clicked.Connect(prompt, [&prompt] {
        prompt.ShowRatingPrompt(false);
    });
    look::TextButton(answers, JXString::Get("rating.rate"), look::ButtonKind::Primary)
        .clicked.Connect(prompt, [&prompt] { prompt.GoToReviewPage(); });
    card.object().SetActive(false);
}

// For developers, and so not translated.
void AddDebugPanel(scnMobileMenu& menu, ui::Canvas& canvas) {
    // `AddCredits` later asks the menu's object for this component, so it must be added even where
    // the card is never opened.
    auto& debug = menu.object().Add<MenuDebugPanel>();
    ui::ColumnLayout& card = look::Card(canvas, 38 * GAP, "Debug panel");
    card.box().Pin(At::Left, {2 * GAP, 0});
    card.spacing = GAP / 2;
    debug.debugPanel = card.object();

    look::Label(card, "", look::HEADING).object().Add<scrShowIfDebug>();
    // Plain functions without an object. A new pair is enough to get another button, in the order
    // of this list.
    const std::pair<const char*, void (*)()> commands[] = {{"Beat the first world", MenuDebugPanel::BeatFirstWorld},
                                                           {"Beat this world", MenuDebugPanel::BeatSelectedWorld},
                                                           {"Complete the first five", MenuDebugPanel::CompleteFirst5},
                                                           {"Complete the main worlds", MenuDebugPanel::CompleteMain},
                                                           {"Unlock the bonus world", MenuDebugPanel::UnlockBonus},
                                                           {"Complete everything", MenuDebugPanel::Complete100Percent},
                                                           {"Benchmark the next level", MenuDebugPanel::StartBenchmark},
                                                           {"Leave debug mode", MenuDebugPanel::TurnOffDebugMode}};
    for (const auto& [name, command] : commands) look::TextButton(card, name).clicked.Connect(debug, command);

    debug.resolutionLabel = look::Label(card, "Resolution");
    ui::RowLayout& row = look::Row(card);
    debug.resolutionInputField = look::InputField(row);
    debug.resolutionInputField->box().SetGrow();
    // The typed resolution is applied on this press and not while typing.
    look::IconButton(row, "check").clicked.Connect(debug, [&debug] { debug.SetResolution(); });
    card.object().SetActive(false);
}

}  // namespace

// Later children of a canvas are drawn over earlier ones, so the order of these calls also decides
// what covers what: the prompt and the debug panel come last, to lie over the bar and the drawers.
void BuildMenuControls(scnMobileMenu& menu) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Menu controls", CONTROLS_ORDER);
    menu.canvasScaler = canvas.scaler();
    AddBottomBar(menu, canvas);
    AddSpeedTrialsButton(menu, canvas);
    AddLevelList(menu, canvas);
    AddRatingPrompt(menu, canvas);
    AddDebugPanel(menu, canvas);
}

}  // namespace twofold
