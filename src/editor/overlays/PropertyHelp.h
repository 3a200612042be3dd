// The bubble that explains a property of the inspector. Calls are ignored while it grows or shrinks.
#pragma once

#include <string>

#include "platform/tween/Tween.h"
#include "platform/ui/Element.h"

namespace twofold {

namespace ui {
class Button;
class Text;
}  // namespace ui

struct HelpTopic {
    std::string text;
    // A link to read on, when there is an address.
    std::string buttonText;
    std::string buttonURL;
};

class PropertyHelp final : public ui::Element {
public:
    void Show(const ui::Box& location, const HelpTopic& topic);
    void Hide();

    // Set by the scene. The bubble is a child of this box, which covers the screen, and starts inactive.
    Handle<ui::Box> bubble;
    Handle<ui::Text> text;
    Handle<ui::Button> linkButton;

private:
    void PlaceAt(const ui::Box& location) const;

    bool showing_ = false;
    Tween scaling_;
};

}  // namespace twofold
