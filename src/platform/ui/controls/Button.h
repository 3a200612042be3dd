// Buttons and toggles. Only the pointer works them: in a one-button game the keys belong to play.
#pragma once

#include "platform/ui/controls/Control.h"

namespace twofold::ui {

class Button final : public Control {
public:
    Signal<> clicked;
    Signal<> rightClicked;

private:
    bool OnPointerDown(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;
};

class Toggle final : public Control {
public:
    bool isOn = false;
    Signal<bool> changed;

    // These fade in while the toggle is on.
    std::vector<Handle<Group>> onMarks;
    // Slides from the left of its parent to the right.
    Handle<Box> knob;

private:
    void OnClick(const Pointer& pointer) override;
    void Animate(float step) override;

    float shownOn_ = 0;
};

}  // namespace twofold::ui
