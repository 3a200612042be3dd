// Keyboard shortcuts.
#pragma once

#include <string>

#include "platform/input/Key.h"

namespace twofold::JXEditorUtils {

// Command on a Mac, Control elsewhere.
bool ControlIsPressed();

// Whether `key` went down with the asked modifiers held; others may be held too. Never true when none is asked.
bool CheckForKeyCombo(bool control, bool shift, Key key);

// Such as "ctrl-shift-s".
std::string KeyComboToString(bool control, bool shift, Key key);

}  // namespace twofold::JXEditorUtils
