// One player's key scheme: which keys stand for the logical buttons.
#pragma once

#include "foundation/input/JXInput.h"

namespace twofold {

class JXInputType {
public:
    enum class Direction { Left, Right, Up, Down };

    explicit JXInputType(int index) : schemeIndex(index) {}
    virtual ~JXInputType() = default;

    virtual bool Main(JXInput::ButtonState state) const = 0;
    virtual bool Arrow(Direction direction, JXInput::ButtonState state) const = 0;
    virtual bool Restart() const = 0;
    virtual bool Cancel() const = 0;
    virtual bool Quit() const = 0;
    virtual void Update() {}

    void SwapSchemeIndex() { schemeIndex = 1 - schemeIndex; }

    int schemeIndex;
};

// The two schemes share their keys; the first has the primary mouse button and the second the secondary.
class JXInputType_Keyboard final : public JXInputType {
public:
    using JXInputType::JXInputType;

    bool Main(JXInput::ButtonState state) const override;
    bool Arrow(Direction direction, JXInput::ButtonState state) const override;
    bool Restart() const override;
    bool Cancel() const override;
    bool Quit() const override;

    Key currentMouseKey() const { return schemeIndex == 0 ? Key::MouseLeft : Key::MouseRight; }
    // Clicks belong to the pause menu while it is shown.
    static bool mouseButtonsAvailable();
};

}  // namespace twofold
