/*
 * Changes of selection meet in Select, which records a step, gives the old floors their colour
 * back, starts the pulse on the new ones and then updates the panels. The panels are updated only
 * when the single selected floor differs or the path was remade. Remaking the path raises a flag
 * for that and tints the new floor objects, without recording a step.
 */
#include "editor/editing/FloorSelection.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EditorView.h"
#include "editor/view/EventMarkers.h"
#include "editor/view/FloorButtons.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float PULSE_SECONDS = 1;
constexpr float HUE_SHIFT_TURNS = 0.75f;
constexpr float DIM_VALUE = 0.75f;

bool IsFloor(int number) {
    return number >= 0 && number < scnEditor::floorCount();
}

// `dimness` runs from 0 to 1; without it the floors get their own colour back.
void Tint(FloorSpan floors, std::optional<float> dimness) {
    // The floor check ends the loop at the end of the path, as a span from before a deletion may
    // reach beyond it.
    for (int number = floors.first; number <= floors.last && IsFloor(number); ++number) {
        scrFloor& floor = scnEditor::floor(number);
        const auto [bright, dim] = FloorSelection::SelectedColors(floor.floorsprite->material.color);
        floor.SetTileColor(dimness ? Lerp(bright, dim, *dimness) : Colors::White);
    }
}

}  // namespace

// Takes the complement, turns its hue by three quarters and keeps its saturation. Red has
// complement hue 0.5, and 0.5 + 0.75 wraps to 0.25. White has a black complement without
// saturation, so it pulses between white and a grey of 0.75.
FloorSelection::Pulse FloorSelection::SelectedColors(Color color) {
    const Hsv complement = Color{1 - color.r, 1 - color.g, 1 - color.b}.ToHsv();
    const float hue = Wrap(complement.hue + HUE_SHIFT_TURNS, 1);
    return {Color::FromHsv({hue, complement.saturation, 1}), Color::FromHsv({hue, complement.saturation, DIM_VALUE})};
}

void FloorSelection::SelectFloor(int floor, bool cameraJump) {
    if (!IsFloor(floor)) return;
    Select(FloorSpan::Of(floor));
    if (cameraJump) EditorView::JumpToFloor(floor);
}

void FloorSelection::SelectLastFloor() {
    SelectFloor(scnEditor::floorCount() - 1);
}

void FloorSelection::MultiSelectFloors(int startFloor, int endFloor, bool setSelectPoint) {
    if (!IsFloor(startFloor) || !IsFloor(endFloor)) return;
    if (startFloor == endFloor) return SelectFloor(startFloor);
    // An undo may bring back a range that the anchor is no end of.
    if (setSelectPoint || multiSelectPoint_ != endFloor) multiSelectPoint_ = startFloor;
    Select({std::min(startFloor, endFloor), std::max(startFloor, endFloor)});
}

void FloorSelection::DeselectFloors() {
    // Without this check, deselecting nothing would still record a step and empty the redo list.
    if (!span_.empty()) Select({});
}

void FloorSelection::Select(FloorSpan span) {
    // Taken before the span is exchanged, so the snapshot holds the old selection.
    const auto step = editor_.history.SaveState();
    // The old floors are reset before the new ones are tinted; the other way round, floors in both
    // spans would lose their tint.
    Tint(std::exchange(span_, span), std::nullopt);
    ShowSelectedColor();
    UpdateSelectedFloor();
}

void FloorSelection::OnPathRemade() {
    // Drops a selection that reaches past the new end. It does not go through Select, so the
    // panels wait for the next UpdateSelectedFloor.
    if (!IsFloor(span_.last)) Tint(std::exchange(span_, {}), std::nullopt);
    remade_ = true;
    ShowSelectedColor();
}

void FloorSelection::ShowSelectedColor() {
    // The old pulse must end even if nothing is selected now, as it loops forever. Its callback
    // reads `span_` afresh on each call.
    selectedColorTween_.Kill();
    if (span_.empty()) return;
    Tint(span_, 0);
    selectedColorTween_ = Tweens::Progress(editor_, PULSE_SECONDS, [this](float dimness) { Tint(span_, dimness); })
                              .Eased(Ease::InOutSine)
                              .Looping(Tween::FOREVER, LoopMode::BackAndForth)
                              .Unscaled();
}

void FloorSelection::UpdateSelectedFloor() {
    // The flag stands first so that it is read and cleared on every call. Going from no selection
    // to a range changes nothing here, since neither has a single floor.
    if (!std::exchange(remade_, false) && lastSelectedFloor_ == single()) return;
    lastSelectedFloor_ = single();
    OnSelectedFloorChange();
}

void FloorSelection::OnSelectedFloorChange() {
    // Guards against a snapshot being recorded by anything that the panels call while they are
    // brought up to date.
    const auto step = editor_.history.Unrecorded();
    if (single()) {
        editor_.inspectorPanel->ShowTabsForFloor(*single());
    } else {
        editor_.inspectorPanel->ShowInspector(false, false);
        editor_.inspectorPanel->HideAllInspectorTabs();
        editor_.pointer.RestartCycle();
    }
    // An empty optional compares as less than any number, so the picker shows for one selected
    // floor other than 0.
    editor_.panels->ShowEventPicker(single() > 0);
    editor_.floorButtons->UpdateFloorDirectionButtons(editor_.selectedFloor());
    editor_.markers->ShowEventIndicators(editor_.selectedFloor());
}

}  // namespace twofold
