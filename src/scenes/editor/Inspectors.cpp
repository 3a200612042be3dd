/*
 * Builds two mirrored inspectors, one for the settings and one for events, and then the layers
 * that cover them. Both inspectors come from the same function, and the event inspector alone
 * gains a delete button in its title row. The widgets are handed over through handles on the
 * inspector and the editor, which later code fills with content. For the overlays, the popup
 * component is created first, because the popup contents register with it.
 */
#include "scenes/editor/Inspectors.h"

#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/overlays/PropertyHelp.h"
#include "editor/scnEditor.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "scenes/editor/Popups.h"

namespace twofold {
namespace {

namespace At = ui::At;
using KORVAN::InspectorPanel;
using look::GAP;

constexpr float TITLE_HEIGHT = 56;
constexpr look::TextRole TITLE{20, look::TEXT, true};
constexpr float HELP_WIDTH = 300;

// Lays out icon and title in a row docked to the top of the body. The fit is switched off so that
// the row keeps its docked size instead of shrinking to its contents.
void BuildTitle(InspectorPanel& inspector, ui::Box& body) {
    ui::RowLayout& row = look::Row(body, At::Left, 1.5f * GAP);
    row.box().SetFit(ui::Fit::None).Dock(At::Top, TITLE_HEIGHT);
    row.padding = {2 * GAP, 0, GAP, 0};
    // Left out of the layout, so the line spans the bottom of the row and takes no place beside
    // icon and title.
    look::Divider(row).box().IgnoreLayout().Dock(At::Bottom, look::BORDER_WIDTH);
    inspector.titleCanvas = row.object();
    inspector.titleIcon = look::Icon(row, "settings", look::ACCENT);
    inspector.title = look::Label(row, "", TITLE);
    inspector.title->bestFit = true;
    inspector.title->bestFitMaxSize = TITLE.size;
    // The title takes the spare width, which pushes whatever is added after it to the right end.
    inspector.title->box().SetHeight(look::CONTROL_HEIGHT).SetGrow();
}

void BuildMessage(InspectorPanel& inspector, ui::Box& body) {
    ui::ColumnLayout& column = look::Column(body, 2 * GAP);
    column.box().SetFit(ui::Fit::None).Fill(3 * GAP);
    column.alignment = At::Centre;
    look::Icon(column, "sparkle", look::BORDER_HOVER, 6 * GAP);
    look::Label(column, JXString::Get("editor.dialog.noEventsOnTile"), look::BODY_DIM, TextAlign::Centre);
    inspector.messageCanvas = column.object();
}

// `screenSide` decides the mirroring: the body keeps a GAP to its own edge of the screen, and the
// tabs hang from the opposite side.
InspectorPanel& BuildInspector(ui::Box& box, Vec2 screenSide) {
    const bool onLeft = screenSide == At::Left;
    auto& inspector = box.Add<InspectorPanel>();
    ui::Box& body = look::Panel(box, "Body").box().Fill({onLeft ? GAP : 0, 0, onLeft ? 0 : GAP, 0});
    inspector.body = body.object();
    BuildTitle(inspector, body);
    BuildMessage(inspector, body);
    // Starts below the title, and stops short of the body's border at the bottom.
    inspector.panels = body.CreateChild("Panels").Fill({0, TITLE_HEIGHT, 0, look::BORDER_WIDTH});
    // A point beside the top corner, from which the tabs hang.
    inspector.tabs =
        box.CreateChild("Tabs").Pin(onLeft ? At::TopRight : At::TopLeft, {onLeft ? GAP / 2 : -GAP / 2, -GAP}, Vec2(0));
    return inspector;
}

// Needs the title row to be complete, since the button is appended behind the title. The event
// type is read from the inspector at the click, so the button removes whatever type is selected by
// then.
void AddDeleteButton(scnEditor& editor, InspectorPanel& inspector) {
    ui::Button& button = look::IconButton(*inspector.titleCanvas, "trash", look::ButtonKind::Quiet);
    button.contentColors = {look::TEXT_DIM, look::BAD, look::BAD};
    button.object().Add<Tooltip>(JXString::Get("editor.tip.deleteEvent"));
    button.clicked.Connect(
        inspector, [&editor, &inspector] { editor.eventEditing.RemoveEventAtSelected(inspector.selectedEventType); });
}

// The help component fills the layer and stays active; just its bubble is switched off until there
// is something to show.
PropertyHelp& BuildPropertyHelp(ui::Box& layer) {
    auto& help = layer.CreateChild("PropertyHelp").Fill().Add<PropertyHelp>();
    ui::ColumnLayout& card = look::Card(help, HELP_WIDTH, "Bubble");
    card.padding = 2 * GAP;
    auto& surface = card.object().Require<ui::Panel>();
    surface.color = look::RAISED;
    surface.borderColor = look::ACCENT;
    help.bubble = card.box();
    help.text = look::Label(card, "", {16});
    help.linkButton = look::TextButton(card, "", look::ButtonKind::Primary);
    card.object().SetActive(false);
    return help;
}

}  // namespace

void BuildInspectors(scnEditor& editor, ui::Box& settingsBox, ui::Box& inspectorBox) {
    editor.settingsPanel = BuildInspector(settingsBox, At::Left);
    editor.inspectorPanel = BuildInspector(inspectorBox, At::Right);
    AddDeleteButton(editor, *editor.inspectorPanel);
}

// `files` and `popups` are set before BuildPopups, which uses the popups at once. The help is
// added to the layer ahead of the popups' backdrop.
void BuildOverlays(scnEditor& editor, ui::Box& layer) {
    editor.files = editor.object().Add<EditorFiles>();
    editor.popups = layer.Add<EditorPopups>();
    editor.popups->propertyHelp = BuildPropertyHelp(layer);
    BuildPopups(editor, layer);
}

}  // namespace twofold
