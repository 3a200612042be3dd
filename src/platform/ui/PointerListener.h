// Pointer events, from the mouse and from each finger. An event starts at the box under the pointer and climbs through
// its canvas until a listener accepts it; entering and leaving reach every ancestor.
#pragma once

#include "platform/scene/Signal.h"
#include "platform/ui/Element.h"

namespace twofold::ui {

enum class PointerButton { Left, Right };

// In screen pixels from the bottom left.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last event of a drag
    PointerButton button = PointerButton::Left;
    int clickCount = 0;  // 2 for the second of two quick presses on one spot
};

class PointerListener : public Element {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // Whoever accepts the press gets its release, after a click if it ends on the object without having been a drag.
    virtual bool OnPointerDown(const Pointer&) { return false; }
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnClick(const Pointer&) {}
    // Asked once the left button has moved a little. Accepting takes the press away from whoever had it.
    virtual bool OnDragBegin(const Pointer&) { return false; }
    // Every frame of the drag, moved or not.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    // y is positive away from the player.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    // Subclasses that override this call it too.
    void OnEnable() override { box().parts.listens = true; }
};

// The events as signals. It accepts only the kinds that something is connected to.
class PointerSignals final : public PointerListener {
public:
    Signal<> entered;
    Signal<> exited;
    Signal<const Pointer&> pressed;
    Signal<const Pointer&> released;
    Signal<const Pointer&> clicked;  // by either button
    Signal<const Pointer&> dragged;
    Signal<const Pointer&> dragEnded;
    Signal<Vec2> wheeled;

private:
    void OnPointerEnter() override { entered.Emit(); }
    void OnPointerExit() override { exited.Emit(); }
    bool OnPointerDown(const Pointer& pointer) override {
        pressed.Emit(pointer);
        return pressed.connected() || released.connected() || clicked.connected();
    }
    void OnPointerUp(const Pointer& pointer) override { released.Emit(pointer); }
    void OnClick(const Pointer& pointer) override { clicked.Emit(pointer); }
    bool OnDragBegin(const Pointer&) override { return dragged.connected() || dragEnded.connected(); }
    void OnDrag(const Pointer& pointer) override { dragged.Emit(pointer); }
    void OnDragEnd(const Pointer& pointer) override { dragEnded.Emit(pointer); }
    bool OnWheel(Vec2 notches) override {
        wheeled.Emit(notches);
        return wheeled.connected();
    }
};

}  // namespace twofold::ui
