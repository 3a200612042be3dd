/*
 * Builds the overlays of a scene in code and stores their parts in the components that run them.
 * BuildHud makes the scrUIController first, then its helpers fill in the controller's fields, so
 * `hud.canvas` must exist before AddTexts and AddButtons use it. The pause button and the
 * transition panel get canvases of their own, because their sorting orders differ from that of the
 * texts. The remaining builders each stand alone.
 */
#include "scenes/parts/Hud.h"

#include "effects/screen/scrFlash.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/hud/scrCountdown.h"
#include "gameplay/hud/scrDebugHUDMessage.h"
#include "gameplay/hud/scrHUDText.h"
#include "gameplay/hud/scrHitTextMesh.h"
#include "gameplay/hud/scrPercentageComplete.h"
#include "gameplay/hud/scrPressToStart.h"
#include "gameplay/hud/scrUIController.h"
#include "menus/pause/BarePause.h"
#include "menus/widgets/SmallWidgets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/WorldText.h"

namespace twofold {
namespace {

using look::GAP;
namespace At = ui::At;

// Clear of the pause button on either side.
constexpr float TEXT_WIDTH = 1080;
// Also the height of the level name's box.
constexpr float BUTTON_SIZE = 48;
// The camera keeps the planets in the middle, so the large words stand this far above or below it.
constexpr float HEADLINE_Y = 200;

// It shrinks to fit, and its dark edge keeps it readable where the track passes behind it.
ui::Text& AddText(ui::Canvas& canvas, std::string name, int size, Vec2 at, float y, float height) {
    // For the countdown, size 80 may shrink to 40, and its outline is 1.5 + 80 / 32 = 4 wide. The
    // cast keeps the fraction for small texts: 26 / 32 in whole numbers would be 0, where the
    // level name should get about 0.8 more.
    ui::Text& text = look::Label(canvas, "", {size, look::TEXT, true}, TextAlign::Centre);
    text.object().name = std::move(name);
    text.box().Pin(at, {0, y}, {TEXT_WIDTH, height});
    text.bestFit = true;
    text.bestFitMinSize = size / 2;
    text.bestFitMaxSize = size;
    text.outline = {.color = look::TRACK_EDGE, .width = 1.5f + static_cast<float>(size) / 32};
    text.object().Add<scrHUDText>();
    return text;
}

void AddTexts(scrUIController& hud) {
    ui::Canvas& canvas = *hud.canvas;
    hud.txtLevelName = AddText(canvas, "Level name", 26, At::Top, -2 * GAP, BUTTON_SIZE);
    // Require relies on the scrHUDText that AddText puts on each of its texts.
    hud.txtLevelName->object().Require<scrHUDText>().isTitle = true;

    // The countdown and the congratulations have the same place and height, so they would overlap
    // if both had words at once.
    hud.txtCountdown = AddText(canvas, "Countdown", 80, At::Centre, HEADLINE_Y, 128);
    hud.txtCountdown->object().Add<scrCountdown>();
    hud.txtCongrats = AddText(canvas, "Congratulations", 64, At::Centre, HEADLINE_Y, 128);

    hud.txtPressToStart = AddText(canvas, "Press to start", 34, At::Centre, -HEADLINE_Y, 64);
    hud.txtPressToStart->object().Add<scrPressToStart>();
    // Below the middle, because the overload word may be showing above it.
    hud.txtPercent = AddText(canvas, "Percent", 52, At::Centre, -HEADLINE_Y, 96);
    hud.txtPercent->object().Add<scrPercentageComplete>();
    // The only text that is switched off here by its object; whoever shows it has to activate that
    // object as well as enable the canvas.
    hud.txtPercent->object().SetActive(false);
    hud.txtTryCalibrating = AddText(canvas, "Hint", 22, At::Bottom, 4 * GAP, 64);

    // A plain label and not AddText, so it neither shrinks nor has an outline, and it carries no
    // scrHUDText.
    hud.txtDebug = look::Label(canvas, "", look::BODY);
    hud.txtDebug->box().Pin(At::BottomLeft, {2 * GAP, GAP}, {TEXT_WIDTH, 3 * GAP});
    hud.txtDebug->object().Add<scrDebugHUDMessage>();
}

ui::Button& AddCornerButton(ui::Canvas& canvas, std::string_view icon, Vec2 corner) {
    ui::Button& button = look::IconButton(canvas, icon, look::ButtonKind::Normal, BUTTON_SIZE);
    // The difference points from the corner towards the middle, so the same formula moves the
    // button inwards from whichever corner it is given.
    button.box().Pin(corner, (At::Centre - corner) * (4 * GAP));
    button.colors.normal = look::PANEL.WithAlpha(0.6f);
    return button;
}

void AddButtons(scrUIController& hud) {
    hud.autoplayButton = AddCornerButton(*hud.canvas, "play", At::BottomRight);
    hud.autoplayButton->clicked.Connect(hud, scrUIController::ToggleAutoplay);

    // On a separate canvas, so that it can show while `hud.canvas` is disabled, and so that a
    // scene's own interface, with an order between 0 and 400, stays beneath it.
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Pause button", PAUSE_BUTTON_ORDER, &hud.object());
    hud.pauseButton = AddCornerButton(canvas, "pause", At::TopRight);
    hud.pauseButton->object().SetActive(false);
}

void AddTransitionPanel(scrUIController& hud) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Transition", TRANSITION_ORDER, &hud.object());
    // An image without a sprite, filling the canvas with black. At order 1000 it also covers the
    // pause menu, which is at 500.
    hud.transitionPanel = canvas.box().CreateChild("Panel").Fill().Add<ui::Image>(Sprite(), Colors::Black);
    hud.transitionPanel->object().SetActive(false);
}

}  // namespace

