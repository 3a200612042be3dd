/*
 * Opens and closes the editor's menus, pages through the event picker and keeps the top bar up to
 * date. The file menu and the shortcuts panel each have a flag that is switched before anything
 * moves, so asking twice for the same state starts no second slide. Opening the shortcuts also
 * closes the file menu and puts the inspectors away for as long as they show. Play mode and the
 * selection are not pushed here but read in each late update.
 */
#include "editor/view/EditorPanels.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/ShortcutText.h"
#include "editor/view/Tooltip.h"
#include "foundation/JXC.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "platform/input/Input.h"
#include "platform/system/Files.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr float RESTING_ICON_ALPHA = 0.6f;
// The pointer over the closed menu brightens its button from dim, and dims it when it leaves.
constexpr float HOVER_DIM_ALPHA = 0.5f;
constexpr float HOVER_BRIGHT_ALPHA = 1;
constexpr float HOVER_FADE_SECONDS = 0.25f;
// Far enough for the shadow to be off the screen too.
constexpr float OUT_OF_SIGHT_UNITS = 32;

// A panel that has slid away is inactive, so that it is neither drawn nor read.
void Slide(ui::Box& panel, bool show, float shownY, float hiddenY) {
    if (!show && !panel.object().active()) return;
    // A panel that is still sliding goes on from where it is, so a change of mind does not make it
    // jump.
    if (!panel.object().active()) panel.SetAnchoredY(hiddenY);
    panel.object().SetActive(true);
    // Otherwise a hide that is still running could end after a new show and switch the panel off.
    Tweens::KillOwnedBy(panel);
    Tweens::MoveAnchored(panel, Tweens::Axis::Y, show ? shownY : hiddenY, scnEditor::UIPanelEaseDur)
        .Eased(scnEditor::UIPanelEaseMode)
        .Unscaled()
        .WhenComplete([&panel, show] { panel.object().SetActive(show); });
}

// From behind the top bar.
void SlideDown(ui::Box& panel, bool show) {
    if (show && !panel.object().active()) {
        // Only an active panel knows its height.
        panel.object().SetActive(true);
        // Slide will find the panel active and leave its place alone, so it has to be put out of
        // view here.
        panel.SetAnchoredY(panel.size().y);
    }
    Slide(panel, show, -EditorPanels::TOP_BAR_HEIGHT - look::GAP, panel.size().y);
}

// A closed panel still has its rectangle, so without the check for activity the pointer could
// count as inside a menu that is not shown.
bool PointerIsIn(const ui::Box& box) {
    return box.object().activeInHierarchy() && box.ContainsScreenPoint(Input::mousePosition());
}

std::string DescribeSelection(FloorSpan floors) {
    if (floors.empty()) return JXString::Get("editor.selection.none");
    const std::string first = std::to_string(floors.first);
    if (floors.size() == 1) return JXString::Get("editor.selection.one", {{"[tile]", first}});
    return JXString::Get(
        "editor.selection.range",
        {{"[first]", first}, {"[last]", std::to_string(floors.last)}, {"[count]", std::to_string(floors.size())}});
}

}  // namespace

void EditorPanels::OnStart() {
    ShowEventsPage(0);
    // As closing the menu leaves it.
    FadeFileButton(std::nullopt, RESTING_ICON_ALPHA, scnEditor::UIPanelEaseDur);
}

void EditorPanels::OnLateUpdate() {
    const bool editing = scnEditor::paused();
    const FloorSelection& selection = editor().selection;
    playPause->interactable = scnEditor::floorCount() > 1;
    look::IconOf(*playPause).sprite = look::IconSprite(editing ? "play" : "stop");
    playPause->object().Require<Tooltip>().text = JXString::Get(editing ? "editor.tip.play" : "editor.tip.stop");
    if (!editing) return;

    // An empty optional compares as less than any number, so this is off without a single selected
    // floor, and also for floor 0.
    eventButtonGroup->interactable = selection.single() > 0;
    selectionText->text = DescribeSelection(selection.span());
    debugText->text = JXC::debug() ? fmt::format("{}\nChangingState: {}", selection.single() ? "True" : "False",
                                                 editor().history.changingState())
                                   : "";
}

void EditorPanels::FadeFileButton() {
    if (showingFileActions_) return;
    const bool inside = CheckPointerInFilePanel();
    // A fade starts only when the pointer comes or goes; otherwise each call would set the alpha
    // back to its start.
    if (std::exchange(hoveringFileActions_, inside) == inside) return;
    if (inside) {
        FadeFileButton(HOVER_DIM_ALPHA, HOVER_BRIGHT_ALPHA, HOVER_FADE_SECONDS);
    } else {
        FadeFileButton(HOVER_BRIGHT_ALPHA, HOVER_DIM_ALPHA, HOVER_FADE_SECONDS);
    }
}

void EditorPanels::FadeFileButton(std::optional<float> from, float to, float seconds) const {
    for (const Handle<ui::Image>& image : {fileIcon, fileArrow}) {
        Tweens::KillOwnedBy(*image);
        if (from) image->SetAlpha(*from);
        Tweens::Fade(*image, to, seconds).Unscaled();
    }
}

