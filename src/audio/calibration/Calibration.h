// The calibration presets of the process and the choice among them: each audio output delays the sound differently.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/calibration/CalibrationPreset.h"

namespace twofold {

class CalibrationService;

namespace Calibration {

inline std::vector<CalibrationPreset> defaultPresets;
// Every save stores these.
inline std::vector<CalibrationPreset> userPresets;
// The song clock subtracts its offset.
inline CalibrationPreset currentPreset;

AudioOutputType GetCurrentAudioOutputType();
std::string GetCurrentAudioOutputName();
// Whether the current preset was chosen for another output than the one in use.
bool HasAudioOutputChanged();

// The player's own preset for the output, else the matching default of the highest priority.
CalibrationPreset GetSuitablePresetForCurrentAudioOutput(bool searchOnlyForDefaultPresets);
void UpdateCurrentAudioOutput();
void UsePreset(CalibrationPreset preset);

// Puts the current offset among the player's presets; it reaches the disk with the next save.
void SaveCurrentPreset();
// In milliseconds.
int GetOffsetChange(bool fine);
void IncreaseInputOffset(bool fine);
void ReduceInputOffset(bool fine);

// The machine, its output and the offset, for a report.
std::string GetDeviceInfo();

// For Services::calibration.
std::unique_ptr<CalibrationService> MakeService();

}  // namespace Calibration
}  // namespace twofold
