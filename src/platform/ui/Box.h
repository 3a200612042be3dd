// The rectangle of an interface object, anchored to that of its parent. Interface space has y up.
//
// The anchors are two fractions of the parent's rectangle. The size is the span between them plus the size delta, and
// the pivot lies at the anchored position from its own fraction of that span. The object's origin is the pivot, so its
// rotation and scale act about it, and moving the object changes the anchored position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace twofold::ui {

class Control;
class Graphic;
class Group;

// Points of a rectangle, as fractions from its bottom left.
namespace At {
// clang-format off
inline constexpr Vec2 TopLeft{0, 1},    Top{0.5f, 1},       TopRight{1, 1},
                      Left{0, 0.5f},    Centre{0.5f, 0.5f}, Right{1, 0.5f},
                      BottomLeft{0, 0}, Bottom{0.5f, 0},    BottomRight{1, 0};
// clang-format on
}  // namespace At

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// The axes on which a box takes its size from its own layout or text, in place of its size delta.
enum class Fit { None, Width, Height, Both };

class Box final : public Component {
public:
    // A new child object with a box: 100 by 100, in the middle of its parent.
    static Box& Create(std::string name, SceneObject& parent);
    Box& CreateChild(std::string name) { return Create(std::move(name), object()); }
    // The object's box, added if it has none.
    static Box& Of(SceneObject& object);

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return object().Add<T>(std::forward<Args>(args)...);
    }

    // Puts its own point `at` on the same point of the parent, moved by `offset`.
    Box& Pin(Vec2 at, Vec2 offset = Vec2(0));
    Box& Pin(Vec2 at, Vec2 offset, Vec2 size) { return Pin(at, offset).SetSize(size); }
    // Covers the parent but for the insets.
    Box& Fill(Insets insets = {});
    // Runs along a whole side of the parent: At::Top, At::Bottom, At::Left or At::Right.
    Box& Dock(Vec2 side, float thickness, Insets insets = {});

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    // Each keeps the other values, so a new pivot moves the rectangle.
    Box& SetAnchors(Vec2 min, Vec2 max);
    Box& SetPivot(Vec2 pivot);
    Box& SetSizeDelta(Vec2 delta);
    Box& SetAnchoredPosition(Vec2 position);
    Box& SetAnchoredX(float x) { return SetAnchoredPosition({x, anchoredPosition().y}); }
    Box& SetAnchoredY(float y) { return SetAnchoredPosition({anchoredPosition().x, y}); }

    // These set the size itself, whatever the anchors, and end the fitting of that axis.
    Box& SetWidth(float width) { return SetLength(0, width); }
    Box& SetHeight(float height) { return SetLength(1, height); }
    Box& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

    Box& SetFit(Fit fit);
    // In a stack: its share of the room that the other children leave. Its own length then does not count.
    Box& SetGrow(float weight = 1);
    // Keeps to its own anchors although its parent has a layout.
    Box& IgnoreLayout();
    float grow() const { return grow_; }
    bool ignoresLayout() const { return ignoresLayout_; }

    // In the object's own space, with pending layout done.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // Screen positions are pixels from the bottom left. A box that no canvas or camera shows is nowhere.
    std::optional<Mat4> LocalToScreen() const;
    std::optional<Vec2> ScreenToLocal(Vec2 pixels) const;
    Rect ScreenRect() const;
    // Geometry alone: whatever covers or clips the box does not count.
    bool ContainsScreenPoint(Vec2 pixels) const;

    // Hides what its descendants draw outside it, from the pointer too.
    bool clipsChildren = false;
    // Whether the pointer stops at this rectangle. Unset, it does when the object has a pointer listener.
    std::optional<bool> takesPointer;

    // For layouts: the size it asks for, and the place it is given in its parent's space.
    float NaturalWidth() const;
    float NaturalHeight(float width) const;
    void PlaceIn(const Rect& slot);
    // Has its layout and its fitting redone before they are next needed.
    void InvalidateLayout();
    static void FlushLayouts();

    // What the object's other components have signed up as, so that walking a canvas searches for nothing.
    struct Parts {
        std::vector<Handle<Graphic>> graphics;
        Handle<Group> group;
        Handle<Control> control;
        bool listens = false;
        bool isCanvas = false;
    } parts;

private:
    void OnWake() override { Place(); }
    void OnEnable() override;
    void OnDisable() override { InvalidateParentLayout(); }
    void OnHierarchyChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    Box* parentBox() const;
    Rect parentRect() const;
    // The parent's box, when its layout places this one.
    Box* arranger() const;
    Vec2 anchorSpan() const { return (anchorMax_ - anchorMin_) * parentRect().size(); }

    Box& SetLength(int axis, float length);
    Box& Resized();
    void Place();
    void InvalidateParentLayout();
    void Enqueue();
    void Resolve();

    Vec2 anchorMin_ = At::Centre;
    Vec2 anchorMax_ = At::Centre;
    Vec2 pivot_ = At::Centre;
    Vec2 sizeDelta_{100};
    Vec2 anchoredPosition_{0};
    glm::bvec2 fits_{false};
    float grow_ = 0;
    bool ignoresLayout_ = false;

    Rect rect_{Vec2(-50), Vec2(50)};
    Vec2 placedAt_{0};
    const SceneObject* placedUnder_ = nullptr;
    Vec2 fittedSize_{0};
    std::optional<Rect> slot_;
    bool queued_ = false;
};

// The point of a box's plane that `toPixels` takes to a screen position. Empty when the box is scaled to nothing.
std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixels);

}  // namespace twofold::ui
