// The base of what can be pressed. It fades its graphics between their normal, hover, pressed and disabled looks, on
// unscaled time. Setting a control's value from code never emits its signals: those tell what the player did.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/PointerListener.h"
#include "platform/ui/graphics/Graphic.h"

namespace twofold {
struct Keystroke;
}

namespace twofold::ui {

enum class ControlState { Normal, Hover, Pressed, Disabled };

// Tints: they multiply a graphic's own colour.
struct StateColors {
    Color normal = Colors::White;
    Color hover{0.9f, 0.9f, 0.9f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabled{1, 1, 1, 0.4f};

    Color For(ControlState state) const;
};

class Control : public PointerListener {
public:
    bool interactable = true;

    Handle<Graphic> background;
    StateColors colors;
    // For a background that is a Panel.
    std::optional<StateColors> borderColors;
    // Labels and icons.
    std::vector<Handle<Graphic>> contents;
    StateColors contentColors{Colors::White, Colors::White, Colors::White};

    // Interactable, and so is every group above it.
    bool usable() const;
    bool focused() const;
    bool hovered() const { return hovered_; }
    ControlState state() const;

    // For the canvas, before the control is drawn.
    void UpdateLook();

    virtual void OnFocusChanged(bool /*focused*/) {}
    // Whether a press there leaves the focus with it, although that is another control.
    virtual bool KeepsFocusFor(const SceneObject& /*pressed*/) const { return false; }
    // While it has the focus and says so, it is sent the keystrokes.
    virtual bool takesKeyboard() const { return false; }
    virtual void OnKeystroke(const Keystroke&) {}

protected:
    // Keeps the pressed look wherever the pointer is.
    virtual bool engaged() const { return false; }
    // Moves whatever else the control animates by `step` of the way that remains.
    virtual void Animate(float /*step*/) {}

    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
    bool OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    // Pressed while usable, and not yet released.
    bool held() const { return held_ && usable(); }

private:
    void OnPointerEnter() final { hovered_ = true; }
    void OnPointerExit() final { hovered_ = false; }

    bool hovered_ = false;
    bool held_ = false;
    std::optional<double> lookUpdatedAt_;
};

}  // namespace twofold::ui
