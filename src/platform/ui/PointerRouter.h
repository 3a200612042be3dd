// Turns the state of the mouse and the fingers into pointer events and changes of focus.
#pragma once

#include <map>
#include <vector>

#include "platform/ui/PointerListener.h"

namespace twofold::ui {

class PointerRouter {
public:
    void RunFrame();

    // The boxes under the mouse and the fingers.
    const std::vector<Handle<SceneObject>>& hovered() const { return hovered_; }

private:
    struct ButtonState {
        bool wentDown = false;
        bool held = false;
        bool wentUp = false;
    };

    // One button or finger, from its press to its release.
    struct Gesture {
        Pointer pointer;
        bool active = false;
        bool dragOffered = false;
        double pressedAt = 0;
        Handle<SceneObject> origin;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
    };

    Handle<SceneObject> Probe(Vec2 position);
    void TrackFingers();
    void UpdateHover();

    static void Advance(Gesture& gesture, Vec2 position, ButtonState button, Handle<SceneObject> under);
    static void Press(Gesture& gesture, Vec2 position, Handle<SceneObject> under);
    static void Move(Gesture& gesture, Vec2 position);
    static void Release(Gesture& gesture, Handle<SceneObject> under);

    Gesture left_;
    Gesture right_{.pointer = {.button = PointerButton::Right}};
    std::map<int, Gesture> fingers_;  // by touch id, without the one that works the mouse
    std::vector<Handle<SceneObject>> hovered_;
    std::vector<Handle<PointerListener>> entered_;
};

}  // namespace twofold::ui
