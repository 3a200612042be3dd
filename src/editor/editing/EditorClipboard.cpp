/*
 * Copying fills a list of loose floors, and the length of that list decides what a paste does.
 * Commands that change the level open a history step first, so the deletions, insertions and
 * selections they call fall under one undo. Pictures and decorations are marked for refresh around
 * each edit, and the floors get their events again afterwards.
 */
#include "editor/editing/EditorClipboard.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorView.h"
#include "gameplay/floors/scrFloor.h"

namespace twofold {
namespace {

bool ShiftsTrack(const LooseFloor& floor) {
    return std::ranges::any_of(
        floor.events, [](const KORVAN::LevelEvent& evnt) { return evnt.eventType == LevelEventType::PositionTrack; });
}

}  // namespace

void EditorClipboard::Copy() {
    const FloorSpan floors = editor_.selection.span();
    if (floors.empty()) return;
    clipboardCharsEvents_ = PathEdits::CopyFloors(scnEditor::levelData(), floors);
    EditorView::FlashTiles(floors);
}

void EditorClipboard::Cut() {
    // Floor 0 is never cut: alone it leaves nothing to do, and in a range it is left out. A range
    // of floors 0 and 1 thus cuts floor 1, and leaves one entry that pastes as events.
    const FloorSpan floors = editor_.selection.span().WithoutFloorZero();
    if (floors.empty()) return;
    const auto step = editor_.history.SaveState();
    if (editor_.selection.single()) return CutFloor(floors.first);
    // The copy has to come before the deletion, which takes the events out of the level.
    clipboardCharsEvents_ = PathEdits::CopyFloors(scnEditor::levelData(), floors);
    editor_.floorEditing.DeleteMultiSelection(true);
}

void EditorClipboard::CutFloor(int floor) {
    Copy();
    ClearFloor(floor);
    editor_.ApplyEventsToFloors();
    editor_.eventEditing.DecideInspectorTabsAtSelected();
}

// Looks through the events before removing them, because afterwards the level no longer tells
// which pictures and decorations they affected. Recording a step and applying the events are left
// to the caller.
void EditorClipboard::ClearFloor(int floor) {
    for (const KORVAN::LevelEvent& evnt : scnEditor::events()) {
        if (evnt.floor != floor) continue;
        editor_.RefreshPicturesOf(evnt);
        // Decorations stand on the floors that it shifts.
        if (evnt.eventType == LevelEventType::PositionTrack) editor_.floorEditing.RefreshDecorationsFrom(floor);
    }
    PathEdits::RemoveEvents(scnEditor::levelData(), floor);
}

void EditorClipboard::Paste() {
    const FloorSpan floors = editor_.selection.span();
    if (floors.empty() || clipboardCharsEvents_.empty()) return;
    clipboardCharsEvents_.size() == 1 ? PasteEvents(floors.first, true) : PasteFloors();
}

void EditorClipboard::PasteEventsOnTop() {
    const FloorSpan floors = editor_.selection.span();
    // A range accepts a single copied floor, whose events go to the first floor of the range.
    if (floors.empty() || (editor_.selection.isRange() && clipboardCharsEvents_.size() > 1)) return;
    PasteEvents(floors.first, false);
}

void EditorClipboard::PasteEvents(int firstFloor, bool overwrite) {
    const auto hasEvents = [](const LooseFloor& floor) { return !floor.events.empty(); };
    const std::span<const LooseFloor> entries = clipboardCharsEvents_;
    // The first entry does not count when it would land on floor 0. One copied floor pasted on
    // floor 0 therefore leaves nothing to look at and returns here, before a step is recorded or
    // the target cleared. Likewise, pasting a floor without events does not wipe the target's own.
    if (entries.empty() || std::ranges::none_of(entries.subspan(firstFloor == 0 ? 1 : 0), hasEvents)) return;

    const auto step = editor_.history.SaveState();
    // Clearing must precede adding, or the pasted events of this floor would be removed too.
    if (overwrite) ClearFloor(firstFloor);
    PathEdits::AddEvents(scnEditor::levelData(), firstFloor, entries);
    RefreshPictures();
    if (std::ranges::any_of(entries, ShiftsTrack)) editor_.floorEditing.RefreshDecorationsFrom(firstFloor);
    editor_.ApplyEventsToFloors();

    editor_.selection.SelectFloor(firstFloor);
    editor_.eventEditing.DecideInspectorTabsAtSelected();
    if (!hasEvents(entries.front())) return;
    const LevelEventType type = entries.front().events.front().eventType;
    // The tab is opened only if the inspector finds such an event on the selected floor.
    if (editor_.inspectorPanel->GetEventNum(type, 0)) editor_.inspectorPanel->ShowPanel(type, 0);
}

void EditorClipboard::PasteFloors() {
    const FloorSpan floors = editor_.selection.span();
    const bool replacing = editor_.selection.isRange();
    // A range of floors 3 to 5 gives 2, the floor that stays in front of the gap; a single floor 3
    // gives 3 itself. Floor 0 is kept, so a range from 0 gives 0.
    const int after = replacing ? floors.WithoutFloorZero().first - 1 : floors.first;
    // Asked before a range is deleted, so that a refused paste costs nothing.
    const char firstDirection = clipboardCharsEvents_.front().text.front();
    if (PathEdits::PointsBackwards(firstDirection, scnEditor::floor(after).entryangle)) return;

    const auto step = editor_.history.SaveState();
    if (replacing) editor_.floorEditing.DeleteMultiSelection(true);
    if (!editor_.floorEditing.InsertFloors(after, clipboardCharsEvents_)) return;
    RefreshPictures();
    EditorView::FlashTiles({after, after + static_cast<int>(clipboardCharsEvents_.size())});
}

// Walks the clipboard instead of the level, since its entries hold the events that were just
// pasted.
void EditorClipboard::RefreshPictures() {
    for (const LooseFloor& floor : clipboardCharsEvents_) {
        for (const KORVAN::LevelEvent& evnt : floor.events) editor_.RefreshPicturesOf(evnt);
    }
}

}  // namespace twofold
