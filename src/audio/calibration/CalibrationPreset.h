// How far ahead of the sound a player's taps arrive on one audio output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/SharedEnums.h"
#include "platform/system/EnumNames.h"

namespace twofold {

class Json;

// Any occurs only in default presets, where it matches every output.
TWOFOLD_NAMED_ENUM(AudioOutputType, Speaker, Wired, Bluetooth, Other, NotSet = -1, Any = -2);

struct CalibrationPreset {
    // What the rows of the default presets are matched against.
    struct Machine {
        Platform platform;
        std::string operatingSystem;
        std::string model;
    };

    // The rows of assets/data/CalibrationPresets.csv that suit this machine, in file order.
    static std::vector<CalibrationPreset> LoadDefaults();
    // A malformed row is skipped with a warning.
    static std::vector<CalibrationPreset> ParseDefaults(std::string_view table, const Machine& machine);

    // "*" matches everything, "[[part]]" whatever contains the part, and any other filter only itself.
    static bool StringMatchesFilter(std::string_view text, std::string_view filter);

    // The saved form, which leaves out priority and confidence. FromDict throws JsonError when there is no offset.
    Json ToDict() const;
    void FromDict(const Json& dict);

    std::string ToString() const;
    std::string ReadableOutputName() const;

    bool operator==(const CalibrationPreset&) const = default;

    AudioOutputType outputType = AudioOutputType::Speaker;
    std::string outputName;  // in a default preset, a filter
    int inputOffset = 0;     // milliseconds
    int priority = 0;        // among default presets, higher first
    bool confident = false;  // an offset that cannot be trusted sends the player to calibration
};

}  // namespace twofold
