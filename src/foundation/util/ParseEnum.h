// Enumeration values from the names that files and saves hold.
#pragma once

#include <string_view>
#include <vector>

#include "platform/system/EnumNames.h"

namespace twofold::JXUtils {

int ParseEnumValue(const EnumTable& table, std::string_view text, int fallback);

// Takes a name in any letter case, a number, or several names joined by commas (their bitwise union). Anything that
// does not come to a value of the enumeration gives a warning and the fallback, so the result is safe as an index.
template <typename Enum>
Enum ParseEnum(std::string_view text, Enum fallback = Enum{}) {
    return static_cast<Enum>(ParseEnumValue(TableOf(fallback), text, static_cast<int>(fallback)));
}

template <typename Enum>
std::vector<Enum> GetValues() {
    return EnumValues<Enum>();
}

}  // namespace twofold::JXUtils
