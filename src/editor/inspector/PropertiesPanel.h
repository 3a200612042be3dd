// The form of one event type or group of settings: for each property a row with its label, its help and its control.
// It is built once from the type's description, and filled from whichever event is shown.
#pragma once

#include <vector>

#include "platform/ui/Element.h"

namespace twofold::ui {
class Text;
}

namespace twofold::KORVAN {

class InspectorPanel;
class LevelEvent;
class PropertyControl;
struct LevelEventInfo;
struct PropertyInfo;

class PropertiesPanel final : public ui::Element {
public:
    void Init(InspectorPanel& panel, LevelEventInfo& levelEventInfo);

    // Only displays: nothing is written to the event.
    void SetProperties(const LevelEvent& levelEvent) const;
    // Locks and dims the rows that the event's other values leave without effect.
    void ToggleOthersEnabled(const LevelEvent& levelEvent) const;

    // Null unless the inspector shows an event of this panel's type.
    LevelEvent* selectedEvent() const;

private:
    struct Property {
        PropertyInfo* info = nullptr;
        Handle<ui::Text> label;
        Handle<ui::Group> lock;
        Handle<PropertyControl> control;
    };

    void AddRow(ui::Box& content, PropertyInfo& info);

    Handle<InspectorPanel> inspectorPanel_;
    const LevelEventInfo* info_ = nullptr;
    std::vector<Property> properties_;
};

}  // namespace twofold::KORVAN
