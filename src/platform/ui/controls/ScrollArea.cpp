/*
 * Scrolls a content box by changing its anchored position within its parent, the window. The
 * wheel, a fling and Reveal only set glide_, the way still to go, which the late update spends in
 * shrinking strides; dragging and SetOffset move the content at once. The offset is not stored but
 * measured from the boxes each time, so changes of layout are taken in. The late update also
 * refreshes the bars, and dragging a bar comes back through SetOffset.
 */
#include "platform/ui/controls/ScrollArea.h"

namespace twofold::ui {
namespace {

// The times in which a glide covers about two thirds of its way.
constexpr float WHEEL_GLIDE_SECONDS = 0.05f;
constexpr float FLING_GLIDE_SECONDS = 0.3f;
constexpr float NEGLIGIBLE_UNITS = 0.5f;
constexpr float SHORTEST_THUMB_UNITS = 32;

// Offsets grow to the right and downwards.
constexpr Vec2 OFFSET_TO_CONTENT{-1, 1};

// A box in the space of one of its ancestors.
Rect RectWithin(const Box& box, const Box& ancestor) {
    // Sums positions only, so it holds for boxes that are neither scaled nor turned relative to
    // the ancestor.
    Rect rect = box.rect();
    for (const SceneObject* object = &box.object(); object && object != &ancestor.object(); object = object->parent()) {
        rect = Rect::FromSize(rect.min + Vec2(object->localPosition()), rect.size());
    }
    return rect;
}

}  // namespace

Box& ScrollArea::window() const {
    return content->object().parent()->Require<Box>();
}

Vec2 ScrollArea::offset() const {
    const Rect shown = window().rect();
    const Rect all = RectWithin(*content, window());
    // Box space runs upwards, so a content top at 150 over a window top at 100 means 50 scrolled
    // down.
    return {shown.min.x - all.min.x, all.max.y - shown.max.y};
}

Vec2 ScrollArea::range() const {
    // An axis that is switched off has no range.
    return glm::max(content->size() - window().size(), 0.0f) * Vec2(horizontal, vertical);
}

Vec2 ScrollArea::Clamped(Vec2 offset) const {
    return glm::clamp(offset, Vec2(0), range());
}

void ScrollArea::SetOffset(Vec2 offset) {
    // A glide left running would carry the content away from the offset just set.
    glide_ = Vec2(0);
    MoveTo(offset);
}

void ScrollArea::MoveTo(Vec2 target) {
    // Works with the difference, so the content's anchors and pivot do not matter.
    const Vec2 way = (Clamped(target) - offset()) * Vec2(horizontal, vertical);
    if (glm::length(way) < 0.001f) return;
    content->SetAnchoredPosition(content->anchoredPosition() + way * OFFSET_TO_CONTENT);
}

void ScrollArea::Reveal(const Box& item, float margin) {
    const Rect shown = window().rect();
    const Rect wanted = Insets(-margin).Shrink(RectWithin(item, window()));
    // Zero on an axis where the item fits in view. An item from -150 to -120 in a window from -100
    // to 0 gives -50, which becomes a glide of 50 downwards.
    const Vec2 beyond = glm::max(wanted.max - shown.max, 0.0f) + glm::min(wanted.min - shown.min, 0.0f);
    GlideBy(-beyond * OFFSET_TO_CONTENT, WHEEL_GLIDE_SECONDS);
}

void ScrollArea::GlideBy(Vec2 way, float seconds) {
    // Limited at the start, so that no glide is left over once the edge is reached.
    glide_ = Clamped(offset() + way) - offset();
    glideSeconds_ = seconds;
}

void ScrollArea::OnLateUpdate() {
    if (!content) return;
    const bool nearlyThere = glm::length(glide_) < NEGLIGIBLE_UNITS;
    // The exponential makes the pace independent of the frame rate: of 100 units at 0.05 s, a
    // frame of 0.05 s covers 63. The last half unit is taken whole, which also avoids dividing by
    // the initial glideSeconds_ of 0.
    const Vec2 stride = nearlyThere ? glide_ : glide_ * (1 - std::exp(-Time::unscaledDelta() / glideSeconds_));
    glide_ -= stride;
    // Also with nothing to glide, for the content may have shrunk.
    MoveTo(offset() + stride);
    ShowBar(horizontalBar.get(), 0);
    ShowBar(verticalBar.get(), 1);
}

void ScrollArea::ShowBar(ScrollBar* bar, int axis) {
    if (!bar) return;
    const float hidden = range()[axis];
    const bool needed = hidden > NEGLIGIBLE_UNITS;
    // needed rules out a division by zero. A window of 200 over a content of 500 hides 300 and
    // shows a share of 0.4.
    if (needed) bar->Show(*this, axis, 1 - hidden / content->size()[axis], offset()[axis] / hidden);
    if (bar->object().active() != needed) bar->object().SetActive(needed);

    const float room = needed ? barRoom : 0;
    // Only the difference is applied, so a barRoom of 12 is taken once when the bar appears and
    // given back when it goes.
    if (room != roomGiven_[axis]) NarrowWindow(axis, room - std::exchange(roomGiven_[axis], room));
}

void ScrollArea::NarrowWindow(int barAxis, float amount) {
    Box& box = window();
    const Vec2 loss = barAxis == 0 ? Vec2(0, amount) : Vec2(amount, 0);
    box.SetSizeDelta(box.sizeDelta() - loss);
    // Resizing works about the pivot; this shift keeps the top left corner in place. With the
    // pivot in the middle, losing 12 of the width moves the box by -6.
    box.SetAnchoredPosition(box.anchoredPosition() + loss * (At::TopLeft - box.pivot()));
}

bool ScrollArea::OnPointerDown(const Pointer&) {
    // A press halts the glide without claiming the press.
    glide_ = Vec2(0);
    return false;
}

bool ScrollArea::OnDragBegin(const Pointer&) {
    glide_ = velocity_ = Vec2(0);
    return content && range() != Vec2(0);
}

void ScrollArea::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> from = window().ScreenToLocal(pointer.position - pointer.delta);
    const std::optional<Vec2> to = window().ScreenToLocal(pointer.position);
    if (!from || !to) return;
    const Vec2 way = (*to - *from) * OFFSET_TO_CONTENT;
    MoveTo(offset() + way);
    // Smooths the speed over several frames: from rest, frames at 1000 units a second give 400,
    // then 640. A frame without duration is left out, as it would divide by zero.
    if (Time::unscaledDelta() > 0) velocity_ = Lerp(velocity_, way / Time::unscaledDelta(), 0.4f);
}

