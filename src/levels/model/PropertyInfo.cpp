/*
 * Builds the description of one property from its metadata and uses it to read and limit values of
 * that property. The constructor settles the kind first, then the default, then the limits, and
 * each step relies on the one for the kind. Decode later turns a JSON value into that kind, and
 * the Validate overloads bring a number or vector within the limits. Some bad values throw
 * JsonError, while others are logged and replaced by the default.
 */
#include "levels/model/PropertyInfo.h"

#include <array>
#include <limits>

#include "foundation/strings/JXString.h"
#include "foundation/util/ParseEnum.h"
#include "levels/model/LevelFileValues.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold::KORVAN {
namespace {

using JXEditorUtils::DecodeString;

constexpr std::string_view ENUM_PREFIX = "Enum:";
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

// Metadata can name only the enumerations listed here, so a new one must be added before a
// property can use it. The array is local, but the result refers to the table itself and not to
// the array's pointer.
const EnumTable& EnumerationNamed(std::string_view name) {
    const std::array tables{
        &TableOf(Toggle{}),
        &TableOf(SpeedType{}),
        &TableOf(TileRelativeTo{}),
        &TableOf(TrackColorType{}),
        &TableOf(TrackColorPulse{}),
        &TableOf(TrackStyle{}),
        &TableOf(TrackAnimationType{}),
        &TableOf(TrackAnimationType2{}),
        &TableOf(BgDisplayMode{}),
        &TableOf(CamMovementType{}),
        &TableOf(DecPlacementType{}),
        &TableOf(FlashPlane{}),
        &TableOf(Filter{}),
        &TableOf(HitSound{}),
        &TableOf(Ease{}),
    };
    const auto table = std::ranges::find(tables, name, &EnumTable::typeName);
    if (table == tables.end()) throw JsonError(fmt::format("there is no enumeration called \"{}\"", name));
    return **table;
}

// By its name in exact letter case, or by its number.
EnumValue DecodeEnum(const EnumTable& table, const Json& value) {
    // `text` may be a view into `printed`, which therefore has to live until the end of the
    // function.
    const std::string printed = value.isString() ? "" : value.ToText();
    const std::string_view text = Strings::Trim(value.isString() ? value.AsString() : printed);
    const std::optional<int> number = Strings::ParseInt(text);
    for (const EnumTable::Entry& entry : table.entries()) {
        // When the text is no number, `number` is empty and equals no entry's value, so only the
        // name can match. The text "2" and the number 2 both find the entry whose value is 2.
        if (entry.name == text || entry.value == number) return {table, entry.value};
    }
    throw JsonError(fmt::format("\"{:.40}\" is no {}", text, table.typeName()));
}

Vec2 DecodeVector(const Json& value) {
    const float y = value[1].ToFloat();
    return {value[0].ToFloat(), y};
}

TileReference DecodeTile(const Json& value) {
    const EnumValue relativeTo = DecodeEnum(TableOf(TileRelativeTo{}), value[1]);
    return {value[0].ToInt(), static_cast<TileRelativeTo>(relativeTo.value)};
}

// A title such as 2048 or a colour such as 112233 is easily written without its quotes.
std::optional<std::string> DecodeText(const Json& value) {
    // The number is printed back as text, so 112233 becomes "112233". Null counts as an empty
    // text; other kinds that are no string give none, and Decode then falls back to the default.
    if (value.isNumber()) return value.ToText();
    if (value.isNull()) return "";
    return DecodeString(value);
}

// The list is flat, with keys and values in turn: "a", "1", "b", "2" gives the pairs a with 1 and
// b with 2. An odd count drops the whole list, as it is unclear which partner is absent. Elements
// that are no strings become empty texts.
std::vector<PropertyCondition> ReadConditions(const Json* list) {
    if (!list) return {};
    const auto texts = JXEditorUtils::DecodeStringArray(*list);
    if (texts.size() % 2 != 0) {
        Log::Warning("Not all keys have values");
        return {};
    }
    std::vector<PropertyCondition> conditions;
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        conditions.push_back({texts[i].value_or(""), texts[i + 1].value_or("")});
    }
    return conditions;
}

void ReadKind(PropertyInfo& info, std::string_view kind) {
    if (kind.starts_with(ENUM_PREFIX)) {
        info.type = PropertyType::Enum;
        // "Enum:Ease" leaves "Ease" to look up. An unknown enumeration throws, whereas an unknown
        // kind below is only logged.
        info.enumType = &EnumerationNamed(kind.substr(ENUM_PREFIX.size()));
        return;
    }
    const PropertyType type = EnumFromName<PropertyType>(kind).value_or(PropertyType::NotAssigned);
    // Comparing the name again demands the exact spelling. A bare "Enum" is refused because it
    // does not say which table to use.
    if (type == PropertyType::NotAssigned || type == PropertyType::Enum || EnumName(type) != kind) {
        Log::Warning("didn't recognize type: {}", kind);
        return;
    }
    info.type = type;
    // A tile also has an enumeration, for what its offset is relative to.
    if (type == PropertyType::Tile) info.enumType = &TableOf(TileRelativeTo{});
}

