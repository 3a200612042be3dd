// The pause menu's settings page.
#include "audio/calibration/Calibration.h"
#include "foundation/input/JXInput.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/control/scrController.h"
#include "menus/pause/PauseMenu.h"
#include "platform/device/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"

namespace twofold {
namespace {

constexpr int clearData_timesToConfirm = 3;
constexpr float SCROLL_SECONDS = 0.15f;
// A language's name is sized at its font scale, taken to the nearest ninth, of the row's text size. Its font undoes
// the scale, so that each name looks about as large as the row's label.
constexpr float LANGUAGE_NAME_SIZE_STEPS = 9;

std::string RowLabel(Setting setting) {
    std::string label = JXString::Get(KeyOfSetting(setting));
    if (setting != Setting::InputOffset || !scrMisc::IsMobile()) return label;
    return label + JXString::GetColonGap() + Calibration::currentPreset.ReadableOutputName();
}

void ShowInOwnFont(ui::Text& name, const ui::Text& rowText, SystemLanguage language) {
    const FontData own = JXString::GetFontDataForLanguage(language);
    const float scale =
        static_cast<float>(RoundToInt(own.fontScale * LANGUAGE_NAME_SIZE_STEPS)) / LANGUAGE_NAME_SIZE_STEPS;
    name.font = own.font;
    name.fontSize = RoundToInt(scale * static_cast<float>(rowText.fontSize));
    name.bestFitMaxSize = RoundToInt(scale * static_cast<float>(rowText.bestFitMaxSize));
    name.bestFitMinSize = RoundToInt(scale * static_cast<float>(rowText.bestFitMinSize));
}

}  // namespace

PauseArrowButton& PauseMenu::selectedRow() const {
    return static_cast<PauseArrowButton&>(*currentButtons_[selectedIndex_]);
}

void PauseMenu::ShowSettingsMenu() {
    settings_.BeginVisit();
    // The phone build also runs on computers, which must keep their display rows.
    if (scrMisc::IsMobile() && Application::machine().isPhone) scrMisc::platform = Platform::Android;

    std::vector<Handle<GeneralPauseButton>> rows;
    for (const Handle<PauseArrowButton>& row : settingsButtons) {
        row->object().SetActive(false);
        row->label->text = RowLabel(row->setting);
        if (row->IsListed()) rows.emplace_back(*row);
    }
    isOnSettingsMenu_ = true;
    pauseMenuContainer->SetActive(false);
    settingsMenu->object().SetActive(true);
    List(std::move(rows), 0);
    scroll_.Kill();
    settingsScrollRect->SetOffset(Vec2(0));
    UpdateSettingsPage();
}

void PauseMenu::HideSettingsMenu() {
    Show(static_cast<int>(std::ranges::find(pauseButtons_, Action::Settings) - pauseButtons_.begin()));
}

void PauseMenu::SettingsMenu_BackButton() {
    if (!isOnSettingsMenu_) return;
    if (scrController::isEditing()) return Hide();
    HideSettingsMenu();
    PlaySfx();
}

void PauseMenu::ReadSettingsPageKeys() {
    if (JXInput::cancelPressed()) return SettingsMenu_BackButton();

    if (JXInput::downPress()) {
        MoveFocus(1);
    } else if (JXInput::upPress()) {
        MoveFocus(-1);
    }
    if (JXInput::leftPress()) {
        SelectSettingsMenu(-1);
    } else if (JXInput::rightPress()) {
        SelectSettingsMenu(1);
    } else if (JXInput::anyPlayerPress()) {
        PressSelectedRow();
    }
}

void PauseMenu::SelectSettingsMenu(int direction) {
    ui::ClearFocus();
    PlaySfx();
    const Setting setting = selectedRow().setting;
    // Past either end of the volume a press only sounds.
    const bool stuck = setting == Setting::Volume && !SettingValues::CanChangeVolume(direction);
    settings_.Change(setting, direction);
    const bool still = stuck || setting == Setting::InputOffset || setting == Setting::VisualOffset ||
                       setting == Setting::PerfectsOnlyMode;
    if (!still) selectedRow().PlayArrowAnimation(direction > 0);
}

void PauseMenu::PressSelectedRow() {
    const Setting setting = selectedRow().setting;
    if (setting == Setting::Language) settings_.ConfirmLanguageChange();
    if (setting == Setting::Resolution) settings_.ApplyResolution();
    if (setting == Setting::ClearData) StartTask(ClearDataButtonWasSelected());
}

Task<> PauseMenu::ClearDataButtonWasSelected() {
    if (++clearDataPresses_ != clearData_timesToConfirm) co_return;
    co_await NextFrame();
    Persistence::ClearData();
    GoToLevelSelect();
}

// As near to the middle of the list as its ends allow.
void PauseMenu::ScrollToSelectedRow() {
    ui::ScrollArea& list = *settingsScrollRect;
    const ui::Box& row = selectedRow().box();
    const float rowMiddle = row.rect().centre().y + row.transform().localPosition().y;
    const float fromTop = list.content->rect().max.y - rowMiddle;
    const float target = std::clamp(fromTop - list.window().size().y / 2, 0.0f, list.range().y);
    const auto read = [&list] { return list.offset().y; };
    const auto write = [&list](float y) { list.SetOffset({0, y}); };
    scroll_.Kill();
    scroll_ = Tweens::To(list, read, write, target, SCROLL_SECONDS).Unscaled();
}

// Read afresh in every frame: the screen takes a frame to follow a change, and the desktop may change it too.
void PauseMenu::UpdateSettingsPage() const {
    for (const Handle<PauseArrowButton>& row : settingsButtons) {
        row->valueLabel->text = settings_.ValueText(row->setting);
        if (row->setting == Setting::Language) {
            ShowInOwnFont(*row->valueLabel, *row->label, settings_.selectedLanguage());
        }
    }

    const Setting setting = selectedRow().setting;
    infoIcon->sprite = selectedRow().icon->sprite;
    infoTitle->text = JXString::Get(KeyOfSetting(setting));
    infoText->text = JXString::Get(InfoKey());
    applyButton->object().SetActive(setting == Setting::Language || setting == Setting::Resolution);
    applyButton->interactable =
        setting == Setting::Language ? settings_.hasChosenLanguage() : settings_.hasChosenResolution();
    clearDataButton->object().SetActive(setting == Setting::ClearData);
    inputOffsetReset->object().SetActive(setting == Setting::InputOffset && SettingValues::CanResetInputOffset());
}

std::string PauseMenu::InfoKey() const {
    switch (clearDataPresses_) {
        case 0: return KeyOfSetting(selectedRow().setting) + "Info";
        case 1: return "pauseMenu.settings.clearData2Left";
        case 2: return "pauseMenu.settings.clearData1Left";
        default: return "pauseMenu.settings.dataErased";
    }
}

}  // namespace twofold
