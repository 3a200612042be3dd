// What is drawn along the path for its author: lines where events shift the track, and the floors' numbers.
#pragma once

#include <optional>
#include <vector>

#include "foundation/KRVBase.h"

namespace twofold {

class LineRenderer;
class WorldText;

// All the aids lie below its object, which is inactive during a play-test.
class PathAids final : public KRVBase {
public:
    // After the floors have changed or moved.
    void Redraw();
    void ToggleFloorNumbers();

    // A WorldText. Set by the scene.
    Template floorNumberTemplate;

private:
    void OnLateUpdate() override;

    void DrawFloorOffsetLines();
    LineRenderer& Line(std::size_t index);
    void NumberFloorsIn(const Rect& view);

    bool showFloorNums_ = false;
    // Only floors in view have a number. Empty when they must be numbered anew.
    std::optional<Rect> numberedView_;
    // Both are kept for reuse; the spare ones are disabled.
    std::vector<Handle<WorldText>> floorNums_;
    std::vector<Handle<LineRenderer>> floorConnectors_;
};

}  // namespace twofold
