/*
 * Keeps a chosen option and, while open, shows the options as buttons in a popup canvas. Open
 * takes the focus, builds the popup and its items, places the list and scrolls to the value.
 * Keystrokes move the highlight by rebuilding the items. Choosing, clicking outside or losing the
 * focus closes the list, so the popup lives no longer than the focus. The scroll area and the
 * highlight belong to the open popup.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"

namespace twofold::ui {
namespace {

constexpr int POPUP_SORTING_ORDER = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Items of an open list carry indices into the old options, so it closes first.
    Close();
    options_ = std::move(options);
    // Clamps the old value to the new options: 5 becomes 2 when three are left.
    SetValue(value_);
}

void Dropdown::SetValue(int index) {
    value_ = ClampedIndex(index);
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

int Dropdown::ClampedIndex(int index) const {
    // With no options the upper bound is -1 and the result is still 0, so callers must check for
    // emptiness before indexing.
    return std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
}

void Dropdown::Open() {
    if (isOpen() || options_.empty()) return;
    SetFocus(this);
    // SetFocus refuses a control that isn't usable; without the focus no key or focus loss would
    // close the list.
    if (!focused()) return;

    // A canvas of its own escapes whatever clips or covers the control, and catches the press that dismisses it.
    Canvas& popup = Canvas::CreateOverlay("Popup", POPUP_SORTING_ORDER, &object());
    popup_ = &popup.object();
    popup.box().Add<PointerSignals>().clicked.Connect(*this, [this](const Pointer&) { Close(); });
    if (const auto* scaler = object().GetAbove<CanvasScaler>()) {
        popup.scaler().referenceSize = scaler->referenceSize;
        popup.scaler().match = scaler->match;
        popup.Refresh();
    }

    Box& list = popup.box().CreateChild("List");
    scrollArea_ = &listStyle.buildList(list);
    // Presses between the items must not reach the canvas.
    list.Add<PointerSignals>().clicked.Connect(*this, [](const Pointer&) {});
    highlighted_ = value_;
    BuildItems();
    // Must come before the scrolling below, which uses the height set here.
    PlaceList(list, popup.box());

    const float contentTop = scrollArea_->content->rect().max.y;
    const float depth = contentTop - Item(value_).transform().localPosition().y;
    // Puts the item in the middle of the list: at a depth of 300 in a list 200 high, the offset is
    // 200.
    scrollArea_->SetOffset({0, depth - list.size().y / 2});
}

void Dropdown::Close() {
    if (popup_) popup_->Destroy();
}

void Dropdown::BuildItems() {
    Box& content = *scrollArea_->content;
    content.object().DestroyChildren();
    for (int index = 0; index < static_cast<int>(options_.size()); ++index) {
        // One child per option, in order, because Item looks them up by index.
        Button& item = listStyle.buildItem(content, options_[index], index == highlighted_);
        item.clicked.Connect(*this, [this, index] { Choose(index); });
    }
}

Box& Dropdown::Item(int index) const {
    return scrollArea_->content->object().children()[index]->Require<Box>();
}

void Dropdown::PlaceList(Box& list, const Box& screen) const {
    const Rect pixels = box().ScreenRect();
    const auto toLocal = [&](Vec2 point) { return screen.ScreenToLocal(point).value_or(Vec2(0)); };
    const Rect control{toLocal(pixels.min), toLocal(pixels.max)};
    const float gap = listStyle.gap;
    const Rect room = Insets(gap).Shrink(screen.rect());

    list.SetWidth(control.width());
    // What the list adds around its scroll window: 220 outside and 200 inside leave 20, which is
    // added to the content's height.
    const float frame = list.size().y - scrollArea_->window().size().y;
    const float wanted = std::min(scrollArea_->content->size().y + frame, listStyle.maxHeight);
    const float below = control.min.y - gap - room.min.y;
    const float above = room.max.y - control.max.y - gap;
    // Opens upwards only if the list doesn't fit below and there is more room above. Wanting 300
    // with 120 below, it flips for 400 above, but for 100 above it stays and shrinks to 120.
    const bool flips = wanted > below && above > below;
    const float height = std::min(wanted, flips ? above : below);

    // Shifted left if it would stick out on the right; if it is wider than the room, the left edge
    // wins.
    const float left = std::max(room.min.x, std::min(control.min.x, room.max.x - control.width()));
    const float bottom = flips ? control.max.y + gap : control.min.y - gap - height;
    list.SetHeight(height).SetPivot(At::BottomLeft).SetAnchoredPosition({left, bottom});
}

void Dropdown::Highlight(int index) {
    // Stops at the ends instead of wrapping, and lets the End key pass an index one past the last.
    highlighted_ = ClampedIndex(index);
    BuildItems();
    scrollArea_->Reveal(Item(highlighted_), listStyle.gap);
}

void Dropdown::Choose(int index) {
    Close();
    // Picking the current value again just closes the list, without a signal.
    if (index == value_) return;
    SetValue(index);
    changed.Emit(value_);
}

void Dropdown::OnClick(const Pointer&) {
    if (held()) Open();
}

void Dropdown::OnKeystroke(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::Up: return Highlight(highlighted_ - 1);
        case Key::Down: return Highlight(highlighted_ + 1);
        case Key::Home: return Highlight(0);
        case Key::End: return Highlight(static_cast<int>(options_.size()));
        case Key::Return:
        case Key::KeypadEnter: return Choose(highlighted_);
        case Key::Escape: return Close();
        default: return;
    }
}

void Dropdown::OnFocusChanged(bool focused) {
    if (!focused) Close();
}

}  // namespace twofold::ui
