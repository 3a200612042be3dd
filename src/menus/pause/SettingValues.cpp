#include "menus/pause/SettingValues.h"

#include <set>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {

std::string KeyOfSetting(Setting setting) {
    const std::string_view name = EnumName(setting);
    return fmt::format("pauseMenu.settings.{}{}", Strings::Lower(name.substr(0, 1)), name.substr(1));
}

namespace SettingSteps {

std::vector<int> Framerates(std::span<const Resolution> offered) {
    std::set<int> rates{60, 120, 180, 240, NoLimitFramerateValue};
    for (const Resolution& resolution : offered) {
        // A display that does not know its rate says 0.
        if (resolution.refreshHz > 0) rates.insert(resolution.refreshHz);
    }
    return {rates.begin(), rates.end()};
}

std::optional<int> NextFramerate(std::span<const int> framerates, int current, int direction) {
    if (current < framerates.front()) return std::nullopt;
    if (direction > 0) {
        const auto above = std::ranges::upper_bound(framerates, current);
        return above == framerates.end() ? framerates.back() : *above;
    }
    const auto notBelow = std::ranges::lower_bound(framerates, current);
    return notBelow == framerates.begin() ? framerates.front() : *std::prev(notBelow);
}

int NextResolution(std::span<const Resolution> offered, std::optional<int> chosen, IVec2 screen, int direction) {
    if (!chosen) {
        const auto distance = [screen](const Resolution& resolution) {
            return std::abs(resolution.width - screen.x) + std::abs(resolution.height - screen.y);
        };
        const auto nearest = std::ranges::min_element(offered, {}, distance);
        chosen = static_cast<int>(nearest - offered.begin());
        if (distance(*nearest) > 0) return *chosen;
    }
    return std::clamp(*chosen + direction, 0, static_cast<int>(offered.size()) - 1);
}

int NextResolutionPercent(int percent, int direction) {
    constexpr int STEP = 5;
    constexpr int LEAST = 20;
    return std::clamp(STEP * RoundToInt(static_cast<double>(percent + STEP * direction) / STEP), LEAST, 100);
}

}  // namespace SettingSteps

namespace {

using SettingSteps::NoLimitFramerateValue;

constexpr int MinVolumeValue = 0;
constexpr int MaxVolumeValue = 10;
constexpr int MaxInputOffsetMilliseconds = 1000;
constexpr int InputOffsetUpdateValue = 10;

std::string Either(bool first, std::string_view firstKey, std::string_view secondKey) {
    return JXString::Get(fmt::format("pauseMenu.settings.{}", first ? firstKey : secondKey));
}

std::string OnOrOff(bool on) {
    return Either(on, "on", "off");
}

std::string ShowPrettyOffset(double seconds) {
    return std::to_string(RoundToInt(seconds * 1000)) + JXString::Get("editor.unit.ms");
}

std::string GetNativeLanguageName(SystemLanguage language) {
    return JXString::GetInLanguage("pauseMenu.settings.myLanguage", language);
}

int CurrentFramerate() {
    const int target = Screen::targetFrameRate();
    return target > 0 ? std::min(target, NoLimitFramerateValue) : NoLimitFramerateValue;
}

std::string FramerateText() {
    if (CurrentFramerate() == NoLimitFramerateValue) return JXString::Get("pauseMenu.settings.noFramerateLimit");
    return std::to_string(CurrentFramerate()) + JXString::Get("pauseMenu.settings.fps");
}

int GetCurrentResolutionPercent() {
    return RoundToInt(100.0 * Screen::width() / KRVBase::GetDisplayWidth());
}

void ChangeResolutionPercent(int direction) {
    const double share = SettingSteps::NextResolutionPercent(GetCurrentResolutionPercent(), direction) / 100.0;
    const IVec2 size{RoundToInt(share * KRVBase::GetDisplayWidth()), RoundToInt(share * KRVBase::GetDisplayHeight())};
    if (size != Screen::size()) Screen::SetResolution(size.x, size.y, true);
}

bool HasHighQuality() {
    return Persistence::GetVisualQuality() != VisualQuality::Low;
}

bool HasFullEffects() {
    return Persistence::GetStoredVisualEffects() != VisualEffects::Minimum;
}

}  // namespace