// Used when the metadata gives no default. An enum then takes the number 0 and logs a warning,
// since its metadata ought to choose one.
PropertyValue ImpliedDefault(const PropertyInfo& info) {
    switch (info.type) {
        case PropertyType::Bool: return false;
        case PropertyType::Int:
        case PropertyType::Rating: return 0;
        case PropertyType::Float: return 0.0f;
        case PropertyType::String:
        case PropertyType::File: return "";
        case PropertyType::Color: return "ffffff";
        case PropertyType::Vector2: return Vec2(0);
        case PropertyType::Tile: return TileReference{};
        case PropertyType::Enum:
            Log::Warning("Default value for type: {} doesn't exist; it should for enums.", info.enumType->typeName());
            return EnumValue(*info.enumType, 0);
        default: return {};
    }
}

// Bool and the kinds of text are handled here because Decode answers a mismatch in them with
// value_default, which is not set yet. The other kinds never reach that fallback.
PropertyValue ReadDefault(const PropertyInfo& info, const Json* given) {
    if (!given) return ImpliedDefault(info);
    switch (info.type) {
        case PropertyType::Bool: return given->AsBool();
        case PropertyType::String: return JXString::Get(given->AsString());
        case PropertyType::Color:
        case PropertyType::File: return DecodeString(*given).value_or("");
        default: return info.Decode(*given);
    }
}

// A limit that is not given becomes the widest value of its type, so Validate needs no special
// case for it. Kinds not named here keep the limits they were constructed with.
void ReadLimits(PropertyInfo& info, const Json* min, const Json* max) {
    if (info.type == PropertyType::Int || info.type == PropertyType::Tile) {
        info.int_min = min ? min->ToInt() : std::numeric_limits<int>::min();
        info.int_max = max ? max->ToInt() : std::numeric_limits<int>::max();
    } else if (info.type == PropertyType::Float) {
        info.float_min = min ? min->ToFloat() : -UNBOUNDED;
        info.float_max = max ? max->ToFloat() : UNBOUNDED;
    } else if (info.type == PropertyType::Vector2) {
        info.minVec = min ? DecodeVector(*min) : Vec2(-UNBOUNDED);
        info.maxVec = max ? DecodeVector(*max) : Vec2(UNBOUNDED);
    }
}

template <typename T>
T Clamped(T value, T min, T max) {
    // With limits 1 and 10, 0 gives 1 and 15 gives 10. Unlike std::clamp, this has a defined
    // result even when min exceeds max.
    return value < min ? min : std::min(value, max);
}

}  // namespace

PropertyInfo::PropertyInfo(const JsonObject& dict, LevelEventInfo* owner)
    : name(DecodeString(dict["name"]).value_or("")), levelEventInfo(owner) {
    if (const Json* text = dict.Find("unit")) unit = DecodeString(*text).value_or("");
    if (const Json* key = dict.Find("key")) customLocalizationKey = DecodeString(*key);
    if (const Json* control = dict.Find("control")) {
        controlType = JXUtils::ParseEnum(DecodeString(*control).value_or(""), ControlType::NotAssigned);
    }
    enableIfVals = ReadConditions(dict.Find("enableIf"));
    disableIfVals = ReadConditions(dict.Find("disableIf"));
    if (const Json* flag = dict.Find("required")) required = flag->AsBool();

    // This order matters: the default is read according to the kind and needs enumType for enums,
    // and the limits are read according to the kind too.
    ReadKind(*this, DecodeString(dict["type"]).value_or(""));
    value_default = ReadDefault(*this, dict.Find("default"));
    ReadLimits(*this, dict.Find("min"), dict.Find("max"));
}

float PropertyInfo::Validate(float value) const {
    return Clamped(value, float_min, float_max);
}

int PropertyInfo::Validate(int value) const {
    return Clamped(value, int_min, int_max);
}

Vec2 PropertyInfo::Validate(Vec2 value) const {
    // Each axis is limited by itself, so the direction of the vector may change.
    return {Clamped(value.x, minVec.x, maxVec.x), Clamped(value.y, minVec.y, maxVec.y)};
}

// Numbers, enums, vectors and tiles throw on a value they cannot read. Bool and the kinds of text
// leave the switch instead, which logs the mismatch and gives the default.
PropertyValue PropertyInfo::Decode(const Json& value) const {
    switch (type) {
        case PropertyType::Int:
        case PropertyType::Rating: return value.ToInt();
        case PropertyType::Float: return value.ToFloat();
        case PropertyType::Enum: return DecodeEnum(*enumType, value);
        case PropertyType::Vector2: return DecodeVector(value);
        case PropertyType::Tile: return DecodeTile(value);
        case PropertyType::Bool:
            // Only a JSON boolean will do here; a number or a string such as "true" takes the
            // default.
            if (value.isBool()) return value.AsBool();
            break;
        case PropertyType::String:
        case PropertyType::Color:
        case PropertyType::File:
            if (auto text = DecodeText(value)) return std::move(*text);
            break;
        case PropertyType::Export:
        case PropertyType::NotAssigned: return {};
    }
    Log::Warning("\"{}\" is not of type {}, so it takes its default", name, EnumName(type));
    return value_default;
}

}  // namespace twofold::KORVAN
