/*
 * Each command reads the selection, opens a history step, edits the level data through PathEdits
 * and remakes the path. Only then does it select, because floor numbers and objects have changed
 * by that time. Insertions and deletions go through two shared methods, whose own steps nest in
 * the caller's.
 */
#include "editor/editing/FloorEditing.h"

#include "editor/scnEditor.h"
#include "editor/view/EditorView.h"
#include "editor/view/FloorButtons.h"
#include "gameplay/floors/scrFloor.h"

namespace twofold {

void FloorEditing::CreateFloor(char floorType, bool fullSpin) {
    const std::optional<int> selected = editor_.selection.single();
    // On floor 0 the full spin variants are refused, while ordinary floors may be added after it.
    if (!selected || (fullSpin && *selected == 0)) return;

    const auto step = editor_.history.SaveState();
    if (fullSpin || !PathEdits::PointsBackwards(floorType, editor_.selectedFloor()->entryangle)) {
        const LooseFloor added{{floorType}, {}};
        if (InsertFloors(*selected, {&added, 1})) editor_.floorButtons->Pulse(floorType);
    } else if (DeleteFloor(*selected)) {
        // The deleted floor's number now belongs to the floor behind it, if there is one, so the
        // selection steps back by one.
        editor_.selection.SelectFloor(*selected - 1);
        EditorView::MoveCameraToFloor(*selected - 1);
    }
}

void FloorEditing::CreateFullSpin() {
    // The opposite direction would count as a step back and delete the floor; passing true has it
    // inserted instead.
    if (const scrFloor* floor = editor_.selectedFloor()) CreateFloor(PathEdits::Opposite(floor->direction), true);
}

void FloorEditing::CreateMidSpin() {
    CreateFloor(Path::MID_SPIN, true);
}

void FloorEditing::CreatePolygon(char turn, int sides) {
    if (const std::optional<int> selected = editor_.selection.single()) {
        // All sides go in with one call, so the path is remade once and one undo removes the whole
        // polygon.
        InsertFloors(*selected, std::vector<LooseFloor>(sides, {{turn}, {}}));
    }
}

bool FloorEditing::InsertFloors(int after, std::span<const LooseFloor> floors) {
    const auto step = editor_.history.SaveState();
    if (!PathEdits::InsertFloors(scnEditor::levelData(), after, floors)) return false;
    RefreshDecorationsFrom(after + 1);
    editor_.RemakePath();

    // Three floors inserted after floor 4 become 5 to 7, so 7 is selected.
    const int last = after + static_cast<int>(floors.size());
    editor_.selection.SelectFloor(last);
    EditorView::MoveCameraToFloor(last);
    return true;
}

bool FloorEditing::DeleteFloors(FloorSpan floors) {
    const auto step = editor_.history.SaveState();
    // The events are searched before the deletion, while those of the doomed floors are still in
    // the level. Decorations are checked from the first deleted floor on, which covers both those
    // that go and those on floors that move up.
    for (const KORVAN::LevelEvent& evnt : scnEditor::events()) {
        if (floors.Contains(evnt.floor)) editor_.RefreshPicturesOf(evnt);
    }
    RefreshDecorationsFrom(floors.first);
    if (!PathEdits::DeleteFloors(scnEditor::levelData(), floors)) return false;
    editor_.RemakePath();
    return true;
}

void FloorEditing::DeleteMultiSelection(bool backspace) {
    const FloorSpan range = editor_.selection.span().WithoutFloorZero();
    if (range.empty()) return;
    const auto step = editor_.history.SaveState();
    DeleteFloors(range);
    // The floor count is read after the deletion. Taking floors 3 to 5 out of ten selects 2 with
    // `backspace`, and otherwise 3, which was 6 before. Taking 7 to 9 leaves floors 0 to 6, so the
    // minimum gives 6 instead of the missing 7.
    editor_.selection.SelectFloor(backspace ? range.first - 1 : std::min(range.first, scnEditor::floorCount() - 1));
}

void FloorEditing::DeleteSubsequentFloors() {
    const std::optional<int> selected = editor_.selection.single();
    if (!selected) return;
    const auto step = editor_.history.SaveState();
    DeleteFloors({*selected + 1, scnEditor::floorCount() - 1});
    editor_.selection.SelectFloor(*selected);
}

// The selected floor takes the place of floor 0.
void FloorEditing::DeletePrecedingFloors() {
    const int selected = editor_.selection.single().value_or(0);
    if (selected == 0) return;
    const auto step = editor_.history.SaveState();
    // Floor 0 itself stays and the selected floor is deleted in its stead: with 4 selected, floors
    // 1 to 4 go and the former 5 becomes 1.
    DeleteFloors({1, selected});
    editor_.selection.SelectFirstFloor();
}

void FloorEditing::FlipSelection(bool horizontal) {
    RedirectSelection(horizontal ? Path::FlippedHorizontally : Path::FlippedVertically);
}

void FloorEditing::RotateSelection(bool CW) {
    RedirectSelection([CW](char direction) { return Path::QuarterTurned(direction, CW); });
}

void FloorEditing::RotateSelection180() {
    RedirectSelection(PathEdits::Opposite);
}

// Shared by flips and rotations, which differ only in the function that maps one direction to
// another. A selection that includes floor 0 is refused as a whole, not trimmed.
void FloorEditing::RedirectSelection(const std::function<char(char)>& image) {
    const FloorSpan floors = editor_.selection.span();
    if (floors.empty() || floors.first == 0) return;
    const auto step = editor_.history.SaveState();
    PathEdits::Redirect(scnEditor::levelData(), floors, image);
    RefreshDecorationsFrom(floors.first);
    editor_.RemakePath();
    // Remaking the path replaces the floor objects, so the same numbers are selected anew. Equal
    // ends select a single floor, and false lets an anchor at the far end stay there.
    editor_.selection.MultiSelectFloors(floors.first, floors.last, false);
}

void FloorEditing::RefreshDecorationsFrom(int firstFloor) {
    // Adds to a request that is already pending and never withdraws one.
    editor_.refreshDecSprites |= std::ranges::any_of(scnEditor::events(), [&](const KORVAN::LevelEvent& evnt) {
        return evnt.floor >= firstFloor && evnt.eventType == LevelEventType::AddDecoration;
    });
}

}  // namespace twofold
