// The controls that pick one of several values.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "editor/inspector/controls/PropertyControl.h"

namespace twofold::ui {
class Button;
class Dropdown;
class Graphic;
}  // namespace twofold::ui

namespace twofold::KORVAN {

// A row with a button for each choice.
class ChoiceButtons {
public:
    void Build(const Component& owner, const std::vector<EnumValue>& choices,
               const std::function<void(EnumValue)>& choose);
    void Highlight(EnumValue chosen) const;

private:
    std::vector<std::pair<EnumValue, Handle<ui::Button>>> buttons_;
};

// Buttons for two choices, and a list for more.
class PropertyControl_Toggle final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;
    void SelectVar(EnumValue choice);

    std::vector<EnumValue> choices_;
    ChoiceButtons buttons_;
    Handle<ui::Dropdown> dropdown_;
};

// One to ten stars.
class PropertyControl_Rating final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    void Build() override;
    void Refresh(const LevelEvent&) const override {}

    std::vector<Handle<ui::Graphic>> stars_;
};

}  // namespace twofold::KORVAN
