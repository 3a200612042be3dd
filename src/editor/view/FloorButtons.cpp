/*
 * Fits the ring of direction buttons to the selected floor and keeps it there. A new selection
 * decides which button points back along the path and so deletes; after that, each late update
 * follows the floor and swaps the two sets of buttons with Shift.
 */
#include "editor/view/FloorButtons.h"

#include "editor/editing/PathEdits.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float DELETE_WIDTH = 111.38f;
constexpr float DELETE_SHIFT = 8.52f;
// Of the key and of the bin, either way from the middle of a delete button.
constexpr float DELETE_PART_OFFSET = 22;
constexpr float PULSE_SCALE = 1.3f;
constexpr float PULSE_SECONDS = 0.25f;

}  // namespace

// Runs again on the same buttons for each selection, so whatever a delete button changes has to be
// put back for an ordinary one.
void FloorDirectionButton::Init(bool deletes) {
    button->box().SetWidth(deletes ? DELETE_WIDTH : SIZE.x).SetAnchoredX(deletes ? DELETE_SHIFT : 0);
    look::Restyle(*button, deletes ? look::ButtonKind::Danger : look::ButtonKind::Normal);
    if (deletes) {
        // The track runs behind it, so a wash would not do.
        button->colors = {look::WELL, Lerp(look::WELL, look::BAD, 0.25f), look::PANEL, look::WELL};
    }
    text->box().SetAnchoredX(deletes ? -DELETE_PART_OFFSET : 0);
    deleteIcon->box().SetAnchoredX(DELETE_PART_OFFSET);
    deleteIcon->object().SetActive(deletes);
    // The parent is turned to its direction; without this the key and the bin would lean with it,
    // and stand upside down on the left.
    text->transform().SetRotation(0);
    deleteIcon->transform().SetRotation(0);
    button->object().Require<Tooltip>().text = deletes ? JXString::Get("editor.tip.deleteFloor") : "";
}

void FloorButtons::UpdateFloorDirectionButtons(const scrFloor* floor) {
    floor_ = floor;
    object().SetActive(floor != nullptr);
    if (!floor) return;
    const bool first = floor->seqID == 0;
    for (const Handle<FloorDirectionButton>& button : buttons) {
        const bool deletes = PathEdits::PointsBackwards(button->floorType, floor->entryangle);
        // The first floor has nothing before it and cannot be deleted, so its backward button is
        // hidden.
        button->object().SetActive(!(deletes && first));
        button->Init(deletes);
    }
    buttonSpace->interactable = buttonTab->interactable = !first;
    // Places the ring and picks the right set at once, without waiting for the next late update.
    OnLateUpdate();
}

void FloorButtons::Pulse(char floorType) const {
    for (const Handle<FloorDirectionButton>& button : buttons) {
        if (button->floorType != floorType) continue;
        // A quick second press starts again from full size, with no older tween shrinking the
        // button as well.
        Tweens::KillOwnedBy(button->object());
        button->transform().SetLocalScale(PULSE_SCALE);
        Tweens::Scale(button->object(), 1.0f, PULSE_SECONDS).Unscaled();
    }
}

// It follows the floor, which may be dragged.
void FloorButtons::OnLateUpdate() {
    // The handle is empty when nothing is selected, and the ring then stays where it was.
    if (floor_) transform().SetPosition(floor_->transform().position());
    const bool shift = Input::ShiftHeld();
    floorButtonPrimaryCanvas->SetActive(!shift);
    floorButtonExtraCanvas->SetActive(shift);
    look::Restyle(*buttonShift, shift ? look::ButtonKind::Selected : look::ButtonKind::Normal);
}

}  // namespace twofold
