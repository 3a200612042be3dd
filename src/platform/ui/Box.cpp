/*
 * Works out where a box lies in its parent and how large it is: at once from its anchors, later
 * for fitting and layouts. Setters store their values and go through Place, which moves the
 * transform and, when the rectangle changes, queues the box and places its child boxes in turn.
 * Queued boxes wait in a list shared by all boxes until FlushLayouts resolves them; rect() and the
 * screen conversions call it first. Resolving measures a fitted box, places it and then has its
 * layout arrange the children.
 */
#include "platform/ui/Box.h"

#include <deque>

#include "platform/scene/Guard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace twofold::ui {
namespace {

// Boxes whose fitting or arranging is due. Their queued_ flag keeps a box from being entered
// twice.
std::deque<Handle<Box>> unresolved;
bool resolving = false;

Layout* LayoutOf(const Box& box) {
    Layout* layout = box.object().Get<Layout>();
    return layout && layout->enabled() ? layout : nullptr;
}

const Text* WatchedTextOf(const Box& box) {
    Text* text = box.object().Get<Text>();
    if (text) text->Watch();
    return text;
}

}  // namespace

Box& Box::Create(std::string name, SceneObject& parent) {
    return Of(parent.CreateChild(std::move(name)));
}

Box& Box::Of(SceneObject& object) {
    if (Box* box = object.Get<Box>()) return *box;
    return object.Add<Box>().Resized();
}

Box& Box::Pin(Vec2 at, Vec2 offset) {
    anchorMin_ = anchorMax_ = pivot_ = at;
    return SetAnchoredPosition(offset);
}

Box& Box::Fill(Insets insets) {
    anchorMin_ = At::BottomLeft;
    anchorMax_ = At::TopRight;
    sizeDelta_ = -insets.total();
    fits_ = glm::bvec2(false);
    // With the pivot at 0.5, a left inset of 10 and a right one of 30 give a size delta of -40 and
    // an offset of 10 - 20 = -10. In a parent from -100 to 100 the box then runs from -90 to 70.
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) - insets.total() * pivot_).Resized();
}

Box& Box::Dock(Vec2 side, float thickness, Insets insets) {
    // Top and Bottom have x at 0.5 and stretch along x; Left and Right stretch along y.
    const int along = side.x == 0.5f ? 0 : 1;
    anchorMin_ = anchorMax_ = pivot_ = side;
    anchorMin_[along] = 0;
    anchorMax_[along] = 1;
    sizeDelta_ = Vec2(thickness);
    sizeDelta_[along] = -insets.total()[along];
    fits_ = glm::bvec2(false);
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) - insets.total() * pivot_).Resized();
}

Vec2 Box::anchoredPosition() const {
    // Counts whatever has moved the transform since the last Place: stored 20, placed at 70 and
    // now found at 75 gives 25.
    return anchoredPosition_ + (Vec2(transform().localPosition()) - placedAt_);
}

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
    return *this;
}

Box& Box::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place();
    return *this;
}

Box& Box::SetSizeDelta(Vec2 delta) {
    // A screen canvas sets its size every frame, and an unchanged one must not invalidate layouts
    // each time.
    if (delta == sizeDelta_) return *this;
    sizeDelta_ = delta;
    return Resized();
}

Box& Box::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    // Makes the drift zero, or Place would add earlier movement of the transform to the new
    // position.
    placedAt_ = transform().localPosition();
    Place();
    return *this;
}

Box& Box::SetLength(int axis, float length) {
    // A layout reads the delta as the length itself. Otherwise the span comes off: 200 wide
    // between anchors that span 300 is a delta of -100. The span is measured now, so a later
    // resize of the parent still stretches the box.
    sizeDelta_[axis] = arranger() ? length : length - anchorSpan()[axis];
    fits_[axis] = false;
    return Resized();
}

Box& Box::SetFit(Fit fit) {
    fits_ = {fit == Fit::Width || fit == Fit::Both, fit == Fit::Height || fit == Fit::Both};
    InvalidateLayout();
    return Resized();
}

Box& Box::SetGrow(float weight) {
    grow_ = weight;
    return Resized();
}

Box& Box::IgnoreLayout() {
    // Has to come before the flag is set, after which arranger() no longer finds the parent.
    InvalidateParentLayout();
    ignoresLayout_ = true;
    slot_.reset();
    InvalidateLayout();
    return Resized();
}

Box& Box::Resized() {
    Place();
    InvalidateParentLayout();
    return *this;
}

Rect Box::rect() const {
    FlushLayouts();
    return rect_;
}

std::optional<Mat4> Box::LocalToScreen() const {
    // Flushed before the matrix is read, because pending layout may still move transforms.
    FlushLayouts();
    const Canvas* canvas = object().GetAbove<Canvas>();
    const std::optional<Mat4> worldToScreen = canvas ? canvas->WorldToScreen() : std::nullopt;
    if (!worldToScreen) return std::nullopt;
    return *worldToScreen * transform().localToWorld();
}

std::optional<Vec2> Box::ScreenToLocal(Vec2 pixels) const {
    const std::optional<Mat4> toScreen = LocalToScreen();
    return toScreen ? Unproject(*toScreen, pixels) : std::nullopt;
}

