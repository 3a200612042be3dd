/*
 * Finds the boxes under the mouse and the fingers each frame, tells listeners what was entered and
 * left, and drives one gesture per button or finger through press, drag and release. Events climb
 * from the box until an object accepts them, and the gesture remembers who did. Probing fills the
 * hovered list, so it must come before the hover update. Callbacks may destroy objects, so handles
 * are kept and tested again after them.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Control.h"

namespace twofold::ui {
namespace {

constexpr double DOUBLE_CLICK_SECONDS = 0.4;

// How far a pointer may slip, in pixels, and still be on its spot.
float Slack() {
    // 6 pixels up to a height of 720, then in proportion: 9 at 1080.
    return std::max(6.0f, static_cast<float>(Screen::height()) / 120);
}

// Null above the root of a canvas.
SceneObject* Above(const SceneObject& object) {
    const Box* box = object.Get<Box>();
    return box && box->parts.isCanvas ? nullptr : object.parent();
}

// True when a listener of the object accepts the event. Listeners may destroy anything: it is freed after the frame.
template <typename Event>
bool Offer(const Handle<SceneObject>& object, Event event) {
    if (!object) return false;
    bool accepted = false;
    for (PointerListener* listener : object->GetAll<PointerListener>()) {
        // All running listeners of the object hear the event, even after one has accepted it.
        if (listener->running()) Guard(listener->name(), [&] { accepted |= event(*listener); });
    }
    return accepted;
}

// A null object is ignored, which Move and Release count on. The pointer is a copy, so a callback
// that changes the gesture doesn't change what the next listener sees.
void Tell(const Handle<SceneObject>& object, void (PointerListener::*callback)(const Pointer&), Pointer pointer) {
    Offer(object, [&](PointerListener& listener) {
        (listener.*callback)(pointer);
        return true;
    });
}

// The first object, from this one upwards, that accepts the event.
template <typename Event>
Handle<SceneObject> Climb(Handle<SceneObject> object, Event event) {
    while (object && !Offer(object, event)) object = object ? Above(*object) : nullptr;
    // Null when nobody accepted, or when the object was destroyed on the way.
    return object;
}

void MoveFocusTo(SceneObject* pressed) {
    if (pressed && Focused() && Focused()->KeepsFocusFor(*pressed)) return;
    Control* control = nullptr;
    // The nearest control at or above the press gets the focus. If there is none, the loop leaves
    // null and the focus is cleared.
    for (SceneObject* object = pressed; object && !control; object = Above(*object)) control = object->Get<Control>();
    SetFocus(control);
}

}  // namespace

void PointerRouter::RunFrame() {
    const auto stateOf = [](Key key) {
        return ButtonState{Input::WentDown(key), Input::Held(key), Input::WentUp(key)};
    };

    hovered_.clear();
    const Vec2 mouse = Input::mousePosition();
    const Handle<SceneObject> under = Probe(mouse);
    TrackFingers();
    UpdateHover();
    // The mouse buttons come after the hover update, so a control under the mouse already knows it
    // is hovered when it is pressed.
    Advance(left_, mouse, stateOf(Key::MouseLeft), under);
    Advance(right_, mouse, stateOf(Key::MouseRight), under);
    if (Input::wheel() != Vec2(0)) {
        Climb(under, [](PointerListener& listener) { return listener.OnWheel(Input::wheel()); });
    }
}

Handle<SceneObject> PointerRouter::Probe(Vec2 position) {
    const Box* box = BoxAt(position);
    return box ? hovered_.emplace_back(box->object()) : nullptr;
}

void PointerRouter::TrackFingers() {
    bool mouseUnclaimed = Input::WentDown(Key::MouseLeft);
    for (const Touch& touch : Input::touches()) {
        const bool began = touch.phase == TouchPhase::Began;
        const bool ended = touch.phase == TouchPhase::Ended;
        // The oldest new finger is the one that pressed the mouse button, and must not count twice.
        if (began && std::exchange(mouseUnclaimed, false)) continue;
        // A finger that was left to the mouse never enters the map, so its later frames are
        // skipped here too.
        if (!began && !fingers_.contains(touch.id)) continue;
        Advance(fingers_[touch.id], touch.position, {began, !ended, ended}, Probe(touch.position));
        if (ended) fingers_.erase(touch.id);
    }
}

void PointerRouter::UpdateHover() {
    std::vector<Handle<PointerListener>> inside;
    for (const Handle<SceneObject>& leaf : hovered_) {
        for (SceneObject* object = leaf.get(); object; object = Above(*object)) {
            for (PointerListener* listener : object->GetAll<PointerListener>()) {
                // Mouse and fingers can share ancestors, so a listener is gathered once. One that
                // has stopped running is left out and is therefore told that the pointer left.
                if (listener->running() && !std::ranges::count(inside, Handle(listener))) inside.emplace_back(listener);
            }
        }
    }

    const auto tellThoseOnlyIn = [](const auto& these, const auto& those, void (PointerListener::*callback)()) {
        for (const Handle<PointerListener>& listener : these) {
            if (!listener || std::ranges::count(those, listener)) continue;
            Guard(listener->name(), [&] { (*listener.*callback)(); });
        }
    };
    // Exits come before entries. Moving between two children of one parent tells the first and
    // then the second, and the parent nothing.
    tellThoseOnlyIn(entered_, inside, &PointerListener::OnPointerExit);
    tellThoseOnlyIn(inside, entered_, &PointerListener::OnPointerEnter);
    entered_ = std::move(inside);
}

// One frame may hold the end of one press and the start of the next, or a whole press.
void PointerRouter::Advance(Gesture& gesture, Vec2 position, ButtonState button, Handle<SceneObject> under) {
    const bool wasActive = gesture.active;
    if (wasActive) {
        Move(gesture, position);
        // Also ends a press whose release was never reported, once the button is no longer held.
        if (button.wentUp || !button.held) Release(gesture, under);
    }
    if (!button.wentDown || gesture.active) return;
    Press(gesture, position, under);
    // Only a press that began and ended within this frame is released here. If an older press was
    // active, wentUp belonged to that one and the new press goes on.
    if (button.wentUp && !wasActive) Release(gesture, under);
}

void PointerRouter::Press(Gesture& gesture, Vec2 position, Handle<SceneObject> under) {
    Pointer& pointer = gesture.pointer;
    // Compared with the previous press, before its values are overwritten: presses on one spot at
    // 0, 0.3 and 0.6 seconds count 1, 2 and 3.
    const bool repeats = Time::unscaledNow() - gesture.pressedAt < DOUBLE_CLICK_SECONDS &&
                         glm::distance(position, pointer.pressPosition) < Slack();
    pointer = {position, position, Vec2(0), pointer.button, repeats ? pointer.clickCount + 1 : 1};
    gesture.active = true;
    // Marked as offered from the start for the right button, so it never drags.
    gesture.dragOffered = pointer.button != PointerButton::Left;
    gesture.pressedAt = Time::unscaledNow();
    gesture.origin = under;

    // Moving the focus may run callbacks that destroy the pressed object; Climb then finds a null
    // handle and the press has no taker.
    MoveFocusTo(under.get());
    gesture.pressed = Climb(under, [&](PointerListener& listener) { return listener.OnPointerDown(pointer); });
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    Pointer& pointer = gesture.pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;

    if (!gesture.dragOffered && glm::distance(position, pointer.pressPosition) >= Slack()) {
        gesture.dragOffered = true;
        // The first delta makes up for the slack: pressed at x = 100 and moved to 105 and then
        // 112, the drag starts with 12 and not 7, so no distance is lost.
        pointer.delta = position - pointer.pressPosition;
        gesture.dragged = Climb(gesture.origin, [&](PointerListener& found) { return found.OnDragBegin(pointer); });
        // A different taker ends the old press early, without a click. If the same object takes
        // both, it keeps the press until the release.
        if (gesture.dragged && gesture.dragged != gesture.pressed) {
            Tell(std::exchange(gesture.pressed, nullptr), &PointerListener::OnPointerUp, pointer);
        }
    }
    Tell(gesture.dragged, &PointerListener::OnDrag, pointer);
}

void PointerRouter::Release(Gesture& gesture, Handle<SceneObject> under) {
    gesture.active = false;
    const Handle<SceneObject> pressed = std::exchange(gesture.pressed, nullptr);
    const Handle<SceneObject> dragged = std::exchange(gesture.dragged, nullptr);
    // Ending over a child of the pressed object still counts as a click.
    if (pressed && !dragged && under && under->IsWithin(*pressed)) {
        // The click must come before the release, because controls drop their held state on the
        // release and ask for it in the click.
        Tell(pressed, &PointerListener::OnClick, gesture.pointer);
    }
    Tell(pressed, &PointerListener::OnPointerUp, gesture.pointer);
    Tell(dragged, &PointerListener::OnDragEnd, gesture.pointer);
}

}  // namespace twofold::ui
