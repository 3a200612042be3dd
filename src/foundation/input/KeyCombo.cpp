#include "foundation/input/KeyCombo.h"

#include "foundation/BuildSwitches.h"
#include "foundation/util/scrMisc.h"
#include "platform/input/Input.h"

namespace twofold::JXEditorUtils {

bool ControlIsPressed() {
    if (scrMisc::platform == Platform::Mac && !BuildSwitches::isDevelopmentRun()) {
        return Input::Held(Key::LeftCommand) || Input::Held(Key::RightCommand);
    }
    return Input::CtrlHeld();
}

bool CheckForKeyCombo(bool control, bool shift, Key key) {
    if (!control && !shift) return false;
    return Input::WentDown(key) && (!control || ControlIsPressed()) && (!shift || Input::ShiftHeld());
}

}  // namespace twofold::JXEditorUtils
