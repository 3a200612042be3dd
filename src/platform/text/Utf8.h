// Helpers for UTF-8 text. Any bytes are safe: each ill-formed sequence reads as one replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace twofold::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads the code point at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Read(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

// In code points.
std::size_t Length(std::string_view text);
// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);

// The nearest byte offset after, or before, `offset` at which a caret may stand. An accent stays with its letter.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

// The same in every locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace twofold::Utf8
