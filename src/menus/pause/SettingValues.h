// What the rows of the settings page show, and what a step to the left or the right does to each. Changes apply at
// once.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/strings/SystemLanguage.h"
#include "platform/device/Screen.h"
#include "platform/system/EnumNames.h"

namespace twofold {

TWOFOLD_NAMED_ENUM(Setting, Volume, Fullscreen, Resolution, MobileResolution, Vsync, TargetFramerate, VisualEffects,
                   VisualQuality, Vibration, Language, InputOffset, VisualOffset, PerfectsOnlyMode, ClearData);

// The key of its label: "pauseMenu.settings.targetFramerate".
std::string KeyOfSetting(Setting setting);

namespace SettingSteps {

inline constexpr int NoLimitFramerateValue = 10000;

// Ascending: the usual rates, the display's own, and no limit.
std::vector<int> Framerates(std::span<const Resolution> offered);
// Empty when `current` is below all of them.
std::optional<int> NextFramerate(std::span<const int> framerates, int current, int direction);
// A place in `offered`. From a screen size that is not offered, the first step goes to the nearest that is.
int NextResolution(std::span<const Resolution> offered, std::optional<int> chosen, IVec2 screen, int direction);
int NextResolutionPercent(int percent, int direction);

}  // namespace SettingSteps

class SettingValues {
public:
    // Drops the choices that were never applied, and reads what may have changed elsewhere.
    void BeginVisit();

    std::string ValueText(Setting setting) const;
    // `direction` is -1 or 1.
    void Change(Setting setting, int direction);
    static bool CanChangeVolume(int direction);
    // Writes the save file when the changes since the last call add up to something.
    void SaveIfChanged();

    // These two are chosen first and applied by a press.
    bool hasChosenResolution() const;
    void ApplyResolution() const;
    SystemLanguage selectedLanguage() const;
    bool hasChosenLanguage() const;
    void ConfirmLanguageChange() const;

    // Whether a trusted default for this output differs from the offset in use.
    static bool CanResetInputOffset();
    static void ResetInputOffsetToDefaultsForDevice();

private:
    Resolution shownResolution() const;

    void ChangeVolume(int direction);
    void ChangeFramerate(int direction);
    void ChangeLanguage(int direction);
    void ChangeOffset(Setting setting, int direction);

    // Net steps, by setting.
    std::map<Setting, int> settingsChangedValue_;
    std::vector<Resolution> resolutions_;
    std::optional<int> resolutionIndex_;
    int selectedLanguage_ = 0;
};

}  // namespace twofold
