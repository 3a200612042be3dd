/*
 * Keeps two stacks of snapshots, each taken before a change. Undo and redo are one operation with
 * the stacks swapped: the present state goes onto one, and the newest state of the other is
 * restored. A depth counter, raised by each living step, stops nested calls from recording. Events
 * are stored in shared runs apart from the rest of the level, and are joined again on restoring.
 */
#include "editor/editing/EditorHistory.h"

#include <algorithm>
#include <span>

#include "editor/files/EditorFiles.h"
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

// Files are read again only where the two levels differ, so that undo stays quick. Their names are taken from the
// level's folder, so in another folder every one may be another file.
void ReloadMedia(scnEditor& editor, const LevelData& before, const std::filesystem::path& folderBefore) {
    CustomLevel& custom = KRVBase::customLevel();
    if (custom.levelPath.parent_path() != folderBefore) {
        custom.ReloadAssets();
        editor.refreshDecSprites = true;
        return;
    }
    const LevelData& now = custom.levelData;
    // Decorations in either level are enough: those that vanish need the refresh as much as those
    // that appear.
    editor.refreshDecSprites |= HasDecorations(before) || HasDecorations(now);
    // The lists are compared in order and with duplicates, so reordered events count as a
    // difference as well.
    editor.refreshBgSprites |= BackgroundPictures(before) != BackgroundPictures(now);
    if (before.backgroundSettings.Encode(true) != now.backgroundSettings.Encode(true)) custom.SetBackground();
    if (before.songFilename() != now.songFilename()) custom.ReloadSong();
    if (before.bgVideo() != now.bgVideo()) custom.UpdateVideo();
}

}  // namespace

// Must be called before the change, as it records what is there now. An outer call finds depth 0,
// records and raises it to 1; a call nested in it raises it to 2 and records nothing. The step
// cannot be copied and is built straight in the caller's variable, so each call counts once, and a
// caller that drops the result ends the step at once.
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
    lastRuns_.clear();
}

void EditorHistory::Record(States& states) {
    // The events are moved out while the level is copied, so that they are not duplicated with it,
    // and moved back before RunsOf reads them below.
    LevelData& live = scnEditor::levelData();
    // The events are copied by runs, the rest as it is.
    std::vector<LevelEvent> events = std::exchange(live.levelEvents, {});
    LevelData data = live.Copy();
    live.levelEvents = std::move(events);

    const KORVAN::InspectorPanel& inspector = *editor_.inspectorPanel;
    states.push_back({.data = std::move(data),
                      .events = RunsOf(live.levelEvents),
                      .levelPath = KRVBase::customLevel().levelPath,
                      .selectedFloors = editor_.selection.span(),
                      .settingsEventType = editor_.settingsPanel->selectedEventType,
                      .floorEventType = inspector.selectedEventType,
                      .floorEventNum = inspector.EventNumOfTab(inspector.selectedEventType)});
    // The oldest snapshot goes first. The limit holds for the redo stack too.
    if (states.size() > MaxUndoSteps) states.pop_front();
}

// Compares each run with the one at the same position in the newest snapshot and shares it if
// alike. 600 events make runs of 256, 256 and 88. Changing event 300 in place remakes the second
// run alone; inserting an event there shifts all that follow, so the second and third are remade
// and the first stays shared.
EditorHistory::EventRuns EditorHistory::RunsOf(const std::vector<LevelEvent>& events) {
    // Whatever undo must bring back has to be compared here, since a run judged alike is replaced
    // by the older one.
    const auto alike = [](const LevelEvent& a, const LevelEvent& b) {
        return a.SameAs(b) && a.floor == b.floor && a.eventType == b.eventType && a.info == b.info;
    };
    EventRuns runs;
    for (std::size_t start = 0; start < events.size(); start += RUN_EVENTS) {
        const std::span<const LevelEvent> run =
            std::span(events).subspan(start, std::min(RUN_EVENTS, events.size() - start));
        const std::size_t index = start / RUN_EVENTS;
        // The index check covers a level that has grown; a last run of another length compares
        // unequal.
        if (index < lastRuns_.size() && std::ranges::equal(run, *lastRuns_[index], alike)) {
            runs.push_back(lastRuns_[index]);
        } else {
            runs.push_back(std::make_shared<const EventRun>(run.begin(), run.end()));
        }
    }
    lastRuns_ = runs;
    return runs;
}

// Does nothing inside an open step, where the level may be half changed. With three undo states
// and no redo state, one undo leaves two and one.
void EditorHistory::Travel(States& from, States& to) {
    if (changingState_ > 0 || from.empty()) return;
    // Restoring selects floors, which calls SaveState; without this step that would record a state
    // and empty the redo stack in the middle of a redo.
    const auto step = Unrecorded();
    Record(to);
    LevelState state = std::move(from.back());
    from.pop_back();
    Restore(std::move(state));
}

void EditorHistory::Restore(LevelState state) {
    std::size_t count = 0;
    for (const std::shared_ptr<const EventRun>& run : state.events) count += run->size();
    state.data.levelEvents.reserve(count);
    for (const std::shared_ptr<const EventRun>& run : state.events) {
        state.data.levelEvents.insert(state.data.levelEvents.end(), run->begin(), run->end());
    }
    CustomLevel& custom = KRVBase::customLevel();
    // Taken before the level path is set below, so that ReloadMedia can compare the old folder
    // with the new one.
    const std::filesystem::path folderBefore = custom.levelPath.parent_path();
    const LevelData before = std::exchange(scnEditor::levelData(), std::move(state.data));
    if (state.levelPath != custom.levelPath) editor_.files->SetLevelPath(state.levelPath);
    printe(scnEditor::levelData().pathData);
    // The path is remade before the selection is restored, because selecting tints the floor
    // objects and checks numbers against the floor count.
    editor_.RemakePath();
    ReloadMedia(editor_, before, folderBefore);

    if (state.selectedFloors.empty()) {
        editor_.selection.DeselectFloors();
    } else if (state.selectedFloors.size() == 1) {
        editor_.selection.SelectFloor(state.selectedFloors.first);
    } else {
        editor_.selection.MultiSelectFloors(state.selectedFloors.first, state.selectedFloors.last, false);
    }
    KORVAN::InspectorPanel& inspector = *editor_.inspectorPanel;
    // The tab is reopened only for a single floor on which the inspector finds that event.
    if (editor_.selection.single() && inspector.GetEventNum(state.floorEventType, state.floorEventNum)) {
        inspector.ShowPanel(state.floorEventType, state.floorEventNum);
    }
    editor_.settingsPanel->ShowPanel(state.settingsEventType, 0);
}

}  // namespace twofold
