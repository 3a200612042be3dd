// A box to type in. Editing starts with a press or with the focus, and ends with Return (in a single-line field), with
// Tab, which moves on to the next field, with Escape, which restores the text, or when the focus goes elsewhere.
#pragma once

#include <string>

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/TextEditing.h"

namespace twofold::ui {

class Text;
class TextMarks;

class InputField final : public Control {
public:
    TextRules rules;
    Signal<const std::string&> changed;
    // Not emitted when the field is hidden or destroyed while being edited.
    Signal<const std::string&> editEnded;

    // The label's parent is the window in which it scrolls, and should clip it. The field places the label.
    Handle<Text> label;
    // Shown while there is no text.
    Handle<Text> placeholder;
    Color caretColor = Colors::White;
    Color selectionColor{1, 1, 1, 0.3f};

    const std::string& text() const { return editing_.text(); }
    void SetText(std::string text);
    const TextEditing& editing() const { return editing_; }
    bool isEditing() const { return isEditing_; }

    bool takesKeyboard() const override { return isEditing_; }

private:
    bool engaged() const override { return isEditing_; }
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnKeystroke(const Keystroke& stroke) override;
    bool OnPointerDown(const Pointer& pointer) override;
    bool OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    bool RunShortcut(const Keystroke& stroke);
    bool MoveCaret(const Keystroke& stroke);
    void Edit(const Keystroke& stroke);
    void FocusNeighbour(int direction);
    std::size_t PositionAt(Vec2 pixels) const;
    std::size_t PositionLinesAway(int lines) const;
    std::size_t EndOfLine() const;

    Box& window() const;
    void Show();
    void PlaceLabel();
    void FollowCaret();
    void ShowMarks();
    Rect CaretRect() const;
    void AnnounceCaret();

    TextEditing editing_;
    std::string textBeforeEdit_;
    std::string composition_;
    bool isEditing_ = false;
    std::int64_t focusedInFrame_ = -1;
    std::optional<Rect> announcedCaret_;
    Vec2 scroll_{0};
    Vec2 windowSize_{0};
    Handle<TextMarks> marks_;
};

}  // namespace twofold::ui