void SettingValues::BeginVisit() {
    Calibration::UpdateCurrentAudioOutput();
    scrController::volume = Persistence::GetGlobalVolume();
    resolutions_ = Screen::resolutions();
    resolutionIndex_.reset();
    const auto& languages = JXString::AvailableLanguages;
    auto current = std::ranges::find(languages, JXString::language());
    if (current == languages.end()) current = std::ranges::find(languages, JXString::FallbackLanguage);
    selectedLanguage_ = static_cast<int>(current - languages.begin());
}

std::string SettingValues::ValueText(Setting setting) const {
    switch (setting) {
        case Setting::Volume: return std::to_string(scrController::volume);
        case Setting::Fullscreen: return OnOrOff(Screen::fullScreen());
        case Setting::Resolution: {
            const Resolution shown = shownResolution();
            return fmt::format("{}x{} {}hz", shown.width, shown.height, shown.refreshHz);
        }
        case Setting::MobileResolution: return fmt::format("{}%", GetCurrentResolutionPercent());
        case Setting::Vsync: return OnOrOff(Screen::vsync());
        case Setting::TargetFramerate: return FramerateText();
        case Setting::VisualEffects: return Either(HasFullEffects(), "effects.full", "effects.minimum");
        case Setting::VisualQuality: return Either(HasHighQuality(), "quality.high", "quality.low");
        case Setting::Vibration: return OnOrOff(Persistence::GetVibration());
        case Setting::Language: return GetNativeLanguageName(selectedLanguage());
        case Setting::InputOffset: return ShowPrettyOffset(scrConductor::calibration_i());
        case Setting::VisualOffset: return ShowPrettyOffset(scrConductor::calibration_v());
        case Setting::PerfectsOnlyMode: return OnOrOff(GCS::perfectOnlyMode);
        case Setting::ClearData: break;
    }
    return {};
}

void SettingValues::Change(Setting setting, int direction) {
    switch (setting) {
        case Setting::Volume: return ChangeVolume(direction);
        case Setting::Fullscreen:
            settingsChangedValue_[setting] += Screen::fullScreen() ? -1 : 1;
            return Screen::SetFullScreen(!Screen::fullScreen());
        case Setting::Resolution:
            if (resolutions_.empty()) return;
            resolutionIndex_ = SettingSteps::NextResolution(resolutions_, resolutionIndex_, Screen::size(), direction);
            return;
        case Setting::MobileResolution: return ChangeResolutionPercent(direction);
        case Setting::Vsync:
            ++settingsChangedValue_[setting];
            Screen::SetVsync(!Screen::vsync());
            return Persistence::SetVSync(Screen::vsync() ? 1 : 0);
        case Setting::TargetFramerate: return ChangeFramerate(direction);
        case Setting::VisualEffects:
            return Persistence::SetVisualEffects(HasFullEffects() ? VisualEffects::Minimum : VisualEffects::Full);
        case Setting::VisualQuality:
            return Persistence::SetVisualQuality(HasHighQuality() ? VisualQuality::Low : VisualQuality::High);
        case Setting::Vibration:
            ++settingsChangedValue_[setting];
            GCS::d_vibrate = !GCS::d_vibrate;
            return Persistence::SetVibration(GCS::d_vibrate);
        case Setting::Language: return ChangeLanguage(direction);
        case Setting::InputOffset:
        case Setting::VisualOffset: return ChangeOffset(setting, direction);
        case Setting::PerfectsOnlyMode:
            GCS::perfectOnlyMode = !GCS::perfectOnlyMode;
            return Persistence::SetPerfectsOnlyMode(GCS::perfectOnlyMode);
        case Setting::ClearData: return;
    }
}

