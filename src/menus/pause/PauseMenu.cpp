#include "menus/pause/PauseMenu.h"

#include "audio/scrConductor.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/JXConstants.h"
#include "foundation/input/JXInput.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "menus/pause/TakeScreenshot.h"
#include "platform/device/Application.h"
#include "platform/device/FileDialog.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/Interface.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr float FADE_IN_SECONDS = 0.12f;
// Long enough to see the entry flash.
constexpr float ACTION_DELAY_SECONDS = 0.15f;
// Presses within this time of each other add up to one load.
constexpr float LEVEL_SKIP_DELAY_SECONDS = 0.3f;

constexpr float NARROW_ASPECT = 1.5f;
constexpr float NARROW_SCALER_MATCH = 0.2f;
constexpr float NARROW_TOP_INSET = 20;

std::string DescribeDisplay() {
    std::string text = fmt::format("currentResolution Width: {} height: {} @ {}hz\n", Screen::width(), Screen::height(),
                                   Screen::refreshHz());
    for (const Resolution& offered : Screen::resolutions()) {
        text += fmt::format("{} x {} @ {}hz\n", offered.width, offered.height, offered.refreshHz);
    }
    const bool full = Screen::fullScreen();
    return text + fmt::format("fullscreen: {}\nfullscreenMode: {}\n", full ? "True" : "False",
                              full ? "FullScreen" : "Windowed");
}

}  // namespace

void PauseMenu::PlaySfx() {
    conductor().PlaySfx(scrConductor::SquelchSound, 1, true);
}

// Not while editing, where one stray key would throw the unsaved level away.
bool PauseMenu::AllowsCalibration() {
    return !scrController::isEditing() && (!GCS::d_judges || JXC::debug()) &&
           (!GCS::d_boothDisablePossibleMessUpButtons || Input::ShiftHeld());
}

void PauseMenu::OnWake() {
    if (GCS::speedTrialMode) {
        buttons.at(Action::Previous)->label->text = JXString::Get("pauseMenu.slower");
        buttons.at(Action::Next)->label->text = JXString::Get("pauseMenu.faster");
    }
    object().SetActive(false);
    levelChoice_.Reset();
    pauseButtons_ = ListEntries();
    OfferCommunityPage();
    OfferHiddenWorld();
}

std::vector<PauseMenu::Action> PauseMenu::ListEntries() const {
    using enum Action;
    if (!controller().gameworld || scrController::isEditing()) {
        switch (scrMisc::platform) {
            case Platform::Android: return {Continue, Settings, Calibration, Quit};
            case Platform::iOS:
            case Platform::Switch: return {Continue, Settings, Calibration};
            default: return {Continue, Settings, Quit};
        }
    }
    std::vector<Action> entries{Continue};
    if (levelChoice_.CanChange(false)) entries.push_back(Previous);
    if (levelChoice_.CanChange(true)) entries.push_back(Next);
    entries.push_back(Settings);
    if (GCS::standaloneLevelMode) entries.push_back(LevelEditor);
    entries.push_back(Quit);
    return entries;
}

void PauseMenu::OfferCommunityPage() const {
    const bool chinese = EnumName(JXString::language()).starts_with("Chinese");
    const std::string address = gc().addresses.chineseCommunityPage;
    communityButton->object().SetActive(chinese && !controller().gameworld && !address.empty());
    communityButton->clicked.Connect(*this, [address] { Application::OpenAddress(address); });
}

void PauseMenu::OfferHiddenWorld() {
    constexpr float SHRINK_SECONDS = 0.5f;
    constexpr float TREE_DELAY_SECONDS = 0.25f;

    XHContainer->SetActive(Singletons::phoneMenu && !Persistence::GetUnlockedXH() &&
                           Persistence::GetPercentCompletion(GCNS::worldIndex("XC")) >= 1);
    XHButton->clicked.Connect(*this, [this] {
        XHButton->clicked.DisconnectAll();
        Singletons::phoneMenu->UnlockXH();
        Tweens::Scale(XHButton->object(), 0, SHRINK_SECONDS).Eased(Ease::InBack).Unscaled();
        Tweens::Scale(*XHTree, 0, SHRINK_SECONDS).Delayed(TREE_DELAY_SECONDS).Eased(Ease::InBack).Unscaled();
    });
}

