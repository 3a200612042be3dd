// The editor's own furniture: the top bar with its file menu, the shortcuts panel, the event picker and the play
// buttons.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/KRVBase.h"
#include "levels/model/LevelEnums.h"

namespace twofold {

namespace ui {
class Box;
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

class EditorPanels final : public KRVBase {
public:
    static constexpr int EVENTS_PER_PAGE = 7;
    static constexpr float TOP_BAR_HEIGHT = 56;

    struct LevelEventButton {
        LevelEventType type = LevelEventType::None;
        Handle<ui::Button> button;
    };

    void ShowFileActionsPanel(bool show);
    void ToggleFileActionsPanel() { ShowFileActionsPanel(!showingFileActions_); }
    // The inspectors and the event picker make room for it.
    void ShowShortcutsPanel(bool show);
    void ToggleShortcutsPanel() { ShowShortcutsPanel(!showingShortcuts_); }
    void CloseMenus();
    // Those that the pointer is not in.
    void CloseMenusAwayFromPointer();
    bool showingFileActions() const { return showingFileActions_; }
    bool showingShortcuts() const { return showingShortcuts_; }

    void ShowEventPicker(bool show);
    void ShowPrevPage() { ShowEventsPage(currentPage_ - 1); }
    void ShowNextPage() { ShowEventsPage(currentPage_ + 1); }
    // What the button at that place of the shown page adds, counted from 0.
    std::optional<LevelEventType> EventOnPage(int place) const;

    // Brightens the file button under the pointer while its menu is closed. Among the plain keys' commands, so not
    // while a modifier is held (with Shift the button shows the level's folder), a popup is open or a field has the
    // keys.
    void FadeFileButton();

    // In bold. Empty for a level that has no file.
    void ShowFileName(std::string_view name);

    // Set by the scene.
    Handle<ui::Button> buttonFileActionDropdown;
    Handle<ui::Image> fileIcon;
    Handle<ui::Image> fileArrow;
    Handle<ui::Text> filenameText;
    Handle<ui::Text> selectionText;
    Handle<ui::Box> fileActionsPanel;
    Handle<ui::Button> buttonOpenRecent;
    Handle<ui::Box> shortcutsPanel;
    Handle<ui::Button> buttonShortcuts;
    Handle<ui::Box> levelEventPanel;
    Handle<ui::Group> eventButtonGroup;
    std::vector<LevelEventButton> eventButtons;
    Handle<ui::Button> buttonPrevPage;
    Handle<ui::Button> buttonNextPage;
    std::vector<Handle<ui::Box>> pageMarks;
    Handle<ui::Button> playPause;
    Handle<ui::Text> debugText;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void ShowEventsPage(int page);
    void ShowRecentFile();
    // From the alpha it has when `from` is none.
    void FadeFileButton(std::optional<float> from, float to, float seconds) const;
    bool CheckPointerInFilePanel() const;

    int currentPage_ = 0;
    bool showingFileActions_ = false;
    bool showingShortcuts_ = false;
    bool hoveringFileActions_ = false;
    // Whether they were in view before the shortcuts took their room.
    bool settingsWereShown_ = false;
    bool inspectorWasShown_ = false;
};

}  // namespace twofold
