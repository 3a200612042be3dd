// The base of what edits one property in an inspector. A control builds its own widgets in its box, which is a column.
#pragma once

#include "foundation/KRVBase.h"
#include "levels/model/PropertyInfo.h"

namespace twofold::KORVAN {

class LevelEvent;
class PropertiesPanel;

class PropertyControl : public KRVBase {
public:
    static constexpr float HEIGHT = 36;

    void Setup(const PropertyInfo& info, PropertiesPanel& panel);
    // Never writes to the event.
    virtual void Show(const PropertyValue& value) = 0;

protected:
    virtual void Build() = 0;
    // Brings what the edited event affects up to date.
    virtual void Refresh(const LevelEvent& evnt) const;
    // The decorations or the background, if the event has a say in them. False when it has none.
    static bool RefreshPictures(const LevelEvent& evnt);

    // Writes the value into the shown event, as one step of the history.
    void Commit(const PropertyValue& value);
    // The stored value, or the default when no event is shown.
    const PropertyValue& current() const;
    const PropertyInfo& propertyInfo() const { return *propertyInfo_; }

private:
    const PropertyInfo* propertyInfo_ = nullptr;
    Handle<PropertiesPanel> propertiesPanel_;
};

}  // namespace twofold::KORVAN