void SettingValues::SaveIfChanged() {
    if (std::ranges::any_of(settingsChangedValue_, [](const auto& steps) { return steps.second != 0; })) {
        Persistence::Save();
    }
    settingsChangedValue_.clear();
}

bool SettingValues::CanChangeVolume(int direction) {
    const int volume = scrController::volume + direction;
    return volume >= MinVolumeValue && volume <= MaxVolumeValue;
}

void SettingValues::ChangeVolume(int direction) {
    if (!CanChangeVolume(direction)) return;
    const int volume = scrController::volume + direction;
    scrController::volume = volume;
    // The paused controller does not do this by itself.
    scrController::ApplyVolume();
    Persistence::SetGlobalVolume(volume);
    settingsChangedValue_[Setting::Volume] += direction;
}

void SettingValues::ChangeFramerate(int direction) {
    const std::vector<int> framerates = SettingSteps::Framerates(resolutions_);
    const int current = CurrentFramerate();
    const std::optional<int> next = SettingSteps::NextFramerate(framerates, current, direction);
    if (!next) return Log::Error("This should never happen, targetFramerate is: {}", current);
    if (std::ranges::binary_search(framerates, current)) settingsChangedValue_[Setting::TargetFramerate] += direction;
    Persistence::SetTargetFramerate(*next);
}

void SettingValues::ChangeLanguage(int direction) {
    constexpr int COUNT = JXString::AvailableLanguages.size();
    selectedLanguage_ = (selectedLanguage_ + direction + COUNT) % COUNT;
}

void SettingValues::ChangeOffset(Setting setting, int direction) {
    const bool input = setting == Setting::InputOffset;
    int& milliseconds = input ? Calibration::currentPreset.inputOffset : scrConductor::visualOffset;
    if (milliseconds * direction >= MaxInputOffsetMilliseconds - InputOffsetUpdateValue) {
        milliseconds = MaxInputOffsetMilliseconds * direction;
        return;
    }
    const auto increase = input ? Calibration::IncreaseInputOffset : scrConductor::IncreaseVisualOffset;
    const auto reduce = input ? Calibration::ReduceInputOffset : scrConductor::ReduceVisualOffset;
    (direction > 0 ? increase : reduce)(Input::ShiftHeld());
    settingsChangedValue_[setting] += direction;
}

Resolution SettingValues::shownResolution() const {
    if (resolutionIndex_) return resolutions_[*resolutionIndex_];
    return {Screen::width(), Screen::height(), Screen::refreshHz()};
}

bool SettingValues::hasChosenResolution() const {
    return shownResolution() != Resolution{Screen::width(), Screen::height(), Screen::refreshHz()};
}

void SettingValues::ApplyResolution() const {
    if (!resolutionIndex_) return;
    const Resolution chosen = shownResolution();
    Screen::SetResolution(chosen.width, chosen.height, Screen::fullScreen(), chosen.refreshHz);
}

SystemLanguage SettingValues::selectedLanguage() const {
    return JXString::AvailableLanguages[selectedLanguage_];
}

bool SettingValues::hasChosenLanguage() const {
    return selectedLanguage() != JXString::language();
}

// Only here is the language stored: one that was stepped past and never pressed must not greet the next start.
void SettingValues::ConfirmLanguageChange() const {
    if (!hasChosenLanguage()) return;
    JXString::ChangeLanguage(selectedLanguage());
    KRVBase::RestartScene();
}

bool SettingValues::CanResetInputOffset() {
    const CalibrationPreset standard = Calibration::GetSuitablePresetForCurrentAudioOutput(true);
    return standard.confident && standard.inputOffset != Calibration::currentPreset.inputOffset;
}

void SettingValues::ResetInputOffsetToDefaultsForDevice() {
    Calibration::UsePreset(Calibration::GetSuitablePresetForCurrentAudioOutput(true));
    Calibration::SaveCurrentPreset();
}

}  // namespace twofold
