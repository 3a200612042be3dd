/*
 * Derives a control's state from its own flags and the groups above it, and fades its graphics'
 * tints towards that state's colours. Pointer callbacks only set flags; the colours follow when
 * the control is next drawn. Enabling registers the control with its box, and disabling gives up
 * the press and the focus.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Panel.h"

namespace twofold::ui {
namespace {

// The time in which a look covers about two thirds of the way to the next.
constexpr float FADE_SECONDS = 0.04f;

}  // namespace

Color StateColors::For(ControlState state) const {
    switch (state) {
        case ControlState::Normal: break;
        case ControlState::Hover: return hover;
        case ControlState::Pressed: return pressed;
        case ControlState::Disabled: return disabled;
    }
    return normal;
}

bool Control::usable() const {
    if (!interactable) return false;
    // Starts at the control's own object and climbs to the scene root, past canvases too.
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const Box* aboveBox = above->Get<Box>();
        if (aboveBox && aboveBox->parts.group && !aboveBox->parts.group->interactable) return false;
    }
    return true;
}

bool Control::focused() const {
    return Focused() == this;
}

ControlState Control::state() const {
    if (!usable()) return ControlState::Disabled;
    // A held control looks normal while the pointer is off it, and pressed again when it returns.
    if (engaged() || (held_ && hovered_)) return ControlState::Pressed;
    return hovered_ ? ControlState::Hover : ControlState::Normal;
}

// Looks move only when drawn, by the time since they last were: frames that nobody sees cost nothing.
void Control::UpdateLook() {
    const double now = Time::unscaledNow();
    const float progress = lookUpdatedAt_ ? static_cast<float>(now - *lookUpdatedAt_) / FADE_SECONDS : 0;
    // The first look after enabling jumps straight to its target. Later steps don't depend on the
    // frame rate: 0.04 seconds covers 63 percent, and two steps of 0.02 cover 39 percent each of
    // what remains, which comes to the same.
    const float step = lookUpdatedAt_ ? 1 - std::exp(-progress) : 1;
    lookUpdatedAt_ = now;

    const ControlState shown = state();
    const auto fade = [&](Color& tint, const StateColors& targets) {
        const Color target = targets.For(shown);
        const Color gap = target - tint;
        const float largest = std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)});
        // Easing alone would only approach the target, so a tiny gap is closed at once.
        tint = largest < 0.002f ? target : Lerp(tint, target, step);
    };
    if (background) fade(background->tint, colors);
    if (auto* panel = borderColors ? dynamic_cast<Panel*>(background.get()) : nullptr) {
        fade(panel->borderTint, *borderColors);
    }
    for (const Handle<Graphic>& content : contents) {
        if (content) fade(content->tint, contentColors);
    }
    Animate(step);
}

void Control::OnEnable() {
    PointerListener::OnEnable();
    box().parts.control = this;
    lookUpdatedAt_.reset();
}

void Control::OnDisable() {
    held_ = false;
    if (focused()) ClearFocus();
}

// A disabled control still swallows the press.
bool Control::OnPointerDown(const Pointer& pointer) {
    if (pointer.button != PointerButton::Left) return false;
    // False for a disabled control, so the click that follows finds it not held.
    held_ = usable();
    return true;
}

void Control::OnPointerUp(const Pointer& pointer) {
    if (pointer.button == PointerButton::Left) held_ = false;
}

}  // namespace twofold::ui
