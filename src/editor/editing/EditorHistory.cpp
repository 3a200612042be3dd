#include "editor/editing/EditorHistory.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "levels/custom/CustomLevel.h"

namespace twofold {
namespace {

using KORVAN::LevelData;
using KORVAN::LevelEvent;

bool HasDecorations(const LevelData& level) {
    return std::ranges::count(level.levelEvents, LevelEventType::AddDecoration, &LevelEvent::eventType) > 0;
}

std::vector<std::string_view> BackgroundPictures(const LevelData& level) {
    std::vector<std::string_view> names;
    for (const LevelEvent& evnt : level.levelEvents) {
        if (EventEditing::EventHasBackgroundSprite(evnt)) names.emplace_back(evnt.GetString("bgImage"));
    }
    return names;
}

// Files are read again only where the two levels differ, so that undo stays quick.
void ReloadMedia(scnEditor& editor, const LevelData& before) {
    CustomLevel& custom = KRVBase::customLevel();
    const LevelData& now = custom.levelData;
    editor.refreshDecSprites |= HasDecorations(before) || HasDecorations(now);
    editor.refreshBgSprites |= BackgroundPictures(before) != BackgroundPictures(now);
    if (before.backgroundSettings.Encode(true) != now.backgroundSettings.Encode(true)) custom.SetBackground();
    if (before.songFilename() != now.songFilename()) custom.ReloadSong();
    if (before.bgVideo() != now.bgVideo()) custom.UpdateVideo();
}

}  // namespace

EditorHistory::Step EditorHistory::SaveState() {
    if (changingState_ == 0) {
        Record(undoStates_);
        redoStates_.clear();
    }
    return Step(changingState_);
}

void EditorHistory::Undo() {
    printe("UNDOOO");
    Travel(undoStates_, redoStates_);
}

void EditorHistory::Redo() {
    printe("REDOOOO");
    Travel(redoStates_, undoStates_);
}

void EditorHistory::Clear() {
    undoStates_.clear();
    redoStates_.clear();
}

void EditorHistory::Record(States& states) const {
    const KORVAN::InspectorPanel& inspector = *editor_.inspectorPanel;
    states.push_back({.data = scnEditor::levelData().Copy(),
                      .selectedFloors = editor_.selection.span(),
                      .settingsEventType = editor_.settingsPanel->selectedEventType,
                      .floorEventType = inspector.selectedEventType,
                      .floorEventNum = inspector.EventNumOfTab(inspector.selectedEventType)});
    if (states.size() > MaxUndoSteps) states.pop_front();
}

void EditorHistory::Travel(States& from, States& to) {
    if (changingState_ > 0 || from.empty()) return;
    const auto step = Unrecorded();
    Record(to);
    LevelState state = std::move(from.back());
    from.pop_back();
    Restore(std::move(state));
}

void EditorHistory::Restore(LevelState state) {
    const LevelData before = std::exchange(scnEditor::levelData(), std::move(state.data));
    printe(scnEditor::levelData().pathData);
    editor_.RemakePath();
    ReloadMedia(editor_, before);

    if (state.selectedFloors.empty()) {
        editor_.selection.DeselectFloors();
    } else if (state.selectedFloors.size() == 1) {
        editor_.selection.SelectFloor(state.selectedFloors.first);
    } else {
        editor_.selection.MultiSelectFloors(state.selectedFloors.first, state.selectedFloors.last, false);
    }
    KORVAN::InspectorPanel& inspector = *editor_.inspectorPanel;
    if (editor_.selection.single() && inspector.GetEventNum(state.floorEventType, state.floorEventNum)) {
        inspector.ShowPanel(state.floorEventType, state.floorEventNum);
    }
    editor_.settingsPanel->ShowPanel(state.settingsEventType, 0);
}

}  // namespace twofold
