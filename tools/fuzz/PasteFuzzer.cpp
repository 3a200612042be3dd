// Text pasted into one of the inspector's fields, read as that property's value as the inspector reads it, and then
// saved and read back with its level: whatever was pasted, the value kept must stay within the property's limits and
// survive the level file unchanged. The editor's own clipboard of floors holds no text, so this is all that a paste
// hands to a parser.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "editor/inspector/PropertyRules.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/system/Json.h"
#include "platform/system/Utf8.h"
#include "platform/ui/controls/TextEditing.h"

namespace twofold {
namespace {

using namespace KORVAN;

constexpr std::size_t LONGEST_TEXT = 512;
constexpr int MOST_STEPS = 24;

bool IsTyped(PropertyType type) {
    using enum PropertyType;
    return type == Int || type == Float || type == Color || type == Vector2 || type == Tile || type == String ||
           type == File;
}

bool IsWellFormed(std::string_view text) {
    return Utf8::Encode(Utf8::Decode(text)) == text;
}

// A field as the inspector has it: showing a value, which holds no malformed bytes since the level's reader and the
// field itself replace them, with the caret and the selection moved as the keys move them, and then the paste.
std::string Paste(FuzzedDataProvider& input, bool multiline) {
    ui::TextEditing field;
    field.SetText(Utf8::Encode(Utf8::Decode(input.ConsumeRandomLengthString(LONGEST_TEXT))));
    field.MoveCaret(0, false);
    for (const bool selecting : {false, true}) {
        for (int steps = input.ConsumeIntegralInRange(0, MOST_STEPS); steps > 0; --steps) {
            field.MoveCaret(field.After(input.ConsumeBool()), selecting);
        }
    }
    field.Insert(input.ConsumeRandomLengthString(LONGEST_TEXT), {.multiline = multiline});
    if (field.caret() > field.text().size()) fuzz::Fail("The caret left the text");
    if (!IsWellFormed(field.text())) fuzz::Fail("A paste left malformed bytes in the text");
    return field.text();
}

PropertyValue Read(const PropertyInfo& info, FuzzedDataProvider& input) {
    switch (info.type) {
        case PropertyType::Int: return PropertyRules::ValidInt(info, Paste(input, false));
        case PropertyType::Float: return PropertyRules::ValidFloat(info, Paste(input, false));
        case PropertyType::Color: return PropertyRules::ValidColor(info, Paste(input, false));
        case PropertyType::Vector2: {
            const std::string x = Paste(input, false);
            return PropertyRules::ValidVector(info, x, Paste(input, false));
        }
        case PropertyType::Tile: {
            const auto tile = std::get<TileReference>(info.value_default);
            return TileReference{PropertyRules::ValidInt(info, Paste(input, false)), tile.relativeTo};
        }
        default: return Paste(input, info.name == EditorConstants::key_levelDesc);
    }
}

void CheckLimits(const PropertyInfo& info, const PropertyValue& value) {
    if (const int* number = std::get_if<int>(&value); number && info.int_max > info.int_min) {
        if (*number < info.int_min || *number > info.int_max) fuzz::Fail("An integer passed its limits: " + info.name);
    }
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        fuzz::Fail("A number is not finite: " + info.name);
    }
}

void CheckSurvivesTheFile(const LevelEventInfo& type, const PropertyInfo& info, const PropertyValue& value) {
    LevelData level;
    level.Setup();
    level.pathData = "RRRR";
    LevelEvent& event = level.levelEvents.emplace_back(1, type.type);
    event.Set(info.name, value);

    LevelData reread;
    try {
        reread.Decode(Json::Parse(level.Encode()).AsObject());
    } catch (const JsonError& error) {
        fuzz::Fail(fmt::format("A level with a pasted {} cannot be read again: {}", info.name, error.what()));
    }
    if (reread.levelEvents.size() != 1 || ToString(reread.levelEvents[0][info.name]) != ToString(value)) {
        fuzz::Fail(fmt::format("A pasted {} changed in the file: {}", info.name, ToString(value)));
    }
}

}  // namespace
}  // namespace twofold

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace twofold;
    fuzz::IsolateFromUser();
    static const Engine& engine = *new Engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
    (void)engine;
    KORVAN::SetupLevelEventsInfo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace twofold;
    using namespace twofold::KORVAN;
    FuzzedDataProvider input(data, size);
    const auto& types = GCS::levelEventsInfo;
    const LevelEventInfo& type =
        *std::next(types.begin(), input.ConsumeIntegralInRange<std::size_t>(0, types.size() - 1));
    std::vector<const PropertyInfo*> editable;
    for (const PropertyInfo& property : type.propertiesInfo) {
        // Choices are picked, not typed.
        if (IsTyped(property.type)) editable.push_back(&property);
    }
    if (editable.empty()) return 0;
    const PropertyInfo& info = *editable[input.ConsumeIntegralInRange<std::size_t>(0, editable.size() - 1)];

    const PropertyValue value = Read(info, input);
    CheckLimits(info, value);
    CheckSurvivesTheFile(type, info, value);
    return 0;
}
