/*
 * Builds the editor's interface on two canvases, one for the mascot and the play button and one
 * for the rest, with a third above them for tooltips. BuildEditorInterface creates the panels and
 * canvases first, since the builders it then calls reach them through the editor's fields. The
 * buttons hold no state: their handlers call the editor or the mascot.
 */
#include "scenes/editor/EditorInterface.h"

#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/Mascot.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "platform/ui/Interface.h"
#include "scenes/editor/Inspectors.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

using look::GAP;
namespace At = ui::At;

// All above the HUD: the mascot's canvas, then the editor's, then the tooltips at EDITOR_ORDER +
// 1.
constexpr int MASCOT_ORDER = HUD_ORDER + 90;
constexpr int EDITOR_ORDER = HUD_ORDER + 100;

constexpr float INSPECTOR_WIDTH = 304;
// What the play buttons, the event picker and the mascot take.
constexpr float BOTTOM_ROOM = 14 * GAP;
constexpr float PLAY_BUTTON_SIZE = 8 * GAP;
constexpr float REWIND_BUTTON_SIZE = 6 * GAP;
constexpr float MASCOT_SIZE = 12 * GAP;

void BuildPlayButtons(scnEditor& editor) {
    // Play sits on the mascot's canvas and rewind on the editor's. Play also ends a run, so it
    // must not depend on the editor's canvas being shown.
    ui::Button& play = look::IconButton(*editor.mascotCanvas, "play", look::ButtonKind::Primary, PLAY_BUTTON_SIZE);
    play.object().name = "Play button";
    play.box().Pin(At::BottomLeft, {2 * GAP, 3 * GAP});
    play.object().Add<Tooltip>("");
    play.clicked.Connect(editor, [&editor] { scnEditor::paused() ? editor.Play() : editor.SwitchToEditMode(); });
    editor.panels->playPause = play;

    ui::Button& rewind =
        look::IconButton(*editor.levelEditorCanvas, "previous", look::ButtonKind::Normal, REWIND_BUTTON_SIZE);
    rewind.object().name = "Rewind button";
    // Play ends at 2 + 8 = 10 GAP, so starting at 11 leaves one GAP between them. The heights put
    // both centres on one line: 3 + 8 / 2 = 4 + 6 / 2 = 7 GAP.
    rewind.box().Pin(At::BottomLeft, {3 * GAP + PLAY_BUTTON_SIZE, 4 * GAP});
    rewind.object().Add<Tooltip>(JXString::Get("editor.tip.rewind"));
    rewind.clicked.Connect(editor, [&editor] {
        editor.selection.SelectFirstFloor();
        // Takes the focus off the button just clicked, so that later keys do not go to it.
        ui::ClearFocus();
    });
}

Mascot& BuildMascot(ui::Canvas& canvas) {
    ui::Button& button = look::IconButton(canvas, "play", look::ButtonKind::Normal, MASCOT_SIZE);
    button.object().name = "Mascot";
    button.box().Pin(At::BottomRight, {-2 * GAP, GAP});
    button.contents.clear();
    button.object().Add<Tooltip>(JXString::Get("editor.tip.auto"));

    auto& mascot = button.object().Add<Mascot>();
    mascot.buttonAuto = button;
    mascot.autoImage = look::IconOf(button);
    mascot.autoImage->box().Pin(At::Top, {0, -2}, Vec2(MASCOT_SIZE - 26));
    // Room for two lines, which longer languages take.
    mascot.caption = look::Label(button, "", {12}, TextAlign::Centre);
    mascot.caption->box().Dock(At::Bottom, 24, {3, 0, 3, 2});
    mascot.caption->bestFit = true;
    mascot.caption->bestFitMinSize = 8;
    mascot.caption->bestFitMaxSize = 12;
    button.clicked.Connect(mascot, [&mascot] { mascot.ToggleAuto(); });
    return mascot;
}

// Leaves the top bar and the bottom row free, so that an inspector covers neither at any screen
// height.
ui::Box& InspectorBox(ui::Box& screen, std::string name, Vec2 side) {
    return screen.CreateChild(std::move(name))
        .Dock(side, INSPECTOR_WIDTH, {0, EditorPanels::TOP_BAR_HEIGHT + GAP, 0, BOTTOM_ROOM});
}

void BuildTooltipBubble(SceneObject& root, ui::Canvas& scaledLike) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Tooltips", EDITOR_ORDER + 1, &root);
    // The component sits on the canvas, since the panel is switched off below and could not run
    // anything while hidden.
    auto& bubble = canvas.box().Add<TooltipBubble>();
    bubble.scaledLike = scaledLike;

    ui::Panel& panel = look::Panel(canvas, "Tooltip");
    panel.color = look::WELL;
    panel.borderColor = look::BORDER_HOVER;
    // Otherwise the bubble could come between the pointer and the thing it describes.
    panel.box().takesPointer = false;
    panel.box().SetFit(ui::Fit::Both).Add<ui::RowLayout>().padding = {1.5f * GAP, GAP};
    bubble.group = panel.box().Add<ui::Group>();
    bubble.label = look::Label(panel, "", {15});
    panel.object().SetActive(false);
}

}  // namespace

void BuildEditorInterface(scnEditor& editor) {
    // Has a name so that it lives until the function returns and spans all the wiring below; a
    // temporary would end on this line.
    const WakeLater untilWired;
    SceneObject& root = editor.object();
    editor.panels = root.Add<EditorPanels>();
    editor.mascotCanvas = ui::Canvas::CreateOverlay("Mascot canvas", MASCOT_ORDER, &root);
    editor.levelEditorCanvas = ui::Canvas::CreateOverlay("Editor canvas", EDITOR_ORDER, &root);
    ui::Box& screen = editor.levelEditorCanvas->box();

    BuildPathAids(editor, root);
    editor.mascot = BuildMascot(*editor.mascotCanvas);
    BuildPlayButtons(editor);
    BuildEventPicker(editor, screen);
    ui::Box& settingsBox = InspectorBox(screen, "Settings inspector", At::Left);
    BuildInspectors(editor, settingsBox, InspectorBox(screen, "Event inspector", At::Right));
    BuildShortcutsPanel(*editor.panels, screen);
    BuildTopBar(editor, screen);
    BuildOverlays(editor, screen.CreateChild("Overlays").Fill());
    BuildTooltipBubble(root, *editor.levelEditorCanvas);

    editor.panels->debugText = look::Label(screen, "", look::BODY);
    // One GAP below the top bar.
    editor.panels->debugText->box().Pin(At::Top, {0, -EditorPanels::TOP_BAR_HEIGHT - GAP});
}

}  // namespace twofold
