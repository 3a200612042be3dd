// The mouse over the level: clicks select floors, and drags pan the view, turn an event's marker or move floors.
#pragma once

#include <vector>

#include "editor/editing/FloorSpan.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

namespace twofold {

class EventIndicator;
class scnEditor;
class scrFloor;

class EditorPointer {
public:
    explicit EditorPointer(scnEditor& editor) : editor_(editor) {}

    // Ends the gesture that the button let go of. True when there was one. First in a frame in edit mode, so that
    // whatever else the frame does sees what the gesture did.
    bool ReleaseIfLetGo();
    // Then, after the keys: a press, or the hold of one. `released` is what ReleaseIfLetGo said in this frame.
    void Update(bool released);
    // Ends a drag without storing it, and puts the floors that it moved back in their places. For when the floors have
    // been put in their places anew.
    void Cancel();
    // The next click on a stack of floors takes the top one.
    void RestartCycle() { selectedObjectIndexOfBunch_ = 0; }

private:
    enum class Gesture { None, View, Floors, Marker };

    void Press();
    void Hold();
    void Release();
    void Click();
    int NextFloorOf(std::vector<int> stack);
    void MoveFloors(Vec2 offset);
    void StoreMovedFloors();
    void StoreTurnedMarker();

    scnEditor& editor_;
    Gesture gesture_ = Gesture::None;
    bool dragging_ = false;
    Vec2 mousePosition0_{0};
    // Of the camera or of the marker.
    Vec2 positionAtDragStart_{0};
    FloorSpan draggedFloors_;
    // In world units, as the floors are shown.
    Vec2 floorsMovedBy_{0};
    // By their objects, which an edit during the drag may move along the path.
    std::vector<Handle<scrFloor>> movedFloors_;
    Handle<EventIndicator> draggedEvIndicator_;
    std::vector<int> previouslyFoundFloors_;
    std::size_t selectedObjectIndexOfBunch_ = 0;
};

}  // namespace twofold
