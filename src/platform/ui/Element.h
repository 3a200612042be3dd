// The base of the components that live in a box, and the group, which fades or disables a whole branch.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Box.h"

namespace twofold::ui {

class Element : public Behaviour {
public:
    Box& box() const {
        if (!box_) box_ = &Box::Of(object());
        return *box_;
    }

private:
    mutable Handle<Box> box_;
};

// Holds for its object and all below it; nested groups multiply.
class Group final : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets the pointer through.
    bool takesPointer = true;

private:
    void OnEnable() override { box().parts.group = this; }
    void OnDisable() override { box().parts.group = nullptr; }
};

}  // namespace twofold::ui
