// The controls that are typed in. Each commits when the edit ends, and then shows what was stored.
#pragma once

#include "editor/inspector/controls/ChoiceControls.h"

namespace twofold::ui {
class InputField;
}

namespace twofold::KORVAN {

// Whole numbers, decimals and texts.
class PropertyControl_Text final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;
    PropertyValue Validate(const std::string& typed) const;

    Handle<ui::InputField> inputField_;
};

// Hexadecimal digits, beside a swatch.
class PropertyControl_Color final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;

    Handle<ui::InputField> inputField_;
    Handle<ui::Graphic> swatch_;
};

class PropertyControl_Vector2 final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;
    void Refresh(const LevelEvent& evnt) const override;

    Handle<ui::InputField> inputX_;
    Handle<ui::InputField> inputY_;
};

// A number of floors, and the floor that they are counted from.
class PropertyControl_Tile final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;

    Handle<ui::InputField> inputField_;
    ChoiceButtons buttons_;
};

}  // namespace twofold::KORVAN