void PauseMenu::ShowPauseMenu(bool goToSettings) {
    if (!takeScreenshot_) takeScreenshot_ = scrCamera::instance->object().Add<TakeScreenshot>();
    takeScreenshot_->Request([menu = Handle(this), goToSettings](TexturePtr picture) {
        menu->background->texture = std::move(picture);
        menu->Show(0);
        if (goToSettings) menu->ShowSettingsMenu();
    });
}

void PauseMenu::Open() {
    previousVisualQuality_ = Persistence::GetVisualQuality();
    previousVisualEffects_ = Persistence::GetVisualEffects();
    object().SetActive(true);
    FitScreen();
    subtitle->text = controller().gameworld ? controller().caption : "";
    calibrationHint->object().SetActive(AllowsCalibration());
    group->alpha = 0;
    Tweens::Fade(*group, 1, FADE_IN_SECONDS).Unscaled();
}

void PauseMenu::Show(int selectedItem) {
    levelChoice_.Reset();
    GCS::nextSpeedRun = GCS::currentSpeedRun;
    SetEnabled(true);
    if (!IsShown()) Open();

    for (const auto& [action, button] : buttons) button->object().SetActive(false);
    std::vector<Handle<GeneralPauseButton>> entries;
    for (const Action action : pauseButtons_) {
        PauseButton& button = *buttons.at(action);
        button.box().SetAnchoredX(ENTRY_PITCH * static_cast<float>(entries.size()));
        entries.emplace_back(button);
    }
    buttonsContainer->SetWidth(ENTRY_SIZE + ENTRY_PITCH * static_cast<float>(entries.size() - 1));

    isOnSettingsMenu_ = false;
    pauseMenuContainer->SetActive(true);
    settingsMenu->object().SetActive(false);
    List(std::move(entries), selectedItem);
}

void PauseMenu::List(std::vector<Handle<GeneralPauseButton>> entries, int selectedItem) {
    currentButtons_ = std::move(entries);
    selectedIndex_ = selectedItem;
    clearDataPresses_ = 0;
    for (int index = 0; const Handle<GeneralPauseButton>& entry : currentButtons_) {
        entry->object().SetActive(true);
        entry->index = index++;
        entry->SetFocus(entry->index == selectedItem);
    }
}

void PauseMenu::Hide() {
    settings_.SaveIfChanged();
    delayedAction_.Kill();
    if (takeScreenshot_) takeScreenshot_->SetEnabled(false);
    object().SetActive(false);
}

void PauseMenu::RemoveRestartAndQuitButton() {
    std::erase_if(pauseButtons_, [](Action action) {
        return action == Action::Previous || action == Action::Next || action == Action::Quit;
    });
    if (IsShown()) Show(0);
}

void PauseMenu::OnUpdate() {
    if (!controller().paused) return;
    if (Input::WentDown(Key::C) && AllowsCalibration()) return GoToCalibration();
    isOnSettingsMenu_ ? ReadSettingsPageKeys() : ReadMainPageKeys();
}

void PauseMenu::OnLateUpdate() {
    FitScreen();
    if (isOnSettingsMenu_) UpdateSettingsPage();
    debugText->text = JXC::debug() ? DescribeDisplay() : "";
}

// Every frame, since the settings page itself can change the screen's shape.
void PauseMenu::FitScreen() const {
    const bool narrow = Screen::aspect() < NARROW_ASPECT;
    object().GetAbove<ui::CanvasScaler>()->match = narrow ? std::optional(NARROW_SCALER_MATCH) : std::nullopt;
    const float topInset = narrow ? NARROW_TOP_INSET : 0;
    if (settingsMenu->sizeDelta().y != -topInset) settingsMenu->Fill({0, topInset, 0, 0});
}

