// One of the two planets. The chosen one rests on a floor, swings the other around itself, and judges the taps.
// Angles are radians, with 0 up and clockwise positive.
#pragma once

#include "foundation/KRVBase.h"
#include "foundation/PlanetLooks.h"
#include "foundation/SharedEnums.h"
#include "foundation/UpdateOrder.h"

namespace twofold {

class ffxBase;
class PlanetBody;
class scrBackgroundBars;
class scrFloor;
class scrMissIndicator;

class scrPlanet final : public KRVBase {
public:
    static constexpr float SCALE = 0.9f;

    bool isChosen() const;
    // The distance between floors.
    float radius() const;

    // Putting it on the path.
    void Rewind();
    void FirstFloorAngleSetup();
    // Takes the angle from the song position and puts the other planet there. Only the pivot does.
    void UpdateOrbit();
    // The orbit is wound back to when the song passes floor `windbackNum`, unless that is -1.
    void ScrubToFloorNumber(int floorNum, int windbackNum, bool movePos);

    // Judges a tap. Returns the planet that is the pivot afterwards.
    scrPlanet* SwitchChosen();
    bool AutoShouldHitNow() const;
    // Lands the other planet.
    void MoveToNextFloor(scrFloor& floor, float exitAngle, HitMargin hitMargin);
    // Fires a floor's effect, unless the settings rule it out.
    void DoFFX(ffxBase& item) const;
    scrMissIndicator* MarkMiss() const;

    // The menu world is a grid, walked in quarter turns.
    static float SnapAngleCardinal(double angle);
    Vec3 SnappedCardinalDirection(float snappedAngle) const;

    // Looks; `body` has the finer controls. SetColor also saves the choice.
    void LoadPlanetColor();
    void SetColor(PlanetColor planetColor);
    void SetRainbow(bool enabled);
    void ToggleSamurai(bool enabled);

    // Bursts.
    void Die();
    // Hides it at once. The object stays.
    void Destroy();
    void Revive();

    // Set by the scene.
    Handle<scrPlanet> other;
    Handle<PlanetBody> body;
    Handle<scrBackgroundBars> bgbars;
    bool isRed = false;
    // The orbit lies in the plane of x and z.
    bool is3D = false;
    // A pair that only decorates.
    bool dummyPlanets = false;

    // The orbit, which only the pivot keeps up to date. The judgement reads `angle`; what is drawn may differ.
    Handle<scrFloor> currfloor;
    double angle = 0;
    double snappedLastAngle = 0;
    double targetExitAngle = 0;
    float cosmeticRadius = 0;
    // The visual quality is high.
    bool hifi = true;

private:
    struct Landing {
        scrFloor* floor = nullptr;
        double exitAngle = 0;
    };

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    int updateOrder() const override { return UpdateOrder::PLANETS; }

    double AngleAt(double songPosition) const;
    float DrawnAngle() const;
    float FloorTurn() const;
    Vec3 Offset(float direction, float distance) const;
    void BeginOrbit(scrFloor& floor, double startAngle);
    void MoveOneUnitInDirection(float snappedAngle);

    Landing LandingOnPath() const;
    Landing LandingOnGrid() const;
    HitMargin Judge() const;
    void Miss();
    void Land(const Landing& landing);
    void ShowJudgement(HitMargin margin, const scrPlanet& above) const;
    static void AdoptConditionalEffects(const scrFloor& floor);
};

}  // namespace twofold
