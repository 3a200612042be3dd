/*
 * Turns keystrokes, pointer events and input-method composition into edits of editing_, and shows
 * the outcome through a label that slides behind its parent box. Once the text, caret or selection
 * has changed, Show writes the label, places it, scrolls to the caret and rebuilds the marks, in
 * that order because each step measures what the one before it set. Text still being composed
 * stays in composition_ and is only spliced into the label, so offsets in the label and in the
 * text can differ meanwhile. The late update polls for a new composition or window size and
 * reports where the caret is on the screen.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"

namespace twofold::ui {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 0.53;

}  // namespace

// The caret, the selection and the line under what the input method is composing.
class TextMarks final : public Graphic {
public:
    // In the label's space, for the marks are added to the label's own object and take its
    // transform.
    struct Mark {
        Rect rect;
        Color color;
    };

    std::vector<Mark> steady;
    std::optional<Mark> caret;
    // Set anew by each ShowMarks, so the caret stays solid for the first BLINK_SECONDS after a key
    // or a move.
    double caretMovedAt = 0;

    void Paint(const PaintContext& context) const override {
        const auto paint = [&](const Mark& mark) {
            const Color faded = mark.color.WithAlpha(mark.color.a * context.alpha);
            context.batcher.AddRect(nullptr, material, context.toWorld, mark.rect, {Vec2(0), Vec2(1)}, faded);
        };
        for (const Mark& mark : steady) paint(mark);
        // Even half-periods show the caret and odd ones hide it: 0.3 s after a move the quotient
        // floors to 0, shown; after 0.7 s to 1, hidden.
        if (caret && FloorToInt((Time::unscaledNow() - caretMovedAt) / BLINK_SECONDS) % 2 == 0) paint(*caret);
    }
};

void InputField::SetText(std::string text) {
    // Makes Escape return to this text, even when it is set in the middle of an edit.
    textBeforeEdit_ = text;
    editing_.SetText(std::move(text));
    Show();
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnLateUpdate() {
    if (!label) return;
    // Only the field being edited takes up the composition, which is shared by the whole
    // application.
    const bool composes = isEditing_ && composition_ != Input::composition();
    if (composes) composition_ = Input::composition();
    // A resized window changes the wrapping and the scroll limits, so this also runs for a field
    // that is not being edited.
    if (composes || window().size() != windowSize_) Show();
    // Asked every frame, since the label can move on the screen without any change to the text.
    if (isEditing_) AnnounceCaret();
}

void InputField::OnFocusChanged(bool focused) {
    isEditing_ = focused;
    if (focused) {
        // Lets OnPointerDown tell the press that gave the focus from later ones.
        focusedInFrame_ = Time::frame();
        textBeforeEdit_ = text();
        if (!rules.multiline) editing_.SelectAll();
        Show();
        return;
    }

    composition_.clear();
    // Forgotten, so that the next edit announces its caret even if it is in the same place.
    announcedCaret_.reset();
    scroll_ = Vec2(0);
    Application::EndTextEntry();
    if (!running()) return;
    Show();
    // A copy, for listeners often set the text.
    editEnded.Emit(std::string(text()));
}

void InputField::OnKeystroke(const Keystroke& stroke) {
    // While the input method composes, the editing keys are its own.
    if (stroke.key != Key::None && !(composition_.empty() && Input::composition().empty())) return;

    const bool enter = stroke.key == Key::Return || stroke.key == Key::KeypadEnter;
    if (stroke.key == Key::Tab) return FocusNeighbour(stroke.shift ? -1 : 1);
    if (enter && !rules.multiline) return ClearFocus();

    // A copy, for text() refers to the string about to be edited. Comparing the two keeps changed
    // silent when only the caret moved or the input was refused.
    const std::string before = text();
    if (stroke.key == Key::Escape) {
        editing_.SetText(textBeforeEdit_);
    } else if (!RunShortcut(stroke) && !MoveCaret(stroke)) {
        Edit(stroke);
    }
    Show();
    if (text() != before) changed.Emit(std::string(text()));
    // Comes last, so that changed reports the restored text before the edit ends.
    if (stroke.key == Key::Escape) ClearFocus();
}

bool InputField::RunShortcut(const Keystroke& stroke) {
    if (!stroke.ctrl) return false;
    switch (stroke.key) {
        case Key::A: editing_.SelectAll(); return true;
        case Key::V: editing_.Insert(Application::clipboardText(), rules); return true;
        case Key::C:
        case Key::X:
            // Still counts as handled, and leaves the clipboard as it was.
            if (!editing_.hasSelection()) return true;
            Application::SetClipboardText(editing_.selectedText());
            // With a selection, Erase ignores the position it is given.
            if (stroke.key == Key::X) editing_.Erase(editing_.caret());
            return true;
        default: return false;
    }
}

bool InputField::MoveCaret(const Keystroke& stroke) {
    // A plain Left or Right only drops the selection: with 2 to 5 selected, Left puts the caret at
    // 2 and Right at 5, without a further step.
    const bool collapses = editing_.hasSelection() && !stroke.shift && !stroke.ctrl;
    const bool wholeText = stroke.ctrl || !rules.multiline;
    const auto line = [&] { return label->layout().lines[label->layout().LineOf(editing_.caret())]; };

    std::size_t target = 0;
    switch (stroke.key) {
        case Key::Left: target = collapses ? editing_.selectionBegin() : editing_.Before(stroke.ctrl); break;
        case Key::Right: target = collapses ? editing_.selectionEnd() : editing_.After(stroke.ctrl); break;
        case Key::Up: target = PositionLinesAway(-1); break;
        case Key::Down: target = PositionLinesAway(1); break;
        case Key::Home: target = wholeText ? 0 : line().begin; break;
        case Key::End: target = wholeText ? text().size() : EndOfLine(); break;
        default: return false;
    }
    editing_.MoveCaret(target, stroke.shift);
    return true;
}

void InputField::Edit(const Keystroke& stroke) {
    switch (stroke.key) {
        // A keystroke without a key carries typed text.
        case Key::None: return editing_.Insert(stroke.text, rules);
        case Key::Return:
        case Key::KeypadEnter: return editing_.Insert("\n", rules);
        // Before and After give the far end of what to erase: one character away, or a word with
        // Ctrl.
        case Key::Backspace: return editing_.Erase(editing_.Before(stroke.ctrl));
        case Key::Delete: return editing_.Erase(editing_.After(stroke.ctrl));
        default: return;
    }
}

void InputField::FocusNeighbour(int direction) {
    std::vector<InputField*> fields = object().GetAbove<Canvas>()->object().GetAllBelow<InputField>();
    // This field stays in the list even when it is not usable, so the search below finds it and
    // count is at least 1.
    std::erase_if(fields, [this](const InputField* field) { return field != this && !field->usable(); });
    const auto count = std::ssize(fields);
    // Wraps around at both ends. Adding count keeps the remainder from going negative: going back
    // from the first of 3 fields gives (0 + 3 - 1) % 3 = 2.
    InputField& next = *fields[(std::ranges::find(fields, this) - fields.begin() + count + direction) % count];
    ClearFocus();
    SetFocus(&next);
    // Scrolls only if the focus really arrived there.
    if (auto* area = next.focused() ? next.object().GetAbove<ScrollArea>() : nullptr) area->Reveal(next.box());
}

bool InputField::OnPointerDown(const Pointer& pointer) {
    if (!Control::OnPointerDown(pointer)) return false;
    // The press that starts the edit of a single line leaves it all selected, ready to be typed over.
    if (!isEditing_ || (focusedInFrame_ == Time::frame() && !rules.multiline)) return true;

    if (pointer.clickCount == 1) editing_.MoveCaret(PositionAt(pointer.position), Input::ShiftHeld());
    if (pointer.clickCount == 2) editing_.SelectWordAt(PositionAt(pointer.position));
    if (pointer.clickCount > 2) editing_.SelectAll();
    Show();
    return true;
}

bool InputField::OnDragBegin(const Pointer& pointer) {
    // Starts from where the button went down, not from where the pointer was once the drag was
    // recognised. It also drops the full selection left by the press that began the edit.
    if (isEditing_) editing_.MoveCaret(PositionAt(pointer.pressPosition), Input::ShiftHeld());
    return isEditing_;
}

void InputField::OnDrag(const Pointer& pointer) {
    if (!isEditing_) return;
    editing_.MoveCaret(PositionAt(pointer.position), true);
    Show();
}

bool InputField::OnWheel(Vec2 notches) {
    if (!isEditing_ || label->box().size().y <= windowSize_.y) return false;
    // Two caret heights per notch; PlaceLabel limits the result. Show is avoided here, for its
    // FollowCaret would pull the view straight back to the caret.
    scroll_.y -= notches.y * 2 * CaretRect().height();
    PlaceLabel();
    return true;
}

std::size_t InputField::PositionAt(Vec2 pixels) const {
    const std::optional<Vec2> point = label->box().ScreenToLocal(pixels);
    // While composing, the label holds more than the text and its offsets do not fit, so the caret
    // stays where it is.
    return point && composition_.empty() ? label->layout().CaretAt(*point) : editing_.caret();
}

std::size_t InputField::PositionLinesAway(int lines) const {
    const TextLayout& layout = label->layout();
    // Signed, for one line up from the first is -1. Going past the first line leads to the start
    // of the text, and past the last to its end.
    const auto line = static_cast<std::ptrdiff_t>(layout.LineOf(editing_.caret())) + lines;
    if (line < 0) return 0;
    if (line >= std::ssize(layout.lines)) return text().size();
    return layout.CaretAt({CaretRect().min.x, layout.lines[line].bounds.centre().y});
}

// The offset after a wrapped line already belongs to the next one.
std::size_t InputField::EndOfLine() const {
    // Asks for a point well to the right of the label at the caret's height, and leaves it to the
    // layout to find the last position on that line.
    return label->layout().CaretAt({label->box().rect().max.x + windowSize_.x, CaretRect().centre().y});
}

Box& InputField::window() const {
    return label->object().parent()->Require<Box>();
}

Rect InputField::CaretRect() const {
    // The composition is spliced in at the caret, which shows behind it: with the caret at 4 and 3
    // bytes composed, this asks for 7.
    Rect caret = label->layout().CaretRect(editing_.caret() + composition_.size());
    caret.max.x += CARET_WIDTH;
    return caret;
}

void InputField::Show() {
    if (!label) return;
    // Markup has to show as typed, or offsets in the label would not match those in the text.
    label->richText = false;
    label->wrap = rules.multiline;
    label->text = std::string(text()).insert(editing_.caret(), composition_);
    // Looks at the label rather than the text, so a composition alone already hides the
    // placeholder.
    if (placeholder) placeholder->SetEnabled(label->text.empty());
    // The rest waits for OnEnable, which calls Show again.
    if (!running()) return;

    PlaceLabel();
    if (isEditing_) FollowCaret();
    ShowMarks();
}

// The label is as large as its text, and slides behind the window.
void InputField::PlaceLabel() {
    // Kept for OnLateUpdate, which shows everything again once the window differs from it.
    windowSize_ = window().size();
    Vec2 size = windowSize_;
    if (rules.multiline) {
        size.y = std::max(size.y, label->PreferredHeight(size.x));
    } else {
        // Leaves room for a caret behind the last character, which the window would otherwise cut
        // off.
        size.x = std::max(size.x, label->PreferredWidth() + CARET_WIDTH);
    }
    // size is at least the window's, so the upper limit is not negative: a label 300 wide in a
    // window of 200 scrolls from 0 to 100.
    scroll_ = glm::clamp(scroll_, Vec2(0), size - windowSize_);
    label->box().Pin(At::TopLeft, {-scroll_.x, scroll_.y}, size);
}

void InputField::FollowCaret() {
    const Rect caret = CaretRect();
    // Scrolls the least that brings the caret in: with a window 200 wide, a scroll of 0 and a
    // caret from 248 to 250, max(min(0, 248), 50) = 50. A caret already in view changes nothing.
    scroll_.x = std::max(std::min(scroll_.x, caret.min.x), caret.max.x - windowSize_.x);
    // Heights are negative below the label's top, hence the signs: a caret from -120 to -100 in a
    // window 80 high turns a scroll of 0 into 40.
    if (rules.multiline) scroll_.y = std::max(std::min(scroll_.y, -caret.max.y), -caret.min.y - windowSize_.y);
    label->box().SetAnchoredPosition({-scroll_.x, scroll_.y});
}

void InputField::ShowMarks() {
    if (marks_) marks_->SetEnabled(isEditing_);
    if (!isEditing_) return;
    if (!marks_) marks_ = &label->object().Add<TextMarks>();

    const TextLayout& layout = label->layout();
    marks_->steady.clear();
    if (!composition_.empty()) {
        for (const Rect& rect : layout.SelectionRects(editing_.caret(), editing_.caret() + composition_.size())) {
            // A strip along the bottom edge of each rectangle.
            marks_->steady.push_back({Rect::FromSize(rect.min, {rect.width(), CARET_WIDTH}), caretColor});
        }
    } else if (editing_.hasSelection()) {
        for (const Rect& rect : layout.SelectionRects(editing_.selectionBegin(), editing_.selectionEnd())) {
            marks_->steady.push_back({rect, selectionColor});
        }
    }
    marks_->caret = {CaretRect(), caretColor};
    marks_->caretMovedAt = Time::unscaledNow();
}

// The input method shows its candidates beside the caret.
void InputField::AnnounceCaret() {
    const Rect caret = TransformedBounds(label->box().LocalToScreen().value_or(Mat4(1)), CaretRect());
    // Stores the new place and compares it with the last one, so the application hears only of
    // moves. After a reset there is no last one, and the first caret gets through.
    if (std::exchange(announcedCaret_, caret) != caret) Application::BeginTextEntry(caret);
}

}  // namespace twofold::ui
