// A window on a larger content box, moved by the wheel, by dragging and by its bars.
#pragma once

#include "platform/ui/controls/Control.h"

namespace twofold::ui {

class ScrollBar;

class ScrollArea final : public PointerListener {
public:
    // The content's parent is the window, and should clip it. Scrolling changes the content's anchored position.
    Handle<Box> content;
    bool horizontal = false;
    bool vertical = true;
    // Each shows only while there is something to scroll.
    Handle<ScrollBar> horizontalBar;
    Handle<ScrollBar> verticalBar;
    // What the window gives up, at its right or its bottom, while a bar shows.
    float barRoom = 0;
    float unitsPerNotch = 64;

    Box& window() const;
    // How far the window is from the content's top left corner, and how far it can be.
    Vec2 offset() const;
    Vec2 range() const;
    void SetOffset(Vec2 offset);
    // Glides just far enough to show a descendant of the content.
    void Reveal(const Box& item, float margin = 0);

private:
    void OnLateUpdate() override;
    bool OnPointerDown(const Pointer&) override;
    bool OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;
    bool OnWheel(Vec2 notches) override;
    void OnDisable() override { glide_ = Vec2(0); }

    Vec2 Clamped(Vec2 offset) const;
    void MoveTo(Vec2 target);
    void GlideBy(Vec2 way, float seconds);
    void ShowBar(ScrollBar* bar, int axis);
    void NarrowWindow(int barAxis, float amount);

    Vec2 glide_{0};  // the way still to go
    float glideSeconds_ = 0;
    Vec2 velocity_{0};
    Vec2 roomGiven_{0};
};

class ScrollBar final : public Control {
public:
    // A child of the bar.
    Handle<Box> thumb;

private:
    friend class ScrollArea;

    // `visible` is the window's share of the content and `position` runs from 0 at the start to 1 at the end.
    void Show(ScrollArea& area, int axis, float visible, float position);

    bool OnPointerDown(const Pointer& pointer) override;
    bool OnDragBegin(const Pointer&) override { return held(); }
    bool engaged() const override { return held(); }
    void OnDrag(const Pointer& pointer) override;
    float FractionAt(Vec2 pixels) const;

    Handle<ScrollArea> area_;
    int axis_ = 1;
    float thumbStart_ = 0;  // these three are fractions of the bar
    float thumbLength_ = 1;
    float grip_ = 0;
};

}  // namespace twofold::ui
