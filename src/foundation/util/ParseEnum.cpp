/*
 * Turns text into an enumeration value by trying it as one name, then as a number, then as a
 * comma-separated union of names. Whatever fails ends in a warning and the fallback.
 */
#include "foundation/util/ParseEnum.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold::JXUtils {
namespace {

std::optional<int> UnionOfNames(const EnumTable& table, std::string_view text) {
    int bits = 0;
    for (const std::string& name : Strings::Split(text, ',')) {
        const std::optional<int> value = table.ValueOf(Strings::Trim(name));
        // One unknown name voids the whole union.
        if (!value) return std::nullopt;
        bits |= *value;
    }
    return bits;
}

}  // namespace

int ParseEnumValue(const EnumTable& table, std::string_view text, int fallback) {
    if (const std::optional<int> named = table.ValueOf(text)) return *named;

    std::optional<int> value = Strings::ParseInt(text);
    if (!value) value = UnionOfNames(table, text);
    // The number or union needs a name of its own: 1 and 2 combine to 3, which passes only if the
    // table names 3.
    if (value && !table.NameOf(*value).empty()) return *value;

    Log::Warning("ParseEnum(): Returned default value {} because couldn't find string value {}", table.NameOf(fallback),
                 text);
    return fallback;
}

}  // namespace twofold::JXUtils
