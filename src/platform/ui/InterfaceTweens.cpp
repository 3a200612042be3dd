/*
 * Builds tweens on top of the general To. Box properties go through getter and setter pairs, as a
 * whole vector or one axis of it, so that writes pass through the box's setter; colours and alphas
 * are plain fields and are handed over directly.
 */
#include "platform/ui/InterfaceTweens.h"

#include "platform/ui/graphics/Graphic.h"

namespace twofold::Tweens {
namespace {

using ui::Box;
using Getter = Vec2 (Box::*)() const;
using Setter = Box& (Box::*)(Vec2);

Tween Both(Box& box, Getter get, Setter set, Vec2 end, float duration) {
    // The member pointers are captured by value, as these parameters are gone when the tween runs.
    // The box is held by reference and must outlive the callbacks.
    return To(
        box, [&box, get] { return (box.*get)(); }, [&box, set](Vec2 value) { (box.*set)(value); }, end, duration);
}

Tween One(Box& box, Getter get, Setter set, Axis axis, float end, float duration) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto read = [&box, get, index] { return (box.*get)()[index]; };
    const auto write = [&box, get, set, index](float value) {
        // Read afresh at each write, so the other axis keeps its latest value: writing x = 15 over
        // (10, 20) gives (15, 20), and tweens of both axes can run together.
        Vec2 both = (box.*get)();
        both[index] = value;
        (box.*set)(both);
    };
    return To(box, read, write, end, duration);
}

}  // namespace

Tween MoveAnchored(Box& box, Vec2 end, float duration) {
    return Both(box, &Box::anchoredPosition, &Box::SetAnchoredPosition, end, duration);
}

Tween MoveAnchored(Box& box, Axis axis, float end, float duration) {
    return One(box, &Box::anchoredPosition, &Box::SetAnchoredPosition, axis, end, duration);
}

Tween MovePivot(Box& box, Axis axis, float end, float duration) {
    return One(box, &Box::pivot, &Box::SetPivot, axis, end, duration);
}

Tween Resize(Box& box, Vec2 endSizeDelta, float duration) {
    return Both(box, &Box::sizeDelta, &Box::SetSizeDelta, endSizeDelta, duration);
}

Tween Recolor(ui::Graphic& graphic, Color end, float duration) {
    return To(graphic, graphic.color, end, duration);
}

Tween Fade(ui::Graphic& graphic, float endAlpha, float duration) {
    return To(graphic, graphic.color.a, endAlpha, duration);
}

Tween Fade(ui::Group& group, float endAlpha, float duration) {
    return To(group, group.alpha, endAlpha, duration);
}

}  // namespace twofold::Tweens