void PauseMenu::ReadMainPageKeys() {
    if (JXInput::rightPress()) {
        MoveFocus(1);
    } else if (JXInput::leftPress()) {
        MoveFocus(-1);
    } else if (JXInput::quitPressed()) {
        if (PauseButton& quit = *buttons.at(Action::Quit); quit.object().active()) quit.Select();
    } else if (JXInput::cancelPressed()) {
        Unpause();
    } else if (JXInput::anyPlayerPress()) {
        Choose();
    }
}

void PauseMenu::MoveFocus(int step) {
    const int count = static_cast<int>(currentButtons_.size());
    Select((selectedIndex_ + step + count) % count);
}

void PauseMenu::Select(int index) {
    ui::ClearFocus();
    if (index == selectedIndex_) {
        if (!isOnSettingsMenu_ || !scrMisc::IsMobile() || selectedRow().setting != Setting::ClearData) return;
        PressSelectedRow();
    } else {
        clearDataPresses_ = 0;
        currentButtons_[selectedIndex_]->SetFocus(false);
        selectedIndex_ = index;
        if (isOnSettingsMenu_) ScrollToSelectedRow();
    }
    currentButtons_[index]->SetFocus(true);
    PlaySfx();
}

void PauseMenu::Choose() {
    if (isOnSettingsMenu_) return;
    const Action action = pauseButtons_[selectedIndex_];
    buttons.at(action)->ShowAsSelected();
    if (delayedAction_.active()) return printe("delayedAction is not null");

    if (action == Action::Previous || action == Action::Next) {
        CarryOut(action);
    } else {
        SetEnabled(false);
        delayedAction_ = Tweens::After(*this, ACTION_DELAY_SECONDS, [this, action] { CarryOut(action); });
    }
    PlaySfx();
}

void PauseMenu::CarryOut(Action action) {
    switch (action) {
        case Action::Continue: return Unpause();
        case Action::Previous: return ChangeLevel(false);
        case Action::Next: return ChangeLevel(true);
        case Action::Settings: SetEnabled(true); return ShowSettingsMenu();
        case Action::Calibration: return GoToCalibration();
        case Action::LoadLevel: StartTask(OpenLevelCo()); return SetEnabled(true);
        case Action::LevelEditor: return OpenInEditor();
        case Action::Quit: return Quit();
    }
}

void PauseMenu::Unpause() {
    if (Persistence::GetVisualQuality() != previousVisualQuality_ ||
        Persistence::GetVisualEffects() != previousVisualEffects_) {
        SetEnabled(false);
        return controller().Restart();
    }
    // The controller may refuse, and the menu must then answer again.
    if (controller().TogglePauseGame()) SetEnabled(true);
}

void PauseMenu::ChangeLevel(bool next) {
    if (!levelChoice_.CanChange(next)) return;
    levelChoice_.Change(next);
    subtitle->text = levelChoice_.Title();
    delayedActionLevelSkip_.Kill();
    delayedActionLevelSkip_ = Tweens::After(*this, LEVEL_SKIP_DELAY_SECONDS, [this] {
        SetEnabled(false);
        levelChoice_.Load();
    });
}

void PauseMenu::OpenInEditor() {
    customLevel().OpenInEditor();
    Hide();
}

void PauseMenu::Quit() {
    if (scrController::CLSMode()) {
        GCS::customLevelPaths.reset();
    } else if (!controller().gameworld) {
        return Application::Quit();
    }
    scrController::QuitToMainMenu();
}

Task<> PauseMenu::OpenLevelCo() {
    const std::string extension(GCS::levelExtension);
    const auto dialog = FileDialog::Show({.title = JXString::Get("editor.dialog.openFile"),
                                          .folder = Persistence::GetLastUsedFolder(),
                                          .filters = {{extension, {extension}}}});
    while (!dialog->Poll()) co_await NextFrame();
    if (dialog->paths().empty() || dialog->paths().front().empty()) {
        Log::Info("Level was not selected");
    } else {
        scrController::LoadCustomLevel(dialog->paths().front());
    }
}

}  // namespace twofold
