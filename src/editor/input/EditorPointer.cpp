#include "editor/input/EditorPointer.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EditorView.h"
#include "editor/view/EventMarkers.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "levels/model/PropertyValue.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"

namespace twofold {
namespace {

// A hand that clicks moves a little.
constexpr float DRAG_THRESHOLD_PIXELS = 3;

Vec2 MouseInWorld() {
    return scnEditor::camera().ScreenToWorld(Input::mousePosition());
}

// Topmost first, since each floor is drawn over the next.
std::vector<int> FloorsAtMouse() {
    const Vec2 point = MouseInWorld();
    std::vector<int> numbers;
    for (const Handle<scrFloor>& floor : scnEditor::floors()) {
        if (floor->Covers(point)) numbers.push_back(floor->seqID);
    }
    return numbers;
}

// How far the level's track shifts place a floor from where the path puts it, in tiles. Nothing before floor 0 is
// shifted.
Vec2 ShiftedBy(int number) {
    if (number < 0) return Vec2(0);
    return Vec2(scnEditor::floor(number).offsetPos) / CustomLevel::GetTileSize();
}

// The track shift on a floor that places it `moved` further than now, in the whole tenths of a tile that a level plays.
// A shift a hair short of a half would be played rounded down, but written to the file as the half, which opens
// rounded up.
Vec2 ShiftMoving(int floor, Vec2 moved) {
    return KORVAN::RoundedToOneDecimal(ShiftedBy(floor) - ShiftedBy(floor - 1) + moved);
}

}  // namespace

void EditorPointer::Update(bool released) {
    // One frame can hold the end of one press and the start of the next, or both ends of one.
    if (Input::WentDown(Key::MouseLeft)) {
        Press();
        if (!released && Input::WentUp(Key::MouseLeft)) Release();
    } else {
        Hold();
    }
}

bool EditorPointer::ReleaseIfLetGo() {
    const bool ended = gesture_ != Gesture::None && (Input::WentUp(Key::MouseLeft) || !Input::Held(Key::MouseLeft));
    if (ended) Release();
    return ended;
}

void EditorPointer::Press() {
    editor_.panels->CloseMenusAwayFromPointer();
    gesture_ = Gesture::None;
    if (ui::PointerIsOverInterface()) return;

    dragging_ = false;
    mousePosition0_ = Input::mousePosition();
    draggedFloors_ = editor_.selection.span();
    draggedEvIndicator_ = editor_.markers->At(MouseInWorld());
    if (draggedEvIndicator_) {
        gesture_ = Gesture::Marker;
        positionAtDragStart_ = draggedEvIndicator_->circlePosition();
        draggedEvIndicator_->ShowHeld(true);
        editor_.inspectorPanel->ShowPanelOfEvent(draggedEvIndicator_->evnt());
        return;
    }
    const std::vector<int> floors = Input::AltHeld() ? FloorsAtMouse() : std::vector<int>();
    gesture_ = !floors.empty() && draggedFloors_.Contains(floors.front()) ? Gesture::Floors : Gesture::View;
    if (gesture_ == Gesture::Floors) {
        const auto first = scnEditor::floors().begin() + draggedFloors_.first;
        movedFloors_.assign(first, first + draggedFloors_.size());
        floorsMovedBy_ = Vec2(0);
    }
}

// An edit places again only the floors that it changes, and a drag that it ends may have moved others.
void EditorPointer::Cancel() {
    gesture_ = Gesture::None;
    for (const Handle<scrFloor>& floor : std::exchange(movedFloors_, {})) {
        if (floor) floor->transform().SetPosition(floor->startPos + floor->offsetPos);
    }
}

void EditorPointer::Hold() {
    if (gesture_ == Gesture::None) return;
    const Vec2 moved = Input::mousePosition() - mousePosition0_;
    if (!dragging_) {
        if (glm::length(moved) <= DRAG_THRESHOLD_PIXELS) return;
        dragging_ = true;
        if (gesture_ == Gesture::View) positionAtDragStart_ = scnEditor::camera().transform().position();
    }

    const Vec2 offset = moved * (2 * scnEditor::camera().orthographicSize / static_cast<float>(Screen::height()));
    if (gesture_ == Gesture::View) {
        EditorView::PlaceCamera(positionAtDragStart_ - offset);
    } else if (gesture_ == Gesture::Floors) {
        MoveFloors(offset);
    } else if (draggedEvIndicator_) {
        draggedEvIndicator_->TurnTowards(positionAtDragStart_ + offset);
    }
}

void EditorPointer::Release() {
    Hold();
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    if (gesture == Gesture::Marker) {
        StoreTurnedMarker();
    } else if (gesture == Gesture::Floors && dragging_) {
        StoreMovedFloors();
    } else if (gesture != Gesture::None && !dragging_ && !ui::PointerIsOverInterface()) {
        Click();
    }
}

void EditorPointer::Click() {
    FloorSelection& selection = editor_.selection;
    std::vector<int> stack = FloorsAtMouse();
    if (stack.empty()) return selection.DeselectFloors();

    const int floor = NextFloorOf(std::move(stack));
    if (!Input::ShiftHeld()) return selection.SelectFloor(floor);
    if (selection.span().empty()) return;
    selection.MultiSelectFloors(selection.single().value_or(selection.multiSelectPoint()), floor, true);
}

// Clicks on one spot go through the floors that lie there.
int EditorPointer::NextFloorOf(std::vector<int> stack) {
    if (stack != previouslyFoundFloors_) RestartCycle();
    previouslyFoundFloors_ = std::move(stack);
    return previouslyFoundFloors_[selectedObjectIndexOfBunch_++ % previouslyFoundFloors_.size()];
}

void EditorPointer::MoveFloors(Vec2 offset) {
    floorsMovedBy_ = offset;
    for (int number = draggedFloors_.first; number <= draggedFloors_.last; ++number) {
        scrFloor& floor = scnEditor::floor(number);
        floor.transform().SetPosition(Vec2(floor.startPos + floor.offsetPos) + offset);
    }
}

// One event shifts the track at the first moved floor, and another shifts it back after the last. Both take one move,
// rounded once, so that every floor after the last is left where it was.
void EditorPointer::StoreMovedFloors() {
    const Vec2 move = KORVAN::RoundedToOneDecimal(floorsMovedBy_ / CustomLevel::GetTileSize());
    const auto step = editor_.history.SaveState();
    for (const int floor : {draggedFloors_.first, draggedFloors_.last + 1}) {
        if (floor == scnEditor::floorCount()) break;
        const Vec2 shift = ShiftMoving(floor, floor == draggedFloors_.first ? move : -move);
        KORVAN::LevelEvent& evnt = PathEdits::SetTrackOffset(scnEditor::levelData(), floor, shift);
        if (draggedFloors_.size() > 1) evnt.Set("editorOnly", Input::ShiftHeld() ? Toggle::Enabled : Toggle::Disabled);
    }
    editor_.floorEditing.RefreshDecorationsFrom(draggedFloors_.first);
    editor_.RemakePath();
    editor_.selection.MultiSelectFloors(draggedFloors_.first, draggedFloors_.last, false);
}

void EditorPointer::StoreTurnedMarker() {
    if (!draggedEvIndicator_) return;
    draggedEvIndicator_->ShowHeld(false);
    if (!dragging_) return;

    const auto step = editor_.history.SaveState();
    KORVAN::LevelEvent& evnt = draggedEvIndicator_->evnt();
    evnt.Set("angleOffset", draggedEvIndicator_->angleOffset());
    editor_.ApplyEventsToFloors();
    editor_.inspectorPanel->ShowPanelOfEvent(evnt);
}

}  // namespace twofold
