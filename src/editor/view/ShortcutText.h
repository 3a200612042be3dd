// How the editor names its keys to the author.
#pragma once

#include <string>
#include <string_view>

#include "platform/input/Key.h"

namespace twofold {

// One line of the shortcuts panel.
struct scrShortcutText {
    // The end of the description's key in the string table.
    std::string_view key;
    // Without one the line is the description alone.
    Key keyCode = Key::None;
    Key otherKeyCode = Key::None;
    bool usingCtrl = false;
    bool usingShift = false;

    // "ctrl-z or y: Undo", with rich-text tags.
    std::string Text() const;
};

// A caption followed by its keys in a dim colour: "Save (ctrl-s)".
std::string WithShortcutHint(std::string_view caption, bool control, bool shift, Key key);

}  // namespace twofold
