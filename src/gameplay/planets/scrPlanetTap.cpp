// What a tap does: the pivot judges it, and either lands the other planet or marks a miss.
#include "audio/scrConductor.h"
#include "effects/scenery/scrBackgroundBars.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/util/scrMisc.h"
#include "foundation/util/scrMiscScene.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/Judgement.h"
#include "gameplay/planets/scrMissIndicator.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Collider.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

// Angles snap to multiples of this, so a snapped angle divided by it is a whole number of quarter
// turns.
constexpr double QUARTER_TURN = scrMisc::HALF_TURN / 2;
constexpr Vec3 HIT_TEXT_OFFSET{0, 1, 0};

// The landing window and the judgement both take their tempo from here, so the two tests cannot
// disagree about how fast the planet moves.
float BpmTimesSpeed() {
    return static_cast<float>(KRVBase::controller().speed * KRVBase::conductor().bpm);
}

// Early and late share a list at each grade. Margins outside these three groups start nothing
// here, and Miss starts the miss effects itself.
void StartEffectsFor(HitMargin landing) {
    const scrController& play = KRVBase::controller();
    switch (landing) {
        case HitMargin::Perfect: return scrController::StartEffects(play.perfectEffects);
        case HitMargin::EarlyPerfect:
        case HitMargin::LatePerfect: return scrController::StartEffects(play.hitEffects);
        case HitMargin::VeryEarly:
        case HitMargin::VeryLate: return scrController::StartEffects(play.barelyEffects);
        default: return;
    }
}

}  // namespace

// Returns the planet that is the pivot after the tap: this one after a miss or an ignored tap, the
// other one after a landing.
scrPlanet* scrPlanet::SwitchChosen() {
    scrController& play = controller();
    const Landing landing = play.gameworld ? LandingOnPath() : LandingOnGrid();

    // A drum's skin rings after a stroke, which must not count as a miss.
    if (GCS::d_drumcontroller && !landing.floor && play.boothModeDebounceCounter > 0) {
        printe("debounce!");
        return this;
    }
    // Landed and missed drum taps both restart the wait. An ignored tap has already returned, so
    // ringing does not prolong it.
    if (GCS::d_drumcontroller && play.gameworld) play.boothModeDebounceCounter = play.boothModeDebounceCooldownTime;

    if (!landing.floor) {
        Miss();
        return this;
    }
    Land(landing);
    return other.get();
}

// An empty result means a miss. That covers a bad angle, no current floor, and a current floor
// with nothing after it, because its nextfloor is then null.
scrPlanet::Landing scrPlanet::LandingOnPath() const {
    const double window = scrMisc::LandingWindow(BpmTimesSpeed(), conductor().song->pitch());
    const bool lands =
        scrMisc::isDiffInMargin(angle, targetExitAngle, window) || (JXC::debug() && Input::Held(Key::Tab));
    if (!lands || !currfloor) return {};
    // Hands on the exact target angle and not the measured one, so the error of this tap does not
    // enter the landing.
    return {currfloor->nextfloor.get(), targetExitAngle};
}

// On the grid the timing does not count. The planet may land wherever a landable floor lies in the
// nearest of the four directions.
scrPlanet::Landing scrPlanet::LandingOnGrid() const {
    const float direction = SnapAngleCardinal(angle);
    Landing landing;
    // The mask limits the search to the floor layer. When several landable floors overlap at the
    // point, the last one found wins.
    for (const Collider* collider : Collider::AtPoint(SnappedCardinalDirection(direction), 1u << FLOOR_LAYER)) {
        if (auto* floor = collider->object().Get<scrFloor>(); floor && floor->isLandable) landing = {floor, direction};
    }
    return landing;
}

HitMargin scrPlanet::Judge() const {
    return scrMisc::GetHitMargin(static_cast<float>(angle), static_cast<float>(targetExitAngle), controller().isCW,
                                 BpmTimesSpeed(), conductor().song->pitch());
}

// Damage is dealt in both modes, but off the path a miss is neither judged, counted nor shown. The
// text appears above this planet, since the other one has not landed.
void scrPlanet::Miss() {
    scrController& play = controller();
    play.OnDamage();
    if (!play.gameworld) return;
    const HitMargin margin = Judge();
    play.mistakesManager->AddHit(margin);
    ShowJudgement(margin, *this);
    scrController::StartEffects(play.missEffects);
}

void scrPlanet::Land(const Landing& landing) {
    scrController& play = controller();
    // Off the path there is no timing to judge, so each landing passes as Perfect and is not
    // recorded.
    const HitMargin margin = play.gameworld ? Judge() : HitMargin::Perfect;
    if (play.gameworld) {
        if (bgbars) bgbars->Flash(scrBackgroundBars::BarStatus::hit);
        play.mistakesManager->AddHit(margin);
        play.ClearMisses();
        // Must come before the effects start, so that a tap landing on this floor already starts
        // this floor's lists. A floor without a conditional change leaves the lists of an earlier
        // one in force.
        if (landing.floor->hasConditionalChange) AdoptConditionalEffects(*landing.floor);
        StartEffectsFor(margin);
    }
    MoveToNextFloor(*landing.floor, static_cast<float>(landing.exitAngle), margin);
    if (play.gameworld && !JXC::noHud()) ShowJudgement(margin, *other);
}

// The last argument is the target angle minus the measured one: a target of 3.0 and an angle of
// 2.9 give 0.1.
void scrPlanet::ShowJudgement(HitMargin margin, const scrPlanet& above) const {
    controller().ShowHitText(margin, above.transform().position() + HIT_TEXT_OFFSET,
                             static_cast<float>(targetExitAngle - angle));
}

// Replaces all five lists together. A list that is empty on the floor also empties the
// controller's, so nothing of an earlier floor lingers.
void scrPlanet::AdoptConditionalEffects(const scrFloor& floor) {
    scrController& play = controller();
    play.perfectEffects = floor.perfectEffects;
    play.hitEffects = floor.hitEffects;
    play.barelyEffects = floor.barelyEffects;
    play.missEffects = floor.missEffects;
    play.lossEffects = floor.lossEffects;
}

scrMissIndicator* scrPlanet::MarkMiss() const {
    return &controller().missIndicator.Instantiate(other->transform().position()).Require<scrMissIndicator>();
}

// Rounds to the nearest quarter turn: 1.2 quarters become 1. Under the default rounding mode an
// exact half goes to the even side, so 0.5 becomes 0 and 1.5 becomes 2.
float scrPlanet::SnapAngleCardinal(double angle) {
    return static_cast<float>(std::nearbyint(angle / QUARTER_TURN) * QUARTER_TURN);
}

// Gives a point one unit away from this planet, not a bare direction. Quarter turns count from up:
// 0 is up, 1 right, 2 down, 3 left. The index has to stay within 0 to 3, so -1 must wrap to 3,
// which is left.
Vec3 scrPlanet::SnappedCardinalDirection(float snappedAngle) const {
    constexpr std::array<Vec3, 4> STEPS{{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}};
    return transform().position() + STEPS[scrMisc::ModInt(RoundToInt(snappedAngle / QUARTER_TURN), 4)];
}

}  // namespace twofold
