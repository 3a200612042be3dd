/*
 * Turns property descriptions into what the inspector shows and accepts, without keeping any
 * state. Labels and choices are read when a form is built. The Valid functions take typed text to
 * a value that can be stored: they parse it, apply the description's limits and, for floats, round
 * to what the text form can hold. CheckIfEnabled weighs an event's values against the conditions
 * in the description, through Matches.
 */
#include "editor/inspector/PropertyRules.h"

#include "foundation/Diagnostics.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/system/Strings.h"

namespace twofold::KORVAN::PropertyRules {
namespace {

std::string PlainLabel(const PropertyInfo& info) {
    // A custom key that is present but empty means no label on purpose, unlike an absent key,
    // which leads to the lookups below.
    if (const std::optional<std::string>& key = info.customLocalizationKey) {
        return key->empty() ? "" : JXString::Get(*key);
    }
    bool exists = false;
    // The type's own wording goes first, under "editor.<type>.<property>", and then the one that
    // all types share, under "editor.<property>".
    const std::string own = JXString::GetWithCheck("editor." + info.levelEventInfo->name + "." + info.name, exists);
    return exists ? own : JXString::Get("editor." + info.name);
}

bool IsOffered(const PropertyInfo& info, std::string_view choice) {
    // Compares addresses, which tells whether the property uses this very table of names.
    if (info.enumType == &TableOf(Ease{})) return choice != "Unset";
    // The camera has no last position before the level begins.
    return choice != "LastPosition" || info.levelEventInfo->type != LevelEventType::CameraSettings;
}

// Commas separate thousands.
std::optional<float> ReadFloat(std::string_view typed) {
    // A comma is dropped, never read as a decimal mark: "1,250.5" gives 1250.5, and "1,5" gives
    // 15.
    return Strings::ParseFloat(Strings::Replace(typed, ",", ""));
}

// So that what is stored is exactly what is shown, and what the file will hold.
float AsShown(float value) {
    return Strings::ParseFloat(Strings::FloatText(value)).value_or(value);
}

bool Matches(const PropertyCondition& condition, const PropertyInfo& info, const LevelEvent& evnt) {
    const PropertyInfo* other = info.levelEventInfo->propertiesInfo.Find(condition.key);
    // A condition on a property that is unknown or absent from the event does not hold. It then
    // neither enables nor disables anything.
    if (!other || !evnt.Has(condition.key)) return false;
    switch (other->type) {
        case PropertyType::String:
        case PropertyType::File:
        case PropertyType::Enum: return ToString(evnt[condition.key]) == condition.value;
        case PropertyType::Int:
        // A condition that is no number parses to an empty optional, which equals no int, so it
        // does not hold.
        case PropertyType::Rating: return Strings::ParseInt(condition.value) == evnt.GetInt(condition.key);
        case PropertyType::Float: {
            const std::optional<float> wanted = Strings::ParseFloat(condition.value);
            return wanted && NearlyEqual(*wanted, evnt.GetFloat(condition.key));
        }
        default: return false;
    }
}

}  // namespace

std::string Label(const PropertyInfo& info) {
    // The asterisk is added even to an empty label, so a required property always has some text in
    // its header.
    return PlainLabel(info) + (info.required ? " <color=red>*</color>" : "");
}

std::vector<EnumValue> Choices(const PropertyInfo& info) {
    // A Bool has no table of its own and borrows that of Toggle. For other types enumType must be
    // set, as it is dereferenced.
    const EnumTable& type = info.type == PropertyType::Bool ? TableOf(Toggle{}) : *info.enumType;
    std::vector<EnumValue> choices;
    for (const EnumTable::Entry& entry : type.entries()) {
        if (IsOffered(info, entry.name)) choices.emplace_back(type, entry.value);
    }
    return choices;
}

int ValidInt(const PropertyInfo& info, std::string_view typed) {
    if (const std::optional<int> value = Strings::ParseInt(typed)) return info.Validate(*value);
    printw("[{}] Invalid int value: {}", info.name, typed);
    // The default is returned as it stands, without Validate. A Tile property's default is a
    // reference to a tile, of which the offset is the number being typed.
    const auto* tile = std::get_if<TileReference>(&info.value_default);
    return tile ? tile->offset : std::get<int>(info.value_default);
}

float ValidFloat(const PropertyInfo& info, std::string_view typed) {
    // The limits come first and the rounding last, so that the result is a value that reads back
    // the same.
    if (const std::optional<float> value = ReadFloat(typed)) return AsShown(info.Validate(*value));
    printw("[{}] Invalid float value: {}", info.name, typed);
    return std::get<float>(info.value_default);
}

std::string ValidColor(const PropertyInfo& info, std::string_view typed) {
    if (!JXUtils::IsHex(typed) || (typed.size() != 6 && typed.size() != 8)) {
        return std::get<std::string>(info.value_default);
    }
    // Without alpha, the last two of eight digits are cut: "ff8800cc" becomes "ff8800". With
    // alpha, six digits stay six, as substr stops at the end of the text.
    return std::string(typed.substr(0, info.color_usesAlpha ? 8 : 6));
}

Vec2 ValidVector(const PropertyInfo& info, std::string_view typedX, std::string_view typedY) {
    const std::optional<float> x = ReadFloat(typedX);
    const std::optional<float> y = ReadFloat(typedY);
    if (!x || !y) printw("Invalid coordinates: {}, {}", typedX, typedY);
    if (!y) return Vec2(0);
    const Vec2 valid = info.Validate(Vec2(x.value_or(0), *y));
    return {x ? AsShown(valid.x) : 0, AsShown(valid.y)};
}

bool CheckIfEnabled(const PropertyInfo& info, const LevelEvent& evnt) {
    const auto holds = [&](const PropertyCondition& condition) { return Matches(condition, info, evnt); };
    // One enabling condition is enough, but a single disabling one overrides them all. The check
    // for an empty list is needed because any_of finds nothing in it, which would lock every
    // property that has no conditions.
    return (info.enableIfVals.empty() || std::ranges::any_of(info.enableIfVals, holds)) &&
           std::ranges::none_of(info.disableIfVals, holds);
}

}  // namespace twofold::KORVAN::PropertyRules
