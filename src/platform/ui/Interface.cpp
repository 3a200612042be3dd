/*
 * Holds the pointer router and the focused control, and runs the interface's input for a frame.
 * Layout comes first, so that the pointer is tested against current boxes; then a focus that is no
 * longer usable is dropped, and keystrokes go out before pointer events.
 */
#include "platform/ui/Interface.h"

#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/graphics/Text.h"

namespace twofold::ui {
namespace {

PointerRouter router;
Handle<Control> focus;
bool keysWereTaken = false;

bool FocusTakesKeyboard() {
    return focus && focus->takesKeyboard();
}

void SendKeystrokes() {
    keysWereTaken = false;
    for (const Keystroke& stroke : Input::keystrokes()) {
        // Asked again for each stroke, because the one before may have ended the focus. The flag
        // stays set, so the key that closed a field still counts as taken.
        if (!FocusTakesKeyboard()) return;
        keysWereTaken = true;
        Guard(focus->name(), [&] { focus->OnKeystroke(stroke); });
    }
}

}  // namespace

Box* BoxAt(Vec2 pixels) {
    Box::FlushLayouts();
    for (const Canvas* canvas : Canvas::All()) {
        if (Box* box = PickBox(*canvas, pixels)) return box;
    }
    return nullptr;
}

bool PointerIsOverInterface() {
    return !router.hovered().empty();
}

Control* Focused() {
    return focus.get();
}

void SetFocus(Control* control) {
    const Handle<Control> next = control && control->usable() ? control : nullptr;
    if (focus == next) return;
    // The focus is emptied before the callback, so a nested ClearFocus finds nothing to do and
    // returns.
    if (Control* previous = std::exchange(focus, nullptr).get()) {
        Guard(previous->name(), [&] { previous->OnFocusChanged(false); });
    }
    // Losing the focus commits an edit, which may have hidden the next control or focused another.
    if (focus || !next || !next->running()) return;
    focus = next;
    Guard(next->name(), [&] { next->OnFocusChanged(true); });
}

bool KeyboardIsTaken() {
    return keysWereTaken || FocusTakesKeyboard();
}

void ProcessInput() {
    UpdateLayout();
    if (focus && !focus->usable()) ClearFocus();
    SendKeystrokes();
    router.RunFrame();
}

void UpdateLayout() {
    for (Canvas* canvas : Canvas::All()) canvas->Refresh();
    Text::NoticeChanges();
    Box::FlushLayouts();
}

}  // namespace twofold::ui
