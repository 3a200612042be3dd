// The text of an input field with its caret and selection, and the rules for changing them. Positions are byte offsets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace twofold::ui {

// What may be typed or pasted. Text set from code is taken as it is.
enum class ContentKind { Any, Integer, Decimal, Hexadecimal };

struct TextRules {
    ContentKind kind = ContentKind::Any;
    std::size_t characterLimit = 0;  // 0 for none
    bool multiline = false;
};

class TextEditing {
public:
    const std::string& text() const { return text_; }
    // Puts the caret at the end.
    void SetText(std::string text);

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    void MoveCaret(std::size_t position, bool extendSelection);
    void SelectAll();
    void SelectWordAt(std::size_t position);

    // The next place for the caret, a character or a word away.
    std::size_t Before(bool byWord) const;
    std::size_t After(bool byWord) const;

    // Replaces the selection with as much of `typed` as the rules allow. When they allow none of it, nothing changes.
    void Insert(std::string_view typed, const TextRules& rules);
    // Removes the selection or, without one, the text between the caret and `position`.
    void Erase(std::size_t position);

private:
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace twofold::ui
