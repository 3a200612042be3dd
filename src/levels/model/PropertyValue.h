// The value of one property of a level event.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "levels/model/LevelEnums.h"
#include "platform/math/Math.h"

namespace twofold::KORVAN {

// A value of any named enumeration, which remembers which.
struct EnumValue {
    const EnumTable* type = nullptr;
    int value = 0;

    EnumValue(const EnumTable& table, int number) : type(&table), value(number) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> EnumValue(Enum named) : EnumValue(TableOf(named), static_cast<int>(named)) {}

    std::string_view name() const { return type->NameOf(value); }
    bool operator==(const EnumValue&) const = default;
};

// A floor, counted from the event's own, the first or the last.
struct TileReference {
    int offset = 0;
    TileRelativeTo relativeTo = TileRelativeTo::ThisTile;

    bool operator==(const TileReference&) const = default;
};

// Texts, file names and colours (RRGGBB or RRGGBBAA) are all strings.
using PropertyValue = std::variant<std::monostate, bool, int, float, std::string, EnumValue, Vec2, TileReference>;

// Such as "0.5", "Enabled", "(0.3, 1.0)" and "(2, End)".
std::string ToString(const PropertyValue& value);

// Levels play their vectors to one decimal place, however finely they are stored.
Vec2 RoundedToOneDecimal(Vec2 vector);

}  // namespace twofold::KORVAN
