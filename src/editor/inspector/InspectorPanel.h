// One of the editor's two inspectors: that of the selected floor's events, or that of the level's settings. It has a
// tab and a panel of properties for each type, and slides out of view towards its own side of the screen.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "levels/model/LevelEvent.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/tween/Tween.h"

namespace twofold::ui {
class Box;
class Image;
class Text;
}  // namespace twofold::ui

namespace twofold::KORVAN {

class InspectorTab;
class PropertiesPanel;

class InspectorPanel final : public KRVBase {
public:
    void Init(InfoTable<LevelEventInfo>& levelEventsInfo, bool floorPanel);

    // A step of the history. `eventNum` counts the selected floor's events of that type from 0.
    void ShowPanel(LevelEventType eventType, int eventNum);
    void ShowPanelOfEvent(const LevelEvent& evnt);
    // Null when the selected floor has no such event.
    LevelEvent* GetEventNum(LevelEventType eventType, int eventNum) const;
    int CountEvents(LevelEventType eventType) const;
    int EventNumOfTab(LevelEventType eventType) const;

    void HideAllInspectorTabs();
    void ShowTabsForFloor(int floorID);
    // Only the author forces it, and once they have hidden it, it stays hidden until they ask again.
    void ShowInspector(bool show, bool forceAction);

    // What the controls edit. Null when the level no longer has it.
    LevelEvent* selectedEvent() const;
    bool floorPanel() const { return floorPanel_; }

    LevelEventType selectedEventType = LevelEventType::None;
    bool showInspector = false;

    // Set by the scene. The body is all but the tabs.
    Handle<SceneObject> body;
    Handle<SceneObject> titleCanvas;
    Handle<ui::Image> titleIcon;
    Handle<ui::Text> title;
    Handle<SceneObject> messageCanvas;
    Handle<ui::Box> panels;
    Handle<ui::Box> tabs;

private:
    struct Page {
        LevelEventType type = LevelEventType::None;
        Handle<InspectorTab> tab;
        Handle<PropertiesPanel> panel;
    };

    const Page* PageOf(LevelEventType type) const;
    void ShowTabs(const std::vector<LevelEventType>& types) const;
    float HiddenX() const;

    std::vector<Page> pages_;
    LevelEvent::Id selectedEvent_ = LevelEvent::Id::None;
    bool floorPanel_ = false;
    bool permaHideInspector_ = false;
    Tween inspectorTween_;
};

}  // namespace twofold::KORVAN
