// The commands that change the path at the selection. One that cannot apply changes nothing.
#pragma once

#include <functional>
#include <span>

#include "editor/editing/PathEdits.h"

namespace twofold {

class scnEditor;

class FloorEditing {
public:
    explicit FloorEditing(scnEditor& editor) : editor_(editor) {}

    // After the selected floor. Without `fullSpin`, a step back along the path deletes that floor instead.
    void CreateFloor(char floorType, bool fullSpin = false);
    void CreateFullSpin();
    void CreateMidSpin();
    // `sides` floors of one relative turn.
    void CreatePolygon(char turn, int sides);
    // Selects the last of them, and moves the camera there.
    bool InsertFloors(int after, std::span<const LooseFloor> floors);

    // Leaves the selection to the caller.
    bool DeleteFloor(int floor) { return DeleteFloors(FloorSpan::Of(floor)); }
    // Selects the floor before the range with `backspace`, and otherwise the one after.
    void DeleteMultiSelection(bool backspace);
    void DeleteSubsequentFloors();
    void DeletePrecedingFloors();

    // These take one selected floor as well as a range.
    void FlipSelection(bool horizontal);
    void RotateSelection(bool CW);
    void RotateSelection180();

    // Decorations may stand on floors, so they follow when the floors from that one on move.
    void RefreshDecorationsFrom(int firstFloor);

private:
    bool DeleteFloors(FloorSpan floors);
    void RedirectSelection(const std::function<char(char)>& image);

    scnEditor& editor_;
};

}  // namespace twofold
