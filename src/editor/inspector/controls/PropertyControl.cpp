/*
 * Carries an edit from a control to the selected event and back to the widgets. Setup has to run
 * first, since the other steps read the property and the panel that it stores. Commit writes the
 * value, refreshes the level and then shows what the event now holds.
 */
#include "editor/inspector/controls/PropertyControl.h"

#include "editor/inspector/PropertiesPanel.h"
#include "editor/scnEditor.h"
#include "levels/custom/CustomLevel.h"

namespace twofold::KORVAN {

// Build comes last because controls read propertyInfo() in it. Only the address of the info is
// kept, so the info must outlive the control.
void PropertyControl::Setup(const PropertyInfo& info, PropertiesPanel& panel) {
    propertyInfo_ = &info;
    propertiesPanel_ = panel;
    Build();
}

const PropertyValue& PropertyControl::current() const {
    const LevelEvent* evnt = propertiesPanel_->selectedEvent();
    return evnt ? (*evnt)[propertyInfo_->name] : propertyInfo_->value_default;
}

void PropertyControl::Commit(const PropertyValue& value) {
    LevelEvent* evnt = propertiesPanel_->selectedEvent();
    if (!evnt) return;
    // Taken before the write and held to the end of the function, so the refresh falls within the
    // same step.
    const auto step = editor().history.SaveState();
    evnt->Set(propertyInfo_->name, value);
    propertiesPanel_->ToggleOthersEnabled(*evnt);
    Refresh(*evnt);
    Show(current());
}

void PropertyControl::Refresh(const LevelEvent& evnt) const {
    RefreshPictures(evnt);
    editor().ApplyEventsToFloors();
}

bool PropertyControl::RefreshPictures(const LevelEvent& evnt) {
    switch (evnt.eventType) {
        case LevelEventType::AddDecoration: editor().UpdateDecorationSprites(); return true;
        case LevelEventType::BackgroundSettings: customLevel().SetBackground(); return true;
        // Decorations stand on the floors that it shifts.
        case LevelEventType::PositionTrack: editor().floorEditing.RefreshDecorationsFrom(evnt.floor); return true;
        default: return false;
    }
}

}  // namespace twofold::KORVAN