Rect Box::ScreenRect() const {
    const std::optional<Mat4> toScreen = LocalToScreen();
    return toScreen ? TransformedBounds(*toScreen, rect_) : Rect{};
}

bool Box::ContainsScreenPoint(Vec2 pixels) const {
    const std::optional<Vec2> local = ScreenToLocal(pixels);
    return local && rect_.Contains(*local);
}

float Box::NaturalWidth() const {
    if (!fits_.x) return sizeDelta_.x;
    if (const Layout* layout = LayoutOf(*this)) return layout->ContentWidth();
    // Rounded up, so that rounding errors never wrap the last word.
    if (const Text* text = WatchedTextOf(*this)) return std::ceil(text->PreferredWidth() + 0.01f);
    return 0;
}

// Wrapped content grows taller as it gets narrower, so the width must be settled first.
float Box::NaturalHeight(float width) const {
    if (!fits_.y) return sizeDelta_.y;
    if (const Layout* layout = LayoutOf(*this)) return layout->ContentHeight(width);
    if (const Text* text = WatchedTextOf(*this)) return std::ceil(text->PreferredHeight(width));
    return 0;
}

void Box::PlaceIn(const Rect& slot) {
    slot_ = slot;
    Place();
}

// A change climbs only as far as boxes wrap their content.
void Box::InvalidateLayout() {
    Enqueue();
    if (glm::any(fits_)) InvalidateParentLayout();
}

void Box::InvalidateParentLayout() {
    if (Box* parent = arranger()) parent->InvalidateLayout();
}

void Box::Enqueue() {
    if (queued_ || !(glm::any(fits_) || LayoutOf(*this))) return;
    queued_ = true;
    unresolved.emplace_back(this);
}

// Resolving a box can only queue boxes below it, so this ends.
void Box::FlushLayouts() {
    // A rect() called while a box is being resolved returns here and reads the rectangle as it
    // stands.
    if (unresolved.empty() || resolving) return;
    resolving = true;
    while (!unresolved.empty()) {
        const Handle<Box> box = unresolved.front();
        unresolved.pop_front();
        if (box) Guard(box->name(), [&] { box->Resolve(); });
    }
    resolving = false;
}

void Box::Resolve() {
    // A box with a slot takes its size from the slot, so it is not measured.
    if (glm::any(fits_) && !slot_) {
        fittedSize_.x = fits_.x ? NaturalWidth() : anchorSpan().x + sizeDelta_.x;
        fittedSize_.y = NaturalHeight(fittedSize_.x);
        Place();
    }
    // Cleared after Place, which would otherwise queue this box again for its new rectangle and
    // resolve it twice.
    queued_ = false;
    if (const Layout* layout = LayoutOf(*this)) layout->Arrange(rect_);
}

void Box::Place() {
    // Takes in outside movement before placedAt_ is overwritten, which would lose it.
    anchoredPosition_ = anchoredPosition();
    placedUnder_ = object().parent();

    Vec2 size;
    if (slot_) {
        size = slot_->size();
        placedAt_ = slot_->min + size * pivot_;
    } else {
        const Rect parent = parentRect();
        // Fitted axes take fittedSize_, which is zero until the first Resolve. For the others,
        // anchors at 0.25 and 0.75 of a 400 wide parent and a delta of 20 give 220.
        size = glm::mix((anchorMax_ - anchorMin_) * parent.size() + sizeDelta_, fittedSize_, fits_);
        placedAt_ = parent.min + parent.size() * glm::mix(anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
    }
    transform().SetLocalPosition(placedAt_);

    const Rect rect = Rect::FromSize(-size * pivot_, size);
    // Children depend on this rectangle but not on where it lies, so a mere move stops here.
    if (rect == rect_) return;
    rect_ = rect;
    Enqueue();
    for (SceneObject* child : object().children()) {
        if (Box* box = child->Get<Box>()) box->Place();
    }
}

void Box::OnEnable() {
    Enqueue();
    InvalidateParentLayout();
}

void Box::OnHierarchyChanged() {
    if (placedUnder_ == object().parent()) return;
    // The slot was measured in the old parent's space.
    slot_.reset();
    Enqueue();
    Place();
}

Box* Box::parentBox() const {
    return object().parent() ? object().parent()->Get<Box>() : nullptr;
}

Rect Box::parentRect() const {
    const Box* parent = parentBox();
    // Reads the field, as rect() could start a flush in the middle of a placement.
    return parent ? parent->rect_ : Rect{};
}

Box* Box::arranger() const {
    Box* parent = ignoresLayout_ ? nullptr : parentBox();
    return parent && LayoutOf(*parent) ? parent : nullptr;
}

std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixels) {
    // Points of the plane have z = 0, so the third column drops out, and so does the depth row.
    // What is left is an invertible 3 by 3 matrix unless the plane is flattened or seen edge on.
    const auto column = [&](int index) { return Vec3(toPixels[index].x, toPixels[index].y, toPixels[index].w); };
    const glm::mat3 planeToPixels(column(0), column(1), column(3));
    if (!std::isnormal(glm::determinant(planeToPixels))) return std::nullopt;
    const Vec3 point = glm::inverse(planeToPixels) * Vec3(pixels, 1);
    // Undoes the perspective division.
    return Vec2(point) / point.z;
}

}  // namespace twofold::ui
