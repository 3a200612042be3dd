// What the rest of the game asks of the interface as a whole.
#pragma once

#include "platform/math/Math.h"

namespace twofold::ui {

class Box;
class Control;

// The frontmost box that takes the pointer at a screen position; null when there is none.
Box* BoxAt(Vec2 pixels);
// As of this frame's input.
bool PointerIsOverInterface();

// The control that was last pressed, until a press lands elsewhere or it is hidden. Null when there is none.
Control* Focused();
void SetFocus(Control* control);
inline void ClearFocus() {
    SetFocus(nullptr);
}
// True while an input field or an open list has the keyboard, and in the frame of the key that ended that: shortcuts
// must stay quiet then.
bool KeyboardIsTaken();

// For the engine: pointer and keyboard events before the behaviours update, and layout after the late updates.
void ProcessInput();
// Call it also to measure a text that was changed in this frame.
void UpdateLayout();

}  // namespace twofold::ui
