/*
 * Turns completed presses into click signals and toggle flips, and eases a toggle's marks and knob
 * towards its value.
 */
#include "platform/ui/controls/Button.h"

namespace twofold::ui {

bool Button::OnPointerDown(const Pointer& pointer) {
    // Control refuses the right button, so such a press is accepted only when something is
    // connected to rightClicked.
    return Control::OnPointerDown(pointer) || rightClicked.connected();
}

void Button::OnClick(const Pointer& pointer) {
    if (pointer.button == PointerButton::Left) {
        if (held()) clicked.Emit();
    } else if (usable()) {
        rightClicked.Emit();
    }
}

void Toggle::OnClick(const Pointer&) {
    if (!held()) return;
    isOn = !isOn;
    changed.Emit(isOn);
}

void Toggle::Animate(float step) {
    shownOn_ = Lerp(shownOn_, isOn ? 1.0f : 0.0f, step);
    for (const Handle<Group>& mark : onMarks) mark->alpha = shownOn_;
    if (knob) knob->Pin({shownOn_, 0.5f});
}

}  // namespace twofold::ui
