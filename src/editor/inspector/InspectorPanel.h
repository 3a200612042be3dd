// One of the editor's two inspectors: that of the selected floor's events, or that of the level's settings.
#pragma once

#include "foundation/KRVBase.h"
#include "levels/model/LevelEvent.h"
#include "levels/model/LevelEventInfo.h"

namespace twofold::KORVAN {

class InspectorPanel final : public KRVBase {
public:
    void Init(InfoTable<LevelEventInfo>& levelEventsInfo, bool floorPanel);

    void ShowPanel(LevelEventType eventType, int eventNum);
    void ShowPanelOfEvent(const LevelEvent& evnt);
    // Null when the selected floor has no such event.
    LevelEvent* GetEventNum(LevelEventType eventType, int eventNum) const;
    int EventNumOfTab(LevelEventType eventType) const;
    void HideAllInspectorTabs();
    void ShowTabsForFloor(int floorID);
    void ShowInspector(bool show, bool forceAction);

    LevelEventType selectedEventType = LevelEventType::None;
    bool showInspector = false;
};

}  // namespace twofold::KORVAN
