// What one property of an event type is: its kind, default and limits, and how the editor shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/model/PropertyValue.h"

namespace twofold {
class Json;
class JsonObject;
}  // namespace twofold

namespace twofold::KORVAN {

struct LevelEventInfo;

// `Export` is a button in the inspector and has no value.
TWOFOLD_NAMED_ENUM(PropertyType, NotAssigned, Bool, Int, Float, String, Color, File, Enum, Vector2, Tile, Export,
                   Rating);
TWOFOLD_NAMED_ENUM(ControlType, NotAssigned, InputField, ColorPicker, Dropdown, ToggleGroup, File, Hidden);

// Holds when another property of the same event has this value.
struct PropertyCondition {
    std::string key;
    std::string value;
};

struct PropertyInfo {
    // Throws when the description is malformed.
    PropertyInfo(const JsonObject& dict, LevelEventInfo* owner);

    // These clamp to the limits.
    float Validate(float value) const;
    int Validate(int value) const;
    Vec2 Validate(Vec2 value) const;

    // A value from a file, converted to this property's kind. Throws JsonError when it cannot be.
    PropertyValue Decode(const Json& value) const;

    bool hasValue() const { return type != PropertyType::Export && type != PropertyType::NotAssigned; }

    std::string name;
    PropertyType type = PropertyType::NotAssigned;
    const EnumTable* enumType = nullptr;  // of Enum and Tile properties
    LevelEventInfo* levelEventInfo;
    PropertyValue value_default;

    int int_min = 0;
    int int_max = 0;
    float float_min = 0;
    float float_max = 0;
    Vec2 minVec{0};
    Vec2 maxVec{0};
    bool color_usesAlpha = false;

    ControlType controlType = ControlType::NotAssigned;
    std::string unit;
    // Replaces the label's usual key; the empty key means no label.
    std::optional<std::string> customLocalizationKey;
    bool required = false;
    std::vector<PropertyCondition> enableIfVals;
    std::vector<PropertyCondition> disableIfVals;
    // The editor's latest verdict on those conditions, for whichever event of the type it showed last.
    bool isEnabled = true;
};

}  // namespace twofold::KORVAN