// A file's name is plain text, whatever it holds.
void EditorPanels::ShowFileName(std::string_view name) {
    filenameText->text = name.empty() ? JXString::Get("editor.levelNotSaved") : std::string(name);
    filenameText->fontStyle = name.empty() ? FontStyle::Regular : FontStyle::Bold;
}

void EditorPanels::ShowFileActionsPanel(bool show) {
    // Before the early return, so that even a repeated show looks at the recent file anew.
    if (show) ShowRecentFile();
    if (std::exchange(showingFileActions_, show) == show) return;
    FadeFileButton(std::nullopt, show ? 1 : RESTING_ICON_ALPHA, scnEditor::UIPanelEaseDur);
    fileArrow->sprite = look::IconSprite(show ? "chevron-up" : "chevron-down");
    SlideDown(*fileActionsPanel, show);
}

void EditorPanels::ShowRecentFile() {
    const std::filesystem::path recent = Persistence::GetLastOpenedLevel();
    // The file may be gone since it was last opened; the button then says that there is none and
    // cannot be pressed.
    const bool exists = Files::IsFile(recent);
    const std::string name = fmt::format("<color=#6495ED>{}</color>", recent.stem().string());
    const std::string caption =
        exists ? JXString::Get("editor.openRecent", {{"[file]", name}}) : JXString::Get("editor.noRecentFile");
    look::LabelOf(*buttonOpenRecent).text = WithShortcutHint(caption, true, true, Key::O);
    buttonOpenRecent->interactable = exists;
}

void EditorPanels::ShowShortcutsPanel(bool show) {
    if (std::exchange(showingShortcuts_, show) == show) return;
    SlideDown(*shortcutsPanel, show);

    KORVAN::InspectorPanel& settings = *editor().settingsPanel;
    KORVAN::InspectorPanel& inspector = *editor().inspectorPanel;
    const std::optional<int> selected = editor().selection.single();
    if (show) {
        ShowFileActionsPanel(false);
        // Read before the panels are put away. The early return above keeps a second show from
        // overwriting both with the hidden state.
        settingsWereShown_ = settings.showInspector;
        inspectorWasShown_ = inspector.showInspector;
        settings.ShowInspector(false, false);
        inspector.ShowInspector(false, false);
    } else {
        if (settingsWereShown_) settings.ShowInspector(true, false);
        // The selection may have changed meanwhile, so the inspector returns only if there is a
        // single selected floor now.
        if (inspectorWasShown_ && selected) inspector.ShowInspector(true, false);
    }
    ShowEventPicker(!show && selected > 0);
}

void EditorPanels::CloseMenus() {
    ShowFileActionsPanel(false);
    ShowShortcutsPanel(false);
}

// A press on the button that opens one is left to that button.
void EditorPanels::CloseMenusAwayFromPointer() {
    // If a press on the menu's own button closed it here, a toggle by that button would find it
    // closed and open it again.
    if (!CheckPointerInFilePanel()) ShowFileActionsPanel(false);
    if (!PointerIsIn(*shortcutsPanel) && !PointerIsIn(buttonShortcuts->box())) ShowShortcutsPanel(false);
}

bool EditorPanels::CheckPointerInFilePanel() const {
    return PointerIsIn(*fileActionsPanel) || PointerIsIn(buttonFileActionDropdown->box());
}

// It comes from below: a picker 100 units high waits at -132.
void EditorPanels::ShowEventPicker(bool show) {
    Slide(*levelEventPanel, show, look::GAP, -levelEventPanel->size().y - OUT_OF_SIGHT_UNITS);
}

void EditorPanels::ShowEventsPage(int page) {
    // With 14 buttons the last page is 13 / 7 = 1, with 15 it is 2. With none, -1 / 7 rounds to 0,
    // which keeps the range of the clamp valid.
    const int maxPage = (static_cast<int>(eventButtons.size()) - 1) / EVENTS_PER_PAGE;
    // The previous and next commands may ask for a page beyond either end.
    currentPage_ = std::clamp(page, 0, maxPage);
    for (int index = 0; const LevelEventButton& entry : eventButtons) {
        entry.button->object().SetActive(index++ / EVENTS_PER_PAGE == currentPage_);
    }
    for (int index = 0; const Handle<ui::Box>& mark : pageMarks) {
        mark->object().Require<ui::Panel>().color = index++ == currentPage_ ? look::ACCENT : look::BORDER;
    }
    buttonPrevPage->object().SetActive(currentPage_ > 0);
    buttonNextPage->object().SetActive(currentPage_ < maxPage);
}

std::optional<LevelEventType> EditorPanels::EventOnPage(int place) const {
    // Place 2 of page 1 is entry 9. The last page may be short, and its empty places give none. A
    // place has to be below EVENTS_PER_PAGE, or it would reach into the next page.
    const int index = currentPage_ * EVENTS_PER_PAGE + place;
    return index >= 0 && index < std::ssize(eventButtons) ? std::optional(eventButtons[index].type) : std::nullopt;
}

}  // namespace twofold
