// Texts as a reader of American English orders them: by letter first, then by accent, then by case.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace twofold::Collation {

std::weak_ordering Compare(std::string_view a, std::string_view b);

// In every script, unlike Strings::Lower and Strings::Upper.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

}  // namespace twofold::Collation
