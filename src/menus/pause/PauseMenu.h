// The pause menu: a row of entries on its main page (PauseMenu.cpp) and a list of settings on a second one
// (PauseMenuSettings.cpp). Its object is active while it shows; it is disabled while a choice waits to be carried out.
#pragma once

#include <map>
#include <vector>

#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"
#include "menus/pause/LevelChoice.h"
#include "menus/pause/PauseButtons.h"

namespace twofold {

class TakeScreenshot;

namespace ui {
class RawImage;
class ScrollArea;
}  // namespace ui

class PauseMenu final : public KRVBase, public PauseMenuRole {
public:
    using Action = PauseButton::Action;

    // Of an entry of the main page, and from one to the next.
    static constexpr float ENTRY_SIZE = 143;
    static constexpr float ENTRY_PITCH = 159.5f;

    PauseMenu() { Singletons::pauseMenu.Fill(*this); }

    bool IsShown() const override { return object().active(); }
    void ShowPauseMenu(bool goToSettings) override;
    // The main page, with that entry in focus.
    void Show(int selectedItem);
    void Hide() override;

    // Moves the focus on the page being shown.
    void Select(int index);
    // Carries out the main page's entry in focus.
    void Choose();
    // Starts the level over instead when the quality settings were changed.
    void Unpause();
    void RemoveRestartAndQuitButton();
    static bool AllowsCalibration();

    void ShowSettingsMenu();
    void SettingsMenu_BackButton();
    // Changes the row in focus; `direction` is -1 or 1.
    void SelectSettingsMenu(int direction);
    // Applies the language or the resolution, or takes a step towards clearing the data.
    void PressSelectedRow();

    Handle<ui::Group> group;
    Handle<ui::RawImage> background;
    Handle<ui::Text> debugText;

    Handle<SceneObject> pauseMenuContainer;
    Handle<ui::Box> buttonsContainer;
    std::map<Action, Handle<PauseButton>> buttons;
    Handle<ui::Text> subtitle;
    Handle<ui::Button> calibrationHint;
    Handle<ui::Button> communityButton;
    Handle<SceneObject> XHContainer;
    Handle<ui::Button> XHButton;
    Handle<SceneObject> XHTree;

    Handle<ui::Box> settingsMenu;
    Handle<ui::ScrollArea> settingsScrollRect;
    std::vector<Handle<PauseArrowButton>> settingsButtons;
    // The card that explains the row in focus, and the pointer's ways to press that row.
    Handle<ui::Image> infoIcon;
    Handle<ui::Text> infoTitle;
    Handle<ui::Text> infoText;
    Handle<ui::Button> applyButton;
    Handle<ui::Button> clearDataButton;
    Handle<ui::Button> inputOffsetReset;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    static void PlaySfx();

    std::vector<Action> ListEntries() const;
    void OfferCommunityPage() const;
    void OfferHiddenWorld();
    void Open();
    void FitScreen() const;
    void List(std::vector<Handle<GeneralPauseButton>> entries, int selectedItem);
    void MoveFocus(int step);
    void ReadMainPageKeys();
    void CarryOut(Action action);
    void ChangeLevel(bool next);
    void OpenInEditor();
    static void Quit();
    static Task<> OpenLevelCo();

    PauseArrowButton& selectedRow() const;
    void HideSettingsMenu();
    void ReadSettingsPageKeys();
    void ScrollToSelectedRow();
    void UpdateSettingsPage() const;
    std::string InfoKey() const;
    Task<> ClearDataButtonWasSelected();

    std::vector<Action> pauseButtons_;
    std::vector<Handle<GeneralPauseButton>> currentButtons_;
    int selectedIndex_ = 0;
    bool isOnSettingsMenu_ = false;
    int clearDataPresses_ = 0;

    LevelChoice levelChoice_;
    SettingValues settings_;
    VisualQuality previousVisualQuality_ = VisualQuality::High;
    VisualEffects previousVisualEffects_ = VisualEffects::Full;

    Handle<TakeScreenshot> takeScreenshot_;
    Tween delayedAction_;
    Tween delayedActionLevelSkip_;
    Tween scroll_;
};

}  // namespace twofold
