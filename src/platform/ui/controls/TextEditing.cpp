/*
 * Keeps a text with a caret and an anchor, both byte offsets into UTF-8, between which lies the
 * selection. Before and After only work out positions, for MoveCaret or Erase to use. Insert
 * replaces the selection and passes each typed character through Admit, which may change or refuse
 * it.
 */
#include "platform/ui/controls/TextEditing.h"

#include <cctype>

#include "platform/system/Utf8.h"
#include "platform/text/RichText.h"

namespace twofold::ui {
namespace {

enum class CharacterClass { Blank, Word, Punctuation };

CharacterClass ClassAt(std::string_view text, std::size_t position) {
    const auto byte = static_cast<unsigned char>(text[position]);
    // Bytes from 0x80 up belong to characters outside ASCII, which all count as parts of words.
    if (byte >= 0x80 || byte == '_' || std::isalnum(byte)) return CharacterClass::Word;
    return std::isspace(byte) ? CharacterClass::Blank : CharacterClass::Punctuation;
}

// All bytes of a character share its class, so these two stop between characters.
std::size_t SkipBack(std::string_view text, std::size_t position, CharacterClass skipped) {
    while (position > 0 && ClassAt(text, position - 1) == skipped) --position;
    return position;
}

std::size_t SkipOn(std::string_view text, std::size_t position, CharacterClass skipped) {
    while (position < text.size() && ClassAt(text, position) == skipped) ++position;
    return position;
}

// What a typed character becomes between two pieces of text; 0 when it is refused.
char32_t Admit(char32_t typed, std::string_view before, std::string_view after, const TextRules& rules) {
    if (rules.kind == ContentKind::Any) {
        if (typed == '\n') return rules.multiline ? '\n' : ' ';
        if (typed == '\t') return ' ';
        return typed < ' ' || typed == 0x7F ? 0 : typed;
    }
    // Also keeps the value within what the <cctype> functions accept.
    if (typed >= 0x80) return 0;
    if (rules.kind == ContentKind::Hexadecimal) return std::isxdigit(static_cast<int>(typed)) ? typed : 0;

    // Nothing may go in front of a minus sign: with the caret before "-5", a 3 is refused.
    if (before.empty() && after.starts_with('-')) return 0;
    if (typed == '-') return before.empty() ? typed : 0;
    // Many keypads type a comma.
    if (rules.kind == ContentKind::Decimal && (typed == '.' || typed == ',')) {
        return before.find('.') == std::string_view::npos && after.find('.') == std::string_view::npos ? '.' : 0;
    }
    return std::isdigit(static_cast<int>(typed)) ? typed : 0;
}

}  // namespace

void TextEditing::SetText(std::string text) {
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
}

void TextEditing::MoveCaret(std::size_t position, bool extendSelection) {
    // Limited to the end, but not moved to a character's boundary; that is up to the caller.
    caret_ = std::min(position, text_.size());
    if (!extendSelection) anchor_ = caret_;
}

void TextEditing::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditing::SelectWordAt(std::size_t position) {
    if (text_.empty()) return;
    // A position behind the last character picks the word or run that ends there.
    position = std::min(position, text_.size() - 1);
    const CharacterClass found = ClassAt(text_, position);
    anchor_ = SkipBack(text_, position, found);
    caret_ = SkipOn(text_, position, found);
}

std::size_t TextEditing::Before(bool byWord) const {
    if (!byWord) return caret_ == 0 ? 0 : Utf8::PreviousCharacter(text_, caret_);
    // Skips blanks first, then one run of a single class: from the end of "one two  " back to 7,
    // then to 4.
    const std::size_t wordEnd = SkipBack(text_, caret_, CharacterClass::Blank);
    return wordEnd == 0 ? 0 : SkipBack(text_, wordEnd, ClassAt(text_, wordEnd - 1));
}

std::size_t TextEditing::After(bool byWord) const {
    if (!byWord) return caret_ == text_.size() ? caret_ : Utf8::NextCharacter(text_, caret_);
    // Stops at the end of the next run, not at its start: from 3 in "one two" on to 4, then to 7.
    const std::size_t wordStart = SkipOn(text_, caret_, CharacterClass::Blank);
    return wordStart == text_.size() ? wordStart : SkipOn(text_, wordStart, ClassAt(text_, wordStart));
}

void TextEditing::Insert(std::string_view typed, const TextRules& rules) {
    std::string before = text_.substr(0, selectionBegin());
    const std::string after = text_.substr(selectionEnd());
    // No text shows more than its maximum, so a huge paste stops there.
    const std::size_t limit = rules.characterLimit > 0 ? rules.characterLimit : MAX_TEXT_LENGTH;
    // Counts characters, not bytes, and leaves out the selection, since it is being replaced.
    std::size_t length = Utf8::Length(before) + Utf8::Length(after);
    for (const char32_t character : Utf8::Decode(Utf8::Prefix(typed, MAX_TEXT_LENGTH))) {
        const char32_t admitted = length < limit ? Admit(character, before, after, rules) : 0;
        if (!admitted) continue;
        // before grows as it goes, so later characters are judged with the earlier ones in place:
        // "1.2.3" pasted into an empty decimal field becomes "1.23".
        Utf8::Append(before, admitted);
        ++length;
    }
    // When nothing was admitted the selection survives, so a refused key does not delete it.
    if (before.size() == selectionBegin()) return;
    caret_ = anchor_ = before.size();
    text_ = before + after;
}

void TextEditing::Erase(std::size_t position) {
    // Without a selection, one is stretched from the caret to position and then removed; if the
    // two are equal, nothing goes.
    if (!hasSelection()) MoveCaret(position, true);
    text_.erase(selectionBegin(), selectionEnd() - selectionBegin());
    caret_ = anchor_ = selectionBegin();
}

}  // namespace twofold::ui
