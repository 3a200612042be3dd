// What is selected: nothing, one floor, or a range of two or more. Floors are kept by number, since their objects do
// not outlive a change to the path. Every change of selection is a step of the history.
#pragma once

#include <optional>

#include "editor/editing/FloorSpan.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scnEditor;

class FloorSelection {
public:
    struct Pulse {
        Color bright;
        Color dim;
    };

    explicit FloorSelection(scnEditor& editor) : editor_(editor) {}

    // The tints between which a selected floor of this colour pulses.
    static Pulse SelectedColors(Color color);

    FloorSpan span() const { return span_; }
    std::optional<int> single() const { return span_.size() == 1 ? std::optional(span_.first) : std::nullopt; }
    bool isRange() const { return span_.size() > 1; }
    // The end from which a range grows.
    int multiSelectPoint() const { return multiSelectPoint_; }

    // A number that is no floor's is ignored.
    void SelectFloor(int floor, bool cameraJump = true);
    void SelectFirstFloor() { SelectFloor(0); }
    void SelectLastFloor();
    // The ends may come in either order; `setSelectPoint` anchors the range at the first given.
    void MultiSelectFloors(int startFloor, int endFloor, bool setSelectPoint);
    void DeselectFloors();

    // Brings the inspector, the event picker and the aids up to date, if the selected floor is another or was remade.
    void UpdateSelectedFloor();
    void OnPathRemade();

private:
    void Select(FloorSpan span);
    void OnSelectedFloorChange();
    void ShowSelectedColor();

    scnEditor& editor_;
    FloorSpan span_;
    int multiSelectPoint_ = 0;
    std::optional<int> lastSelectedFloor_;
    bool remade_ = false;
    Tween selectedColorTween_;
};

}  // namespace twofold
