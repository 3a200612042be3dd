/*
 * Tests and names shortcuts, with one platform check deciding for both which key stands for
 * control.
 */
#include "foundation/input/KeyCombo.h"

#include "foundation/BuildSwitches.h"
#include "foundation/util/scrMisc.h"
#include "platform/input/Input.h"
#include "platform/system/Utf8.h"

namespace twofold::JXEditorUtils {
namespace {

// A development run on a Mac keeps to Control.
bool UsesCommandKey() {
    return scrMisc::platform == Platform::Mac && !BuildSwitches::isDevelopmentRun();
}

}  // namespace

bool ControlIsPressed() {
    return UsesCommandKey() ? Input::Held(Key::LeftCommand) || Input::Held(Key::RightCommand) : Input::CtrlHeld();
}

std::string KeyComboToString(bool control, bool shift, Key key) {
    std::string text = !control ? "" : UsesCommandKey() ? "cmd-" : "ctrl-";
    if (shift) text += "shift-";
    return text + Utf8::ToLower(KeyName(key));
}

bool CheckForKeyCombo(bool control, bool shift, Key key) {
    // Without this a plain press would pass, since a modifier that is not asked for is not tested.
    if (!control && !shift) return false;
    return Input::WentDown(key) && (!control || ControlIsPressed()) && (!shift || Input::ShiftHeld());
}

}  // namespace twofold::JXEditorUtils
