/*
 * Reads default presets from a comma-separated table and converts user presets to and from JSON.
 * LoadDefaults passes the table and this machine's data to ParseDefaults, which checks each row
 * with NumbersOf, filters it with Suits and builds it with PresetOf. That order matters, because
 * Suits and PresetOf index the row without checking its length. A default's output name remains a
 * filter, to be matched later against the actual output.
 */
#include "audio/calibration/CalibrationPreset.h"

#include <optional>

#include "foundation/strings/JXString.h"
#include "foundation/util/ParseEnum.h"
#include "foundation/util/scrMisc.h"
#include "platform/device/Application.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

// The order is that of the table's columns, so a value here is an index into a Row. COLUMN_COUNT
// must stay last.
enum Column { PLATFORM, SYSTEM, MODEL, OUTPUT_TYPE, DEVICE_NAME, OFFSET, PRIORITY, CONFIDENT, COLUMN_COUNT };

using Row = std::vector<std::string>;

struct Numbers {
    int offset;
    int priority;
};

// Empty for a malformed row.
std::optional<Numbers> NumbersOf(const Row& row) {
    // Extra fields are tolerated; a row with fewer than eight is not.
    if (row.size() < COLUMN_COUNT) return std::nullopt;
    const std::optional<int> offset = Strings::ParseInt(row[OFFSET]);
    const std::optional<int> priority = Strings::ParseInt(row[PRIORITY]);
    if (!offset || !priority) return std::nullopt;
    return Numbers{*offset, *priority};
}

bool Suits(const Row& row, const CalibrationPreset::Machine& machine) {
    return (row[PLATFORM] == "*" || JXUtils::ParseEnum<Platform>(row[PLATFORM]) == machine.platform) &&
           CalibrationPreset::StringMatchesFilter(machine.operatingSystem, row[SYSTEM]) &&
           CalibrationPreset::StringMatchesFilter(machine.model, row[MODEL]);
}

CalibrationPreset PresetOf(const Row& row, Numbers numbers) {
    return {.outputType =
                row[OUTPUT_TYPE] == "*" ? AudioOutputType::Any : JXUtils::ParseEnum<AudioOutputType>(row[OUTPUT_TYPE]),
            .outputName = row[DEVICE_NAME],
            .inputOffset = numbers.offset,
            .priority = numbers.priority,
            .confident = Strings::Contains(row[CONFIDENT], "yes")};
}

// Takes a null pointer, for a missing key, and a value that is not a string alike.
std::string TextOrEmpty(const Json* value) {
    return value && value->isString() ? value->AsString() : "";
}

}  // namespace

std::vector<CalibrationPreset> CalibrationPreset::LoadDefaults() {
    const MachineInfo& machine = Application::machine();
    return ParseDefaults(Resources::Text("data/CalibrationPresets.csv"),
                         {scrMisc::platform, machine.operatingSystem, machine.model});
}

std::vector<CalibrationPreset> CalibrationPreset::ParseDefaults(std::string_view table, const Machine& machine) {
    std::vector<CalibrationPreset> presets;
    bool pastHeader = false;
    for (const std::string& line : Strings::Split(table, '\n')) {
        if (!pastHeader) {
            // Everything up to and including the line that starts with "Platform" is passed over.
            // A table without such a line yields no presets and no warning.
            pastHeader = line.starts_with("Platform");
        } else if (const Row row = Strings::Split(line, ','); const std::optional<Numbers> numbers = NumbersOf(row)) {
            if (Suits(row, machine)) presets.push_back(PresetOf(row, *numbers));
        } else if (!Strings::Trim(line).empty()) {
            // Blank lines, such as the one after a final newline, are passed over silently.
            Log::Warning("CalibrationPresets: skipped the malformed row {}", line);
        }
    }
    return presets;
}

bool CalibrationPreset::StringMatchesFilter(std::string_view text, std::string_view filter) {
    if (filter == "*") return true;
    // Opening and closing brackets differ and cannot overlap, so the filter has at least four
    // characters here and the subtraction cannot wrap. "[[Pro]]" has seven, so three are taken
    // from index 2: "Pro".
    if (filter.starts_with("[[") && filter.ends_with("]]"))
        return Strings::Contains(text, filter.substr(2, filter.size() - 4));
    return text == filter;
}

Json CalibrationPreset::ToDict() const {
    return JsonObject{{"outputType", EnumName(outputType)}, {"deviceName", outputName}, {"inputOffset", inputOffset}};
}

void CalibrationPreset::FromDict(const Json& dict) {
    // Read first because it can throw: a preset without an offset is left as it was. Priority and
    // confidence are never touched, so the caller's values remain.
    inputOffset = dict["inputOffset"].AsInt();
    outputName = TextOrEmpty(dict.Find("deviceName"));
    // A missing or unknown type falls back to Speaker.
    outputType = JXUtils::ParseEnum(TextOrEmpty(dict.Find("outputType")), AudioOutputType::Speaker);
}

std::string CalibrationPreset::ToString() const {
    return fmt::format("type: {}, name: {}, inputOffset: {}, priority: {}, confident: {}", EnumName(outputType),
                       outputName, inputOffset, priority, confident ? "True" : "False");
}

std::string CalibrationPreset::ReadableOutputName() const {
    if (outputType == AudioOutputType::Speaker) return JXString::Get("audioOutput.speaker");
    if (outputType == AudioOutputType::Wired) return JXString::Get("audioOutput.wired");
    // This is the device's own text, so callers that show it strip its tags first.
    return outputName;
}

}  // namespace twofold
