/*
 * Maps the keys that went down in this frame to editor commands. Run chooses a table by the
 * modifiers held, and RunFirst runs the first entry in it whose key went down. Without modifiers
 * the view commands come first, then those for the selection, then the digits that add events.
 * Keys that create floors are read last, and not at all while Ctrl or Command is held.
 */
#include "editor/input/EditorKeys.h"

#include "editor/files/EditorFiles.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EditorView.h"
#include "editor/view/FloorButtons.h"
#include "editor/view/Mascot.h"
#include "editor/view/PathAids.h"
#include "foundation/save/Persistence.h"
#include "platform/input/Input.h"

namespace twofold::EditorKeys {
namespace {

// The plus keys pass this step as a negative number and the minus keys as a positive one.
constexpr float ZOOM_STEP = 0.5f;
constexpr float INTERFACE_HEIGHT_STEP = 50;

// The lambdas in the tables capture nothing, so they convert to plain function pointers and the
// tables can be constexpr.
struct Command {
    Key key;
    void (*run)(scnEditor&);
};

// Only the first whose key went down. False when none did.
bool RunFirst(std::span<const Command> commands, scnEditor& editor) {
    // Should two keys of one table go down in the same frame, the order in the table decides and
    // the other key is ignored.
    const auto found = std::ranges::find_if(commands, Input::WentDown, &Command::key);
    if (found != commands.end()) found->run(editor);
    return found != commands.end();
}

void StepSelection(scnEditor& editor, int step) {
    const FloorSpan floors = editor.selection.span();
    // A range is left on the side of the step: from floors 3 to 6, left selects 2 and right
    // selects 7.
    if (!floors.empty()) editor.selection.SelectFloor((step < 0 ? floors.first : floors.last) + step);
}

// Moves the end of the selection that is not its anchor by a floor. A range that reaches the end of the path is
// selected again, which is a step of the history like any other selection.
void ExtendSelection(scnEditor& editor, int step) {
    FloorSelection& selection = editor.selection;
    const FloorSpan floors = selection.span();
    const int anchor = selection.multiSelectPoint();
    const int last = scnEditor::floorCount() - 1;
    int end = 0;
    if (const std::optional<int> selected = selection.single()) {
        end = *selected + step;
        // At an end of the path a single floor stays as it is: no new selection, no step of the
        // history and no move of the camera.
        if (end < 0 || end > last) return;
        selection.MultiSelectFloors(*selected, end, true);
    } else if (selection.isRange()) {
        // The range grows when its edge on the side of the step is not the anchor. With anchor 4
        // and floors 4 to 7, a step right grows it to 8. A step left finds the first floor at the
        // anchor, so the far edge moves in instead, from 7 to 6.
        const bool grows = step < 0 ? floors.first < anchor : floors.last > anchor;
        end = grows ? std::clamp((step < 0 ? floors.first : floors.last) + step, 0, last)
                    : (step < 0 ? floors.last : floors.first) + step;
        selection.MultiSelectFloors(end, anchor, false);
    } else {
        return;
    }
    // The view follows the end that moved, not the anchor.
    EditorView::JumpToFloor(end);
}

// From the selected floor, or the anchor of the range, to an end of the path.
void SelectUpToEnd(scnEditor& editor, bool toLast) {
    FloorSelection& selection = editor.selection;
    const int end = toLast ? scnEditor::floorCount() - 1 : 0;
    if (const std::optional<int> selected = selection.single()) {
        selection.MultiSelectFloors(*selected, end, true);
    } else if (selection.isRange()) {
        // The range is drawn anew from the anchor, so it can change sides: with anchor 4 and
        // floors 4 to 7, going to the first floor gives 0 to 4.
        selection.MultiSelectFloors(end, selection.multiSelectPoint(), false);
    }
}

// The selected floor is selected again, which makes a step of the history as every selection does.
void ToggleFloorNumbers(scnEditor& editor) {
    editor.aids->ToggleFloorNumbers();
    if (const std::optional<int> selected = editor.selection.single()) editor.selection.SelectFloor(*selected, false);
}

// With floor 5 selected, Backspace removes 5 and selects 4, while Delete removes 6 and keeps 5
// selected. In both cases the selection ends on the floor before the removed one.
void Delete(scnEditor& editor, bool backspace) {
    const std::optional<int> selected = editor.selection.single();
    // Without a single selected floor the work goes to DeleteMultiSelection, before a step of the
    // history is opened here.
    if (!selected) return editor.floorEditing.DeleteMultiSelection(backspace);
    const int doomed = backspace ? *selected : *selected + 1;
    const auto step = editor.history.SaveState();
    // The selection moves only if the floor was really deleted.
    if (editor.floorEditing.DeleteFloor(doomed)) editor.selection.SelectFloor(doomed - 1);
}

void ResizeInterface(scnEditor& editor, float heightStep) {
    // Each step starts from the stored scale, so repeated presses add up.
    editor.UpdateCanvasScalerResolution(Persistence::GetEditorScale() + heightStep);
}

void AddEventByNumber(scnEditor& editor) {
    for (int place = 0; place < EditorPanels::EVENTS_PER_PAGE; ++place) {
        // Places count from 0 and the keys from 1, so the key 1 asks for place 0.
        if (!Input::WentDown(KeyAfter(Key::Digit1, place))) continue;
        if (const auto type = editor.panels->EventOnPage(place)) editor.eventEditing.AddEventAtSelected(*type);
        // A digit whose place on the page is empty still ends the search, without adding an event.
        return;
    }
}

void CreateFloorByLetter(scnEditor& editor) {
    for (const FloorDirection& direction : FLOOR_DIRECTIONS) {
        // X lies below S, where the hand looks for "down" between Z and C.
        if (Input::WentDown(direction.key) || (direction.key == Key::S && Input::WentDown(Key::X))) {
            // Returning here limits a frame to one floor, even when several letters go down
            // together.
            return editor.floorEditing.CreateFloor(direction.floorType);
        }
    }
    // Space is tested before Tab, so if both go down the full spin is made and the mid spin is
    // not.
    if (Input::WentDown(Key::Space)) return editor.floorEditing.CreateFullSpin();
    if (Input::WentDown(Key::Tab)) editor.floorEditing.CreateMidSpin();
}

// Tried first when no modifier is held, whether or not floors are selected.
constexpr Command VIEW_COMMANDS[] = {
    {Key::P, [](scnEditor& e) { e.Play(); }},
    {Key::LeftBracket, [](scnEditor& e) { e.panels->ShowPrevPage(); }},
    {Key::RightBracket, [](scnEditor& e) { e.panels->ShowNextPage(); }},
    {Key::Equals, [](scnEditor&) { EditorView::Zoom(-ZOOM_STEP); }},
    {Key::KeypadPlus, [](scnEditor&) { EditorView::Zoom(-ZOOM_STEP); }},
    {Key::Minus, [](scnEditor&) { EditorView::Zoom(ZOOM_STEP); }},
    {Key::KeypadMinus, [](scnEditor&) { EditorView::Zoom(ZOOM_STEP); }},
    {Key::Home, [](scnEditor& e) { e.selection.SelectFirstFloor(); }},
    {Key::End, [](scnEditor& e) { e.selection.SelectLastFloor(); }},
    {Key::F1, [](scnEditor& e) { e.popups->ShowPopup(true, PopupType::CopyrightWarning, true); }},
};

// Run tries these when floors are selected and no view command has cleared the selection. If one
// of them runs, the digits are not read in that frame.
constexpr Command SELECTION_COMMANDS[] = {
    {Key::Left, [](scnEditor& e) { StepSelection(e, -1); }},
    {Key::Right, [](scnEditor& e) { StepSelection(e, 1); }},
    {Key::Backspace, [](scnEditor& e) { Delete(e, true); }},
    {Key::Delete, [](scnEditor& e) { Delete(e, false); }},
    {Key::F5, [](scnEditor& e) { e.floorEditing.CreatePolygon('5', 5); }},
    {Key::F7, [](scnEditor& e) { e.floorEditing.CreatePolygon('7', 7); }},
};

// Shift replaces both tables above, so zooming, paging and adding events by digit do not work
// while it is held. The floor letters still do.
constexpr Command SHIFT_COMMANDS[] = {
    {Key::Left, [](scnEditor& e) { ExtendSelection(e, -1); }},
    {Key::Right, [](scnEditor& e) { ExtendSelection(e, 1); }},
    {Key::F5, [](scnEditor& e) { e.floorEditing.CreatePolygon('6', 5); }},
    {Key::F7, [](scnEditor& e) { e.floorEditing.CreatePolygon('8', 7); }},
};

// Left and Right stretch the selection to an end of the path here, while with Ctrl alone they jump
// to that end.
constexpr Command CTRL_SHIFT_COMMANDS[] = {
    {Key::S, [](scnEditor& e) { e.files->SaveLevelAs(); }},
    {Key::O, [](scnEditor& e) { e.files->OpenRecent(); }},
    {Key::L, [](scnEditor& e) { e.floorEditing.FlipSelection(false); }},
    {Key::Left, [](scnEditor& e) { SelectUpToEnd(e, false); }},
    {Key::Right, [](scnEditor& e) { SelectUpToEnd(e, true); }},
    {Key::V, [](scnEditor& e) { e.clipboard.PasteEventsOnTop(); }},
};

// Letters here can also be floor keys, such as X. They do not clash, because Run returns after
// this table.
constexpr Command CTRL_COMMANDS[] = {
    {Key::C, [](scnEditor& e) { e.clipboard.Copy(); }},
    {Key::X, [](scnEditor& e) { e.clipboard.Cut(); }},
    {Key::V, [](scnEditor& e) { e.clipboard.Paste(); }},
    {Key::L, [](scnEditor& e) { e.floorEditing.FlipSelection(true); }},
    {Key::Comma, [](scnEditor& e) { e.floorEditing.RotateSelection(false); }},
    {Key::Period, [](scnEditor& e) { e.floorEditing.RotateSelection(true); }},
    {Key::Slash, [](scnEditor& e) { e.floorEditing.RotateSelection180(); }},
    {Key::H, [](scnEditor& e) { e.panels->ToggleShortcutsPanel(); }},
    {Key::F, ToggleFloorNumbers},
    {Key::U, [](scnEditor& e) { e.popups->ShowPopup(true, PopupType::OpenURL, false); }},
    {Key::N, [](scnEditor& e) { e.files->NewLevel(); }},
    {Key::O, [](scnEditor& e) { e.files->OpenLevel(); }},
    {Key::S, [](scnEditor& e) { e.files->SaveLevel(); }},
    {Key::Z, [](scnEditor& e) { e.history.Undo(); }},
    {Key::Y, [](scnEditor& e) { e.history.Redo(); }},
    {Key::Delete, [](scnEditor& e) { e.floorEditing.DeleteSubsequentFloors(); }},
    {Key::Backspace, [](scnEditor& e) { e.floorEditing.DeletePrecedingFloors(); }},
    {Key::Left, [](scnEditor& e) { e.selection.SelectFirstFloor(); }},
    {Key::Right, [](scnEditor& e) { e.selection.SelectLastFloor(); }},
    {Key::Minus, [](scnEditor& e) { ResizeInterface(e, INTERFACE_HEIGHT_STEP); }},
    {Key::Equals, [](scnEditor& e) { ResizeInterface(e, -INTERFACE_HEIGHT_STEP); }},
};

}  // namespace

void Run(scnEditor& editor) {
    // The Command keys of a Mac keyboard count as Ctrl.
    if (Input::CtrlHeld() || Input::Held(Key::LeftCommand) || Input::Held(Key::RightCommand)) {
        // The two tables differ in length and so in type, and the span gives both branches a
        // common one.
        RunFirst(Input::ShiftHeld() ? std::span<const Command>(CTRL_SHIFT_COMMANDS) : CTRL_COMMANDS, editor);
        // Returns even if no command matched. Otherwise Ctrl+S would save the level and then
        // create the floor that S stands for.
        return;
    }
    if (Input::ShiftHeld()) {
        RunFirst(SHIFT_COMMANDS, editor);
    } else {
        RunFirst(VIEW_COMMANDS, editor);
        // With the selection that those left.
        if (editor.selection.span().empty()) {
            // A switches auto just while nothing is selected.
            if (Input::WentDown(Key::A)) editor.mascot->ToggleAuto();
        } else if (!RunFirst(SELECTION_COMMANDS, editor)) {
            AddEventByNumber(editor);
        }
        editor.panels->FadeFileButton();
    }
    // Reached with or without Shift, after the commands, so a new floor is placed with the
    // selection that they left.
    CreateFloorByLetter(editor);
}

}  // namespace twofold::EditorKeys
