// A line of text that appears beside a control when the pointer rests on it.
#pragma once

#include <string>

#include "platform/ui/PointerListener.h"

namespace twofold {

class Tooltip;

namespace ui {
class Canvas;
class Text;
}  // namespace ui

// The one bubble that all tooltips of a scene share. On a canvas of its own; the bubble is the group below it.
class TooltipBubble final : public ui::Element {
public:
    static inline Handle<TooltipBubble> instance;

    TooltipBubble() { instance = this; }

    // Set by the scene.
    Handle<ui::Canvas> scaledLike;
    Handle<ui::Text> label;
    Handle<ui::Group> group;

private:
    friend class Tooltip;

    void OnLateUpdate() override;
    void PlaceBeside(const ui::Box& target);

    Handle<Tooltip> source_;
    float restedSeconds_ = 0;
};

// Add it to the control's object: button.object().Add<Tooltip>("Exit").
class Tooltip final : public ui::PointerListener {
public:
    explicit Tooltip(std::string shown) : text(std::move(shown)) {}

    std::string text;

private:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnDisable() override { OnPointerExit(); }
};

}  // namespace twofold
