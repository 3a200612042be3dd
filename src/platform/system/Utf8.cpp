/*
 * Decodes and encodes UTF-8 by hand and leaves caret positions and letter case to ICU. Next and
 * Append are the base: the functions that count, cut or convert characters loop over them, so
 * malformed input is treated alike in all of these. Positions are byte offsets throughout.
 */
#include "platform/system/Utf8.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

namespace twofold::Utf8 {
namespace {

bool IsCharacter(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

int EncodedLength(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < 0x10000 ? 3 : 4;
}

// Points the one iterator at `text`; making an iterator costs far more than using it.
UBreakIterator* CharacterBoundaries(std::string_view text) {
    // The iterator carries a text and a position, so each thread has its own. It refers to the
    // bytes of `text` without owning them and serves only until the next call on the same thread.
    UErrorCode status = U_ZERO_ERROR;
    thread_local const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    const icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    if (iterator.isValid()) ubrk_setUText(iterator.getAlias(), view.getAlias(), &status);
    if (iterator.isNull() || U_FAILURE(status)) throw std::runtime_error("The Unicode character rules are missing");
    return iterator.getAlias();
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits of the first byte give the length: 0xC3 has two. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so that it can start the next character. As the lead
        // byte is always taken, loops over Next come to an end.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text[at++] & 0x3F);
    }
    // The length test refuses overlong forms: C0 AF decodes to 0x2F, which needs one byte and not
    // two.
    return IsCharacter(code) && EncodedLength(code) == length ? code : REPLACEMENT;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = REPLACEMENT;
    const int length = EncodedLength(character);
    // The cast keeps the low byte: for length 3, 0x1FE0 becomes 0xE0. U+20AC is thus written as E2
    // 82 AC.
    const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += Next(text, at);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) Next(text, at);
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) Next(text, at);
    return text.substr(0, at);
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    // ICU counts in the units of the text it was given, here bytes, so the result needs no
    // conversion.
    const int next = ubrk_following(CharacterBoundaries(text), static_cast<int>(at));
    return next == UBRK_DONE ? text.size() : static_cast<std::size_t>(next);
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    if (at == 0) return 0;
    const int previous = ubrk_preceding(CharacterBoundaries(text), static_cast<int>(at));
    return previous == UBRK_DONE ? 0 : static_cast<std::size_t>(previous);
}

// The number of characters may change, as "ß" becomes "SS".
std::string ToUpper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

}  // namespace twofold::Utf8
