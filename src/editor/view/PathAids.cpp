/*
 * Draws connector lines for track shifts and numbers on the floors in view, both from pools that
 * grow on demand. Redraw rebuilds the lines at once but only marks the numbers as stale;
 * OnLateUpdate lays those out again when the view has changed or the mark is set. Each pass takes
 * pool entries from the front, enables them, and disables the rest.
 */
#include "editor/view/PathAids.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "editor/scnEditor.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/text/WorldText.h"

namespace twofold {
namespace {

constexpr float LINE_WIDTH_UNITS = 0.1f;
constexpr Color VIOLET{0.5f, 0, 1, 1};
constexpr Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr Vec3 BESIDE_ICON{0.36f, 0.36f, 0};
// In a higher view a number is a speck, and thousands would be in it.
constexpr float MAX_NUMBERED_VIEW_UNITS = 64;

template <typename Part>
void DisableFrom(const std::vector<Handle<Part>>& parts, std::size_t first) {
    for (std::size_t i = first; i < parts.size(); ++i) parts[i]->SetEnabled(false);
}

}  // namespace

void PathAids::Redraw() {
    DrawFloorOffsetLines();
    numberedView_.reset();
}

void PathAids::ToggleFloorNumbers() {
    showFloorNums_ = !showFloorNums_;
    // The labels are disabled just below, so without this, switching on again under an unmoved
    // camera would find an equal view and show nothing.
    numberedView_.reset();
    DisableFrom(floorNums_, 0);
}

// A line leads from the end of the floor before to the start of the shifted one; further events there carry it on.
void PathAids::DrawFloorOffsetLines() {
    // Few events shift the track, so they are picked out before they are put in the order of their floors.
    std::vector<const KORVAN::LevelEvent*> shifts;
    const int floors = scnEditor::floorCount();
    for (const KORVAN::LevelEvent& evnt : scnEditor::events()) {
        // Floor 0 has no floor before it to start a line from, and an event may name a floor
        // beyond the end of the path.
        if (evnt.eventType == LevelEventType::PositionTrack && evnt.floor >= 1 && evnt.floor < floors) {
            shifts.push_back(&evnt);
        }
    }
    // Must be stable: events on one floor are chained, so their order in the level decides where
    // each line begins.
    std::ranges::stable_sort(shifts, {}, &KORVAN::LevelEvent::floor);

    std::size_t count = 0;
    std::optional<Vec3> start;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const KORVAN::LevelEvent& evnt = *shifts[i];
        // With shifts on floors 3, 3 and 5, the second line goes on from the end of the first,
        // while the third starts afresh from floor 4.
        if (i == 0 || shifts[i - 1]->floor != evnt.floor) {
            const scrFloor& before = scnEditor::floor(evnt.floor - 1);
            start = before.transform().position() +
                    scrMisc::getVectorFromAngle(before.exitangle, CustomLevel::GetTileSize() / 2);
        }
        // The offset is counted in tiles, hence the scaling to world units.
        const Vec3 end = *start + Vec3(evnt.GetVector2("positionOffset") * CustomLevel::GetTileSize(), 0);
        const bool editorOnly = evnt.GetBool("editorOnly");
        LineRenderer& line = Line(count++);
        // Draws from the old start and leaves this end as the start for a further event on the
        // same floor.
        line.SetPoints({*std::exchange(start, end), end});
        line.startColor = editorOnly ? Colors::Green : VIOLET;
        line.endColor = editorOnly ? YELLOW : Colors::Blue;
    }
    DisableFrom(floorConnectors_, count);
}

LineRenderer& PathAids::Line(std::size_t index) {
    // Grows by one at a time, so indices must be asked for in order from 0; one more than a step
    // past the end would be out of range.
    if (index == floorConnectors_.size()) {
        auto& line = object().CreateChild("Floor connector").Add<LineRenderer>();
        line.SetWidths(LINE_WIDTH_UNITS, LINE_WIDTH_UNITS);
        line.sortingOrder = SortingOrders::PLANETS;
        floorConnectors_.emplace_back(line);
    }
    floorConnectors_[index]->SetEnabled(true);
    return *floorConnectors_[index];
}

void PathAids::OnLateUpdate() {
    if (!showFloorNums_) return;
    const Rect view = scnEditor::camera().visibleBounds();
    // An empty numberedView_ differs from any view, which is how a reset forces a new pass.
    if (std::exchange(numberedView_, view) != view) NumberFloorsIn(view);
}

void PathAids::NumberFloorsIn(const Rect& view) {
    if (view.height() > MAX_NUMBERED_VIEW_UNITS) return DisableFrom(floorNums_, 0);
    // Half a tile wider on each side, so that a floor whose centre is just out of view but whose
    // edge shows keeps its number.
    const Rect reach = Rect::Around(view.centre(), view.size() + CustomLevel::GetTileSize());
    std::size_t count = 0;
    for (const Handle<scrFloor>& floor : scnEditor::floors()) {
        const Vec3 position = floor->transform().position();
        if (!reach.Contains(position)) continue;
        if (count == floorNums_.size()) {
            floorNums_.emplace_back(floorNumberTemplate.Instantiate(&object()).Require<WorldText>());
        }
        WorldText& label = *floorNums_[count++];
        label.SetEnabled(true);
        label.text = std::to_string(floor->seqID);
        label.transform().SetPosition(floor->iconsprite() ? position + BESIDE_ICON : position);
        // Hidden with its floor where another covers it.
        label.sortingOrder = floor->floorsprite->sortingOrder + 3;
    }
    // Labels left from a fuller view would otherwise stay at their old places.
    DisableFrom(floorNums_, count);
}

}  // namespace twofold
