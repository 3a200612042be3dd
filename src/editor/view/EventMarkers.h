// The markers around the selected floor: one for each event that can be delayed, where the planet is when it starts.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "levels/model/LevelEvent.h"

namespace twofold {

class scrFloor;
class SpriteRenderer;
struct FloorSweep;

namespace ui {
class Image;
}

// Its object stands on the floor and turns; the circle stands out from it, upright.
class EventIndicator final : public KRVBase {
public:
    static constexpr float ORBIT_RADIUS = 0.8f;
    static constexpr float CIRCLE_RADIUS = 0.26f;

    // How far the planet has travelled at a bearing (clockwise from up), on the nearest step of 15 around the floor
    // and within the floor's sweep. All in whole degrees.
    static float AngleOffsetAt(const FloorSweep& floor, float bearingDegrees);

    void Init(const KORVAN::LevelEvent& baseEvent, scrFloor& baseFloor, int sortingOrder);
    // Throws when the level no longer has it.
    KORVAN::LevelEvent& evnt() const;

    Vec2 circlePosition() const;
    void ShowHeld(bool held);
    // Moves the marker alone; the event keeps its value.
    void TurnTowards(Vec2 worldPoint);
    float angleOffset() const { return angleOffset_; }

    // Set by the template.
    Handle<SpriteRenderer> circle;
    Handle<SpriteRenderer> icon;

private:
    void Turn(float angleOffset);

    KORVAN::LevelEvent::Id event_{};
    Handle<scrFloor> floor_;
    float angleOffset_ = 0;
};

class EventMarkers final : public KRVBase {
public:
    // Null takes them away.
    void ShowEventIndicators(scrFloor* floor);
    // The topmost; null when there is none.
    EventIndicator* At(Vec2 worldPoint) const;

    // The arc of the floor's sweep. Set by the scene.
    Handle<ui::Image> EventCircle;

private:
    void ShowArc(const scrFloor& floor) const;

    std::vector<Handle<EventIndicator>> indicators_;
};

}  // namespace twofold
