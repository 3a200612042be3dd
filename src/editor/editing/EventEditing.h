// The commands that add events to the selected floor and remove them, and keep the inspector on the right one.
#pragma once

#include "levels/model/LevelEvent.h"

namespace twofold {

class scnEditor;

class EventEditing {
public:
    explicit EventEditing(scnEditor& editor) : editor_(editor) {}

    // A CustomBackground that names a picture.
    static bool EventHasBackgroundSprite(const KORVAN::LevelEvent& evnt);

    void AddEventAtSelected(LevelEventType eventType);
    // The one that the inspector's tab of that type stands for.
    void RemoveEventAtSelected(LevelEventType eventType);
    void DecideInspectorTabsAtSelected();

private:
    scnEditor& editor_;
};

}  // namespace twofold
