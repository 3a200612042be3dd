// Picks a number by a press or a drag along a horizontal track.
#pragma once

#include "platform/ui/controls/Control.h"

namespace twofold::ui {

class Slider final : public Control {
public:
    float minimum = 0;
    float maximum = 1;
    // The distance between the values it can take; 0 for any.
    float step = 0;
    Signal<float> changed;

    // The pointer is measured against the track, or else the slider's own box. The other two are its children: the
    // fill spans it up to the value and the knob sits there.
    Handle<Box> track;
    Handle<Box> fill;
    Handle<Box> knob;

    float value() const { return value_; }
    void SetValue(float value);

private:
    void OnEnable() override;
    bool OnPointerDown(const Pointer& pointer) override;
    bool OnDragBegin(const Pointer&) override { return held(); }
    bool engaged() const override { return held(); }
    void OnDrag(const Pointer& pointer) override;

    float value_ = 0;
};

}  // namespace twofold::ui
