/*
 * Draws the events of the selected floor as markers on the planet's way around it, and turns a
 * point in the world into an angle offset. Each showing destroys the old markers and makes new
 * ones from the level's events. A marker keeps its event's id and an angle of its own, so it can
 * be dragged without touching the event.
 */
#include "editor/view/EventMarkers.h"

#include <ranges>

#include "editor/scnEditor.h"
#include "editor/view/EventIcons.h"
#include "foundation/JXConstants.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/model/EditorConstants.h"
#include "platform/ui/graphics/Image.h"

namespace twofold {
namespace {

constexpr float STEP_DEGREES = 15;
constexpr float ICON_WIDTH_UNITS = 0.32f;
constexpr Color HELD_TINT{0.9f, 0.9f, 0.9f, 1};

float Degrees(double radians) {
    return static_cast<float>(radians) * RAD_TO_DEG;
}

// A floor that is left the way it was entered is circled once.
float SweepDegrees(const FloorSweep& floor) {
    constexpr double NO_TURN_RADIANS = 1e-6;
    const double sweep = scrMisc::GetAngleMoved(floor.entryangle, floor.exitangle, !floor.isCCW);
    return std::abs(sweep) <= NO_TURN_RADIANS ? 360 : Degrees(sweep);
}

// Multiplying by this sign turns a difference of bearings into distance travelled, and back again,
// so both directions share one formula.
float Clockwise(const FloorSweep& floor) {
    return floor.isCCW ? -1 : 1;
}

}  // namespace

float EventIndicator::AngleOffsetAt(const FloorSweep& floor, float bearingDegrees) {
    const float entry = Degrees(floor.entryangle);
    const float sweep = SweepDegrees(floor);
    // Bearings outside the sweep count as its end. With entry 10 and a clockwise sweep of 180,
    // bearing 300 is 290 along and becomes 180; so does bearing 5, which wraps to 355.
    const float moved = std::min(Wrap((bearingDegrees - entry) * Clockwise(floor), 360), sweep);
    // Steps count from straight up, not from the entry: with entry 10, bearing 97 snaps to 90,
    // which is an offset of 80.
    const float snapped = std::nearbyint((entry + moved * Clockwise(floor)) / STEP_DEGREES) * STEP_DEGREES;
    // Snapping can step back over the entry or past the exit, hence the second clamp.
    // Counter-clockwise, an offset of zero comes out as minus zero, which abs removes.
    return std::abs(std::nearbyint(std::clamp((snapped - entry) * Clockwise(floor), 0.0f, sweep)));
}

void EventIndicator::Init(const KORVAN::LevelEvent& baseEvent, scrFloor& baseFloor, int sortingOrder) {
    event_ = baseEvent.id();
    floor_ = baseFloor;
    circle->sortingOrder = sortingOrder;
    icon->sortingOrder = sortingOrder + 1;
    icon->SetSprite(EventIcon(baseEvent.eventType));
    // Scales by the picture's own width, so it must follow SetSprite: a sprite 0.64 wide gets
    // scale 0.5.
    icon->transform().SetLocalScale(ICON_WIDTH_UNITS / icon->sprite().size().x);
    transform().SetPosition(baseFloor.transform().position());
    Turn(baseEvent.GetFloat("angleOffset"));
}

KORVAN::LevelEvent& EventIndicator::evnt() const {
    // Looked up at each call, since a pointer into the level's vector of events would dangle when
    // the vector grows.
    KORVAN::LevelEvent* found = scnEditor::levelData().FindEvent(event_);
    if (!found) throw std::logic_error("A marker has outlived its event");
    return *found;
}

Vec2 EventIndicator::circlePosition() const {
    return circle->transform().position();
}

void EventIndicator::ShowHeld(bool held) {
    circle->color = held ? HELD_TINT : Colors::White;
}

void EventIndicator::TurnTowards(Vec2 worldPoint) {
    const Vec2 towards = worldPoint - Vec2(transform().position());
    // With x first, atan2 gives the bearing clockwise from up: a point straight to the right is at
    // 90.
    Turn(AngleOffsetAt(*floor_, Degrees(std::atan2(towards.x, towards.y))));
}

void EventIndicator::Turn(float angleOffset) {
    angleOffset_ = angleOffset;
    // Rotation runs counter-clockwise, bearings clockwise, hence the minus. Entry 90 and offset 30
    // give -120 on a clockwise floor and -60 on the other kind.
    transform().SetRotation(-Degrees(floor_->entryangle) - angleOffset * Clockwise(*floor_));
    // After the turn above, which would otherwise tilt the circle along with its parent.
    circle->transform().SetRotation(0);
}

void EventMarkers::ShowEventIndicators(scrFloor* floor) {
    for (const Handle<EventIndicator>& indicator : std::exchange(indicators_, {})) indicator->object().Destroy();
    // Events that could be delayed but are not drawn keep their place in the order all the same.
    int place = 0;
    for (const KORVAN::LevelEvent& evnt : scnEditor::events()) {
        if (!floor) break;
        if (evnt.floor != floor->seqID || !evnt.Has("angleOffset")) continue;
        ++place;
        if (KORVAN::EditorConstants::IsSoloType(evnt.eventType)) continue;
        auto& indicator = gc().template_eventIndicator.Instantiate(&object()).Require<EventIndicator>();
        indicators_.emplace_back(indicator);
        // Each marker takes two layers, circle and icon: the first place has 2 and 3, the next 4
        // and 5, so no icon shows through a later circle.
        indicator.Init(evnt, *floor, SortingOrders::ABOVE_PLANETS + 2 * place);
    }
    EventCircle->object().SetActive(!indicators_.empty());
    // Markers exist only if there is a floor, so the pointer is not null here.
    if (!indicators_.empty()) ShowArc(*floor);
}

void EventMarkers::ShowArc(const scrFloor& floor) const {
    EventCircle->transform().parent()->SetPosition(floor.transform().position());
    EventCircle->transform().SetLocalRotation(-Degrees(floor.entryangle));
    EventCircle->fillMode = floor.isCCW ? ui::FillMode::CounterClockwise : ui::FillMode::Clockwise;
    EventCircle->fillAmount = SweepDegrees(floor) / 360;
}

EventIndicator* EventMarkers::At(Vec2 worldPoint) const {
    // Later markers are drawn above earlier ones, so the search runs from the back.
    for (const Handle<EventIndicator>& indicator : std::views::reverse(indicators_)) {
        if (glm::distance(indicator->circlePosition(), worldPoint) <= EventIndicator::CIRCLE_RADIUS) {
            return indicator.get();
        }
    }
    return nullptr;
}

}  // namespace twofold
