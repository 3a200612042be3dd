/*
 * Splits the source text of an enum's values into names and numbers, then searches them in order
 * of declaration. The names are views into that text, which must outlive the table, as the macro's
 * literals do.
 */
#include "platform/system/EnumNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace twofold {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    int value = 0;
    for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
        const std::string_view item = declaration.substr(start, declaration.find(',', start) - start);
        if (const size_t equals = item.find('='); equals != std::string_view::npos) {
            // Overwrites the running count, so later names go on from it: "A, B = 5, C" gives 0, 5
            // and 6.
            std::from_chars(item.data() + item.find_first_not_of(' ', equals + 1), item.data() + item.size(), value);
        }
        entries_.push_back({item.substr(0, item.find_first_of(" =")), value++});
        start += item.size();
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // When two names share a value, the one declared first is returned.
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::string_view() : entry->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    // Taken as unsigned char because tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const Entry& entry : entries_) {
        if (std::ranges::equal(entry.name, name, sameLetter)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace twofold
