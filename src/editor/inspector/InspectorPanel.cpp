#include "editor/inspector/InspectorPanel.h"

#include "editor/scnEditor.h"

namespace twofold::KORVAN {

void InspectorPanel::Init(InfoTable<LevelEventInfo>&, bool) {}
void InspectorPanel::ShowPanel(LevelEventType, int) {}
void InspectorPanel::ShowPanelOfEvent(const LevelEvent&) {}
void InspectorPanel::HideAllInspectorTabs() {}
void InspectorPanel::ShowTabsForFloor(int) {}
void InspectorPanel::ShowInspector(bool, bool) {}

int InspectorPanel::EventNumOfTab(LevelEventType) const {
    return 0;
}

LevelEvent* InspectorPanel::GetEventNum(LevelEventType eventType, int eventNum) const {
    for (LevelEvent& evnt : scnEditor::events()) {
        if (evnt.floor == editor().selection.single() && evnt.eventType == eventType && eventNum-- == 0) return &evnt;
    }
    return nullptr;
}

}  // namespace twofold::KORVAN
