// Enumerations whose values are stored and shown by name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Declares an enum class at namespace scope together with its names. Explicit values must be decimal literals.
#define TWOFOLD_NAMED_ENUM(Type, ...)                                 \
    enum class Type { __VA_ARGS__ };                                  \
    inline const ::twofold::EnumTable& TableOf(Type) {                \
        static const ::twofold::EnumTable table(#Type, #__VA_ARGS__); \
        return table;                                                 \
    }                                                                 \
    static_assert(true)

namespace twofold {

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view typeName() const { return typeName_; }
    const std::vector<Entry>& entries() const { return entries_; }

    // Empty for a value without a name.
    std::string_view NameOf(int value) const;
    // Letter case is ignored.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view typeName_;
    std::vector<Entry> entries_;
};

template <typename Enum>
std::string_view EnumName(Enum value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <typename Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const std::optional<int> value = TableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <typename Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : TableOf(Enum{}).entries()) values.push_back(static_cast<Enum>(entry.value));
    return values;
}

}  // namespace twofold