void ScrollArea::OnDragEnd(const Pointer&) {
    // A glide starts at its way divided by its seconds, which here is the speed of the drag, so
    // letting go causes no jump.
    GlideBy(velocity_ * FLING_GLIDE_SECONDS, FLING_GLIDE_SECONDS);
}

bool ScrollArea::OnWheel(Vec2 notches) {
    if (!content || range() == Vec2(0)) return false;
    // With only horizontal scrolling, an ordinary wheel drives that axis instead.
    const Vec2 way = vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    // Adds to what is left of the glide, so quick notches build up.
    GlideBy(glide_ + way * unitsPerNotch, WHEEL_GLIDE_SECONDS);
    return true;
}

void ScrollBar::Show(ScrollArea& area, int axis, float visible, float position) {
    area_ = &area;
    axis_ = axis;
    // Keeps the thumb large enough to grab: on a bar of 200 a share of 0.05 becomes 32 / 200 =
    // 0.16.
    const float length = std::max(visible, Clamp01(SHORTEST_THUMB_UNITS / box().size()[axis]));
    const float start = position * (1 - length);
    if (length == thumbLength_ && start == thumbStart_) return;
    thumbLength_ = length;
    thumbStart_ = start;

    Vec2 min = thumb->anchorMin();
    Vec2 max = thumb->anchorMax();
    // Anchors run upwards but a vertical bar starts at its top: start 0 and length 0.4 give 0.6 to
    // 1.
    min[axis] = axis == 0 ? start : 1 - start - length;
    max[axis] = min[axis] + length;
    thumb->SetAnchors(min, max);
}

float ScrollBar::FractionAt(Vec2 pixels) const {
    const Rect bar = box().rect();
    const Vec2 fraction = (box().ScreenToLocal(pixels).value_or(Vec2(0)) - bar.min) / bar.size();
    return axis_ == 0 ? fraction.x : 1 - fraction.y;
}

// A press beside the thumb takes it by its middle.
bool ScrollBar::OnPointerDown(const Pointer& pointer) {
    if (!Control::OnPointerDown(pointer)) return false;
    grip_ = FractionAt(pointer.position) - thumbStart_;
    if (grip_ < 0 || grip_ > thumbLength_) grip_ = thumbLength_ / 2;
    OnDrag(pointer);
    return true;
}

void ScrollBar::OnDrag(const Pointer& pointer) {
    if (!held() || !area_ || thumbLength_ >= 1) return;
    Vec2 offset = area_->offset();
    // The thumb travels over 1 - thumbLength_, not the whole bar. With length 0.4, grip 0.2, range
    // 300 and the pointer at 0.5, the offset is 300 * 0.3 / 0.6 = 150, halfway.
    offset[axis_] = area_->range()[axis_] * (FractionAt(pointer.position) - grip_) / (1 - thumbLength_);
    area_->SetOffset(offset);
}

}  // namespace twofold::ui
