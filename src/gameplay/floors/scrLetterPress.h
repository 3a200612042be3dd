// A label on a floor: the letter that was typed to land there or, in the editor, the floor's number.
#pragma once

#include "platform/scene/Component.h"

namespace twofold {

class WorldText;

class scrLetterPress final : public Component {
public:
    Handle<WorldText> letterText;
};

}  // namespace twofold
