/*
 * Each command acts on the single selected floor and returns before recording anything if there is
 * none. After changing the level it applies the events to the floors, and then brings the
 * inspector to a tab that still has an event.
 */
#include "editor/editing/EventEditing.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"

namespace twofold {

using KORVAN::LevelEvent;

bool EventEditing::EventHasBackgroundSprite(const LevelEvent& evnt) {
    return evnt.eventType == LevelEventType::CustomBackground && !evnt.GetString("bgImage").empty();
}

void EventEditing::AddEventAtSelected(LevelEventType eventType) {
    // No selection, a range and floor 0 all come out as 0 here, and none of them takes an event.
    const int floor = editor_.selection.single().value_or(0);
    if (floor == 0) return;
    const auto step = editor_.history.SaveState();
    KORVAN::LevelData& level = scnEditor::levelData();
    const std::size_t countBefore = level.levelEvents.size();
    const LooseFloor carrier{{}, {LevelEvent(floor, eventType)}};
    PathEdits::AddEvents(level, floor, {&carrier, 1});
    // An unchanged count means that the event was not added, so there is nothing to refresh or
    // show.
    if (level.levelEvents.size() == countBefore) return;

    editor_.RefreshPicturesOf(level.levelEvents.back());
    editor_.ApplyEventsToFloors();
    DecideInspectorTabsAtSelected();
    // Tab numbers start at 0, so the third event of a type is number 2.
    editor_.inspectorPanel->ShowPanel(eventType, PathEdits::CountEvents(level, floor, eventType) - 1);
}

void EventEditing::RemoveEventAtSelected(LevelEventType eventType) {
    const std::optional<int> floor = editor_.selection.single();
    KORVAN::InspectorPanel& inspector = *editor_.inspectorPanel;
    const int number = inspector.EventNumOfTab(eventType);
    const LevelEvent* shown = floor ? inspector.GetEventNum(eventType, number) : nullptr;
    if (!shown) return;

    const auto step = editor_.history.SaveState();
    // Has to come before the erasure, after which `shown` may no longer point at this event. The
    // id is copied into the lambda for the same reason.
    editor_.RefreshPicturesOf(*shown);
    std::erase_if(scnEditor::events(), [id = shown->id()](const LevelEvent& evnt) { return evnt.id() == id; });
    if (eventType == LevelEventType::PositionTrack) editor_.floorEditing.RefreshDecorationsFrom(*floor);
    editor_.ApplyEventsToFloors();

    const int left = PathEdits::CountEvents(scnEditor::levelData(), *floor, eventType);
    if (left == 0) return DecideInspectorTabsAtSelected();
    // The number now belongs to the event that followed, unless the last was removed: of three
    // events, removing number 2 shows 1, and removing number 0 shows the new 0.
    inspector.ShowPanel(eventType, std::min(number, left - 1));
}

void EventEditing::DecideInspectorTabsAtSelected() {
    if (const std::optional<int> floor = editor_.selection.single()) editor_.inspectorPanel->ShowTabsForFloor(*floor);
}

}  // namespace twofold
