/*
 * Picks the input offset for the audio output in use and keeps the player's own corrections.
 * ChooseStartingPreset loads the defaults, and UpdateCurrentAudioOutput then copies the best match
 * into currentPreset: a user preset wins over a default, and a fixed offset comes last. Offset
 * changes go to currentPreset first, and SaveCurrentPreset carries them into userPresets, which
 * PresetService converts from and to JSON. User presets must be in place before the choice,
 * because currentPreset is a copy and does not follow later changes to the lists.
 */
#include "audio/calibration/Calibration.h"

#include <algorithm>

#include "foundation/Diagnostics.h"
#include "foundation/Services.h"
#include "foundation/util/scrMisc.h"
#include "platform/device/Application.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace twofold::Calibration {
namespace {

constexpr int FALLBACK_OFFSET_MS = 100;

// Speakers and wired outputs add no delay of their own, so one preset serves each whatever its name.
bool IsToldApartByName(AudioOutputType type) {
    return type == AudioOutputType::Bluetooth || type == AudioOutputType::Other;
}

// Compares names as plain text, without the filter rules of default presets. A Wired preset named
// "*" therefore serves every wired output, but a Bluetooth one named "*" serves only a device with
// that very name.
bool IsFor(const CalibrationPreset& preset, AudioOutputType type, std::string_view name) {
    return preset.outputType == type && (!IsToldApartByName(type) || preset.outputName == name);
}

// Returns a pointer into defaultPresets, valid until that list next changes, or null when nothing
// matches.
const CalibrationPreset* BestDefault(AudioOutputType type, std::string_view name) {
    const CalibrationPreset* best = nullptr;
    for (const CalibrationPreset& preset : defaultPresets) {
        const bool matches = (preset.outputType == type || preset.outputType == AudioOutputType::Any) &&
                             CalibrationPreset::StringMatchesFilter(name, preset.outputName);
        // The strict comparison lets the earlier row win a tie: with priorities 1, 3, 3 the second
        // preset is taken.
        if (matches && (!best || preset.priority > best->priority)) best = &preset;
    }
    return best;
}

void ChangeInputOffset(int milliseconds) {
    currentPreset.inputOffset += milliseconds;
    SaveCurrentPreset();
}

class PresetService final : public CalibrationService {
    void ReadUserPresets(const std::vector<Json>& saved) override {
        userPresets.clear();
        for (const Json& entry : saved) {
            try {
                // The saved form has no confidence, and FromDict leaves that field alone, so it is
                // set here: an offset of the player's own counts as trusted.
                CalibrationPreset preset{.confident = true};
                preset.FromDict(entry);
                printe(preset.ToString());
                userPresets.push_back(std::move(preset));
            } catch (const JsonError& failure) {
                // The preset is local to the try block, so a half-read one is dropped and the
                // remaining entries are still read.
                Log::Warning("Skipped a damaged calibration preset: {}", failure.what());
            }
        }
    }

    std::vector<Json> WriteUserPresets() const override {
        std::vector<Json> saved;
        saved.reserve(userPresets.size());
        for (const CalibrationPreset& preset : userPresets) saved.push_back(preset.ToDict());
        return saved;
    }

    // Turns one offset that was not tied to an output into presets for the speaker and for wired
    // outputs. The name "*" is only a filler, since names are not compared for these two types. It
    // appends without looking for presets already there.
    void AdoptSingleOffset(int milliseconds) override {
        for (const AudioOutputType type : {AudioOutputType::Speaker, AudioOutputType::Wired}) {
            userPresets.push_back(
                {.outputType = type, .outputName = "*", .inputOffset = milliseconds, .confident = true});
        }
    }

    void ChooseStartingPreset() override {
        // The defaults have to be loaded before the choice, which would otherwise end at the
        // fallback for any output without a user preset.
        defaultPresets = CalibrationPreset::LoadDefaults();
        UpdateCurrentAudioOutput();
    }
};

}  // namespace

AudioOutputType GetCurrentAudioOutputType() {
    switch (Application::audioOutput().kind) {
        case AudioOutputKind::Speaker: return AudioOutputType::Speaker;
        case AudioOutputKind::Wired: return AudioOutputType::Wired;
        case AudioOutputKind::Bluetooth: return AudioOutputType::Bluetooth;
        case AudioOutputKind::Other: break;
    }
    return AudioOutputType::Other;
}

std::string GetCurrentAudioOutputName() {
    return Application::audioOutput().name;
}

bool HasAudioOutputChanged() {
    return !IsFor(currentPreset, GetCurrentAudioOutputType(), GetCurrentAudioOutputName());
}

CalibrationPreset GetSuitablePresetForCurrentAudioOutput(bool searchOnlyForDefaultPresets) {
    const AudioOutputType type = GetCurrentAudioOutputType();
    const std::string name = GetCurrentAudioOutputName();

    if (!searchOnlyForDefaultPresets) {
        for (const CalibrationPreset& own : userPresets) {
            if (IsFor(own, type, name)) return {type, own.outputName, own.inputOffset, own.priority, true};
        }
    }
    // The result carries the real type and name, not the row's "Any" or its filter.
    // HasAudioOutputChanged and SaveCurrentPreset compare these exactly, so a filter left in the
    // name would make a Bluetooth output look changed at once.
    if (const CalibrationPreset* best = BestDefault(type, name))
        return {type, name, best->inputOffset, best->priority, best->confident};

    Log::Error(
        "We didn't find a suitable preset, this should never happen because all fallbacks should be in the default "
        "presets file.");
    return {type, name, FALLBACK_OFFSET_MS, -1, false};
}

void UpdateCurrentAudioOutput() {
    currentPreset = GetSuitablePresetForCurrentAudioOutput(false);
}

void UsePreset(CalibrationPreset preset) {
    printem(currentPreset.ToString());
    currentPreset = std::move(preset);
}

void SaveCurrentPreset() {
    // The same test as the choice makes, or the offset could land in a preset that is never chosen.
    const auto own = std::ranges::find_if(userPresets, [](const CalibrationPreset& preset) {
        return IsFor(preset, currentPreset.outputType, currentPreset.outputName);
    });
    if (own != userPresets.end()) {
        printe("found preset, modifying.");
        // Only the offset is overwritten; the stored name, such as the "*" from AdoptSingleOffset,
        // stays.
        own->inputOffset = currentPreset.inputOffset;
    } else {
        printe("adding preset: {}", currentPreset.ToString());
        userPresets.push_back(currentPreset);
    }
}

int GetOffsetChange(bool fine) {
    return fine ? 1 : 10;
}

void IncreaseInputOffset(bool fine) {
    ChangeInputOffset(GetOffsetChange(fine));
}

void ReduceInputOffset(bool fine) {
    ChangeInputOffset(-GetOffsetChange(fine));
}

std::string GetDeviceInfo() {
    const MachineInfo& machine = Application::machine();
    // The numbered placeholders use the same six values twice: once on labelled lines, then as one
    // comma-separated line in the column order that CalibrationPreset.cpp reads.
    return fmt::format(
        "Platform: {0}\nOperating system: {1}\nDevice model: {2}\nOutput type: {3}\nOutput name: {4}\nInput offset: "
        "{5}\n"
        "{0},{1},{2},{3},{4},{5}",
        EnumName(scrMisc::platform), machine.operatingSystem, machine.model, EnumName(GetCurrentAudioOutputType()),
        GetCurrentAudioOutputName(), currentPreset.inputOffset);
}

std::unique_ptr<CalibrationService> MakeService() {
    return std::make_unique<PresetService>();
}

}  // namespace twofold::Calibration
