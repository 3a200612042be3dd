// The bar along the top of the editor, and the file menu.
#include "editor/files/EditorFiles.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/ShortcutText.h"
#include "editor/view/Tooltip.h"
#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "platform/input/Input.h"
#include "scenes/editor/EditorInterface.h"

namespace twofold {
namespace {

using look::ButtonKind;
using look::GAP;
namespace At = ui::At;

constexpr float FILE_BUTTON_WIDTH = 288;
constexpr float FILE_MENU_WIDTH = 400;
constexpr float SELECTION_TEXT_WIDTH = 344;

// The hint shows shift only where it is passed: Save and Save As share the S key, and shift alone
// tells their captions apart.
std::string Caption(std::string_view key, Key shortcut, bool shift = false) {
    return WithShortcutHint(JXString::Get(key), true, shift, shortcut);
}

// Builds the menu closed and hands its panel to editor.panels, which has to exist by now. The
// actions hold editor and panels by reference and run long after this returns, so both must
// outlive the menu.
void BuildFileMenu(scnEditor& editor, ui::Box& screen) {
    ui::ColumnLayout& menu = look::Card(screen, FILE_MENU_WIDTH, "File menu");
    menu.padding = GAP;
    menu.spacing = 2;
    menu.box().Pin(At::TopLeft, {GAP, 0}).object().Require<ui::Panel>().borderColor = look::BORDER_HOVER;
    EditorPanels& panels = *editor.panels;
    panels.fileActionsPanel = menu.box();

    const auto add = [&](std::string caption, std::string_view icon, std::function<void()> action) -> ui::Button& {
        ui::Button& entry = look::TextButton(menu, std::move(caption), ButtonKind::Quiet, icon);
        entry.clicked.Connect(editor, std::move(action));
        return entry;
    };
    add(Caption("editor.newLevel", Key::N), "file-new", [&editor] { editor.files->NewLevel(); });
    add(Caption("editor.open", Key::O), "folder", [&editor] { editor.files->OpenLevel(); });
    // Starts without a caption. It is the one entry whose button is kept in panels, so that code
    // elsewhere can reach it.
    panels.buttonOpenRecent = add("", "clock", [&editor] { editor.files->OpenRecent(); });
    add(Caption("editor.openURL", Key::U), "globe",
        [&editor] { editor.popups->ShowPopup(true, PopupType::OpenURL, false); });
    look::Divider(menu);
    add(Caption("editor.save", Key::S), "save", [&editor] { editor.files->SaveLevel(); });
    add(Caption("editor.saveAs", Key::S, true), "edit", [&editor] { editor.files->SaveLevelAs(); });
    look::Divider(menu);
    add(Caption("editor.help", Key::H), "keyboard", [&panels] { panels.ShowShortcutsPanel(true); });
    // Decided once, while the menu is built: with no address set, the entry is left out rather
    // than shown disabled.
    if (!KRVBase::gc().addresses.communityPage.empty()) {
        add(JXString::Get("editor.shareLevels"), "globe", [&editor] { editor.files->OpenDiscord(); });
    }
    // Hidden until the file button toggles it.
    menu.object().SetActive(false);
}

// Keeps the button and its parts in panels, so that the file name and the arrow can be changed
// without searching the bar for them.
void BuildFileButton(scnEditor& editor, ui::RowLayout& bar) {
    EditorPanels& panels = *editor.panels;
    ui::Button& button = look::TextButton(bar, "", ButtonKind::Normal, "file");
    button.object().name = "File button";
    button.box().SetWidth(FILE_BUTTON_WIDTH);
    button.object().Add<Tooltip>(JXString::Get("editor.tip.file"));
    button.clicked.Connect(editor, [&editor] {
        // Shift is read at the moment of the click, so one button serves both actions.
        Input::ShiftHeld() ? editor.files->RevealInExplorer() : editor.panels->ToggleFileActionsPanel();
    });
    panels.buttonFileActionDropdown = button;
    panels.fileIcon = look::IconOf(button);
    panels.filenameText = look::LabelOf(button);
    // A file name is shown as it is written: with rich text on, a name holding something like <b>
    // would be taken for markup.
    panels.filenameText->richText = false;
    // The button has a fixed width, so a long name shrinks to fit, but not below the size of a
    // caption.
    panels.filenameText->bestFitMinSize = look::CAPTION.size;
    panels.fileArrow = look::Icon(button, "chevron-down", look::TEXT, 20);
}

// The button shows no words, so the tooltip has to say what it does. tip is the key of a text, not
// the text itself, while icon also names the object, as in "settings tool".
ui::Button& AddTool(ui::RowLayout& bar, std::string_view icon, std::string_view tip, std::function<void()> action) {
    ui::Button& button = look::IconButton(bar, icon, ButtonKind::Quiet);
    button.object().name = std::string(icon) + " tool";
    button.object().Add<Tooltip>(JXString::Get(tip));
    button.clicked.Connect(bar, std::move(action));
    return button;
}

}  // namespace

// Puts the file button at the left, the tools after a spacer and the selection text in the middle.
// The menu is made first and is a child of the screen, not of the bar, so the bar's row layout
// does not place it.
void BuildTopBar(scnEditor& editor, ui::Box& screen) {
    BuildFileMenu(editor, screen);

    // Its upper and side edges lie just off the screen.
    ui::Panel& surface = look::Panel(screen, "Top bar");
    surface.cornerRadius = 0;
    // The 2 units added to the height are those pushed above the screen, which leaves exactly
    // TOP_BAR_HEIGHT in view.
    surface.box().Dock(At::Top, EditorPanels::TOP_BAR_HEIGHT + 2, {-2, -2, -2, 0});
    auto& bar = surface.box().Add<ui::RowLayout>();
    // The extra 2 at the left, top and right cancel the margins above, so the contents keep a
    // distance of GAP from the side edges of the screen.
    bar.padding = {GAP + 2, 2, GAP + 2, 0};
    bar.alignment = At::Left;
    bar.spacing = GAP;

    EditorPanels& panels = *editor.panels;
    BuildFileButton(editor, bar);
    look::Spacer(bar);
    panels.buttonShortcuts = AddTool(bar, "keyboard", "editor.tip.help", [&panels] { panels.ToggleShortcutsPanel(); });
    AddTool(bar, "settings", "editor.tip.settings", [] {
        // Looked up on each click, not while the bar is built. Without a pause menu the click does
        // nothing.
        if (Singletons::pauseMenu) Singletons::pauseMenu->ShowPauseMenu(true);
    });
    AddTool(bar, "leave", "editor.tip.exit", scrController::QuitToMainMenu);

    panels.selectionText = look::Label(bar, "", {15, look::TEXT_DIM}, TextAlign::Centre);
    // Left out of the row layout, so the text stays in the middle however wide its neighbours are.
    // The panel reaches 2 units above the screen, which puts its centre 1 unit higher than the
    // centre of the visible part; the offset of -1 makes up for that.
    panels.selectionText->box().IgnoreLayout().Pin(At::Centre, {0, -1}, {SELECTION_TEXT_WIDTH, look::CONTROL_HEIGHT});
}

}  // namespace twofold
