/*
 * Turns the pointer's place along the track into a value and shows it through the anchors of the
 * fill and the knob. Presses and drags both go through OnDrag, which emits changed; SetValue alone
 * stays silent.
 */
#include "platform/ui/controls/Slider.h"

namespace twofold::ui {

void Slider::SetValue(float value) {
    // Steps count from minimum: with minimum 1 and step 2, 3.8 becomes 3.
    if (step > 0) value = minimum + std::round((value - minimum) / step) * step;
    // Comes after the rounding, which can overshoot maximum.
    value_ = value > minimum ? std::min(value, maximum) : minimum;

    const float fraction = InverseLerp(minimum, maximum, value_);
    if (fill) fill->SetAnchors({0, fill->anchorMin().y}, {fraction, fill->anchorMax().y});
    if (knob) knob->SetAnchors({fraction, knob->anchorMin().y}, {fraction, knob->anchorMax().y});
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValue(value_);
}

bool Slider::OnPointerDown(const Pointer& pointer) {
    const bool accepted = Control::OnPointerDown(pointer);
    OnDrag(pointer);
    return accepted;
}

void Slider::OnDrag(const Pointer& pointer) {
    const Box& scale = track ? *track : box();
    const std::optional<Vec2> point = scale.ScreenToLocal(pointer.position);
    if (!held() || !point) return;
    const float before = value_;
    SetValue(Lerp(minimum, maximum, InverseLerp(scale.rect().min.x, scale.rect().max.x, point->x)));
    if (value_ != before) changed.Emit(value_);
}

}  // namespace twofold::ui
