// Characters in UTF-8, the encoding of every std::string here. Malformed bytes read as the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace twofold::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The character that starts at byte `at`, which must lie inside the text; moves `at` past it.
char32_t Next(std::string_view text, std::size_t& at);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// In characters.
std::size_t Length(std::string_view text);
// The first `count` characters, or all when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);

// The nearest byte after, or before, `at` where a caret may stand. An accent stays with its letter.
std::size_t NextCharacter(std::string_view text, std::size_t at);
std::size_t PreviousCharacter(std::string_view text, std::size_t at);

// For every script, and the same in every locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace twofold::Utf8