scrUIController& BuildHud() {
    // Declared before the first component is added and alive until the return, so it spans all of
    // the wiring below.
    const WakeLater untilWired;
    auto& hud = SceneObject::Create("HUD").Add<scrUIController>();
    hud.canvas = ui::Canvas::CreateOverlay("Texts", HUD_ORDER, &hud.object());
    // Keeps the texts and the autoplay button hidden until the canvas is enabled.
    hud.canvas->SetEnabled(false);
    AddTexts(hud);
    AddButtons(hud);
    AddTransitionPanel(hud);
    return hud;
}

void BuildDebugStatus() {
    ui::Text& status = look::Label(ui::Canvas::CreateOverlay("Debug status", HUD_ORDER), "", look::BODY);
    status.box().Pin(ui::At::TopLeft, Vec2(2, -2) * look::GAP);
    status.object().Add<scrShowIfDebug>();
}

void BuildBarePause() {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Bare pause", PAUSE_MENU_ORDER);
    ui::ColumnLayout& card = look::Card(canvas, 480);
    look::Label(card, JXString::Get("pauseMenu.title"), look::TITLE, TextAlign::Centre);
    look::Label(card, JXString::Get("pauseMenu.bareKeys"), look::BODY_DIM, TextAlign::Centre);
    card.box().SetAnchoredY(HEADLINE_Y);
    // Only the card is switched off. BarePause goes on the canvas's object, which stays active,
    // and reaches the card through `notice`.
    card.object().SetActive(false);
    canvas.object().Add<BarePause>().notice = card.object();
}

scrFlash& BuildFlash(SceneObject& camera) {
    SceneObject& object = camera.CreateChild("Flash");
    object.SetLocalPosition(Vec3(0, 0, 1));
    auto& quad = object.Add<SpriteRenderer>(Sprite::White());
    quad.sortingLayer = SortingLayer::FgFlash;
    // The quad starts disabled, so nothing covers the view until a flash is wanted.
    quad.SetEnabled(false);
    return object.Add<scrFlash>();
}

Template HitTextTemplate() {
    return {"Hit text", [](SceneObject& object) {
                auto& text = object.Add<WorldText>();
                // Small enough for the words of neighbouring floors to stay apart.
                text.fontSize = 26;
                text.fontStyle = FontStyle::Bold;
                text.outline = {.color = look::TRACK_EDGE, .width = 3.5f};
                object.Add<scrHitTextMesh>();
            }};
}

}  // namespace twofold
