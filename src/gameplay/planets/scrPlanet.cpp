/*
 * Keeps the orbit of a planet pair in step with the song and moves the pair along the path. Each
 * frame the pivot works out `angle` afresh from the song time since `lastHit`, starting at
 * `snappedLastAngle`, so uneven frames cannot make it drift; then it places `other` at the drawn
 * angle. MoveToNextFloor prepares the landing planet through BeginOrbit, moves `lastHit` on, and
 * hands the floor's speed, direction and ease to the controller. ScrubToFloorNumber sets up the
 * same state for a start anywhere on the path.
 */
#include "gameplay/planets/scrPlanet.h"

#include "audio/scrConductor.h"
#include "effects/ffxBase.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/scrMisc.h"
#include "foundation/util/scrMiscScene.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/Judgement.h"
#include "gameplay/planets/Orbit.h"
#include "gameplay/planets/PlanetBody.h"
#include "levels/scrLevelMaker.h"
#include "platform/input/Input.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Collider.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

using scrMisc::FULL_TURN;
using scrMisc::HALF_TURN;

constexpr double STATIONARY_STEP_RADIANS = 0.1f;
constexpr double AUTO_LEAD_RADIANS = 10 * DEG_TO_RAD;
constexpr double ODD_COUNTDOWN_START = 4.71238899230957;
constexpr double EVEN_COUNTDOWN_START = HALF_TURN / 2;

double Sense() {
    return KRVBase::controller().isCW ? 1 : -1;
}

scrFloor* FindFirstFloor() {
    const bool hasPath = Singletons::lm && !KRVBase::lm().listFloors.empty();
    if (hasPath && scrController::isGameWorld()) return KRVBase::lm().listFloors.front().get();

    scrFloor* first = nullptr;
    // Without a path, or outside a game world, the floor numbered 0 at the origin serves. The
    // result is null when none lies there.
    for (const Collider* collider : Collider::AtPoint(Vec2(0), 1u << FLOOR_LAYER)) {
        if (auto* floor = collider->object().GetAbove<scrFloor>(); floor && floor->seqID == 0) first = floor;
    }
    return first;
}

}  // namespace

bool scrPlanet::isChosen() const {
    return Singletons::controller && controller().chosenplanet == this;
}

float scrPlanet::radius() const {
    return controller().startRadius();
}

void scrPlanet::OnWake() {
    Startup();
}

void scrPlanet::OnStart() {
    if (!isLevelEditor() || isCustomLevel()) LoadPlanetColor();
    if (Singletons::controller) cosmeticRadius = radius();
    hifi = Persistence::GetVisualQuality() == VisualQuality::High;
}

void scrPlanet::Rewind() {
    Revive();
    angle = snappedLastAngle = 0;
    currfloor = nullptr;
    OnStart();
}

void scrPlanet::OnUpdate() {
    if (dummyPlanets) return;
    transform().SetLocalScale(SCALE);
    // Set before the early return, so that a planet that has just stopped being the pivot also
    // stops emitting.
    body->coreParticles->emissionEnabled = isChosen();
    if (!isChosen()) return;
    // Before the orbit, so that the pair does not stretch on a moving floor.
    if (controller().stickToFloor && currfloor) transform().SetPosition(currfloor->transform().position());
    UpdateOrbit();
    if (currfloor && currfloor->nextfloor) currfloor->nextfloor->ExpectLanding();
}

void scrPlanet::UpdateOrbit() {
    // AngleAt divides by the crotchet, so there is no orbit until a tempo is known.
    if (conductor().crotchet == 0 || !isChosen()) return;
    if (GCS::d_stationary) {
        if (Input::Held(Key::Down)) angle += STATIONARY_STEP_RADIANS;
        if (Input::Held(Key::Up)) angle -= STATIONARY_STEP_RADIANS;
    } else {
        angle = AngleAt(conductor().songposition_minusi());
    }
    other->transform().SetPosition(transform().position() + Offset(DrawnAngle(), cosmeticRadius));
}

// At a crotchet of 0.5 s, speed 1 and clockwise, 0.25 s after `lastHit` is half a beat and adds a
// quarter turn; at speed 2 it adds half a turn.
double scrPlanet::AngleAt(double songPosition) const {
    const double beats = (songPosition - conductor().lastHit) / conductor().crotchet;
    return snappedLastAngle + beats * HALF_TURN * controller().speed * Sense();
}

// The visual offset, the ease and the floor's rotation change only this; the judgement never sees them.
float scrPlanet::DrawnAngle() const {
    // The calibration is scaled by pitch to be in song seconds, like the position it is taken
    // from.
    const double lag = static_cast<double>(scrConductor::calibration_v()) * conductor().song->pitch();
    const double drawnPosition = conductor().songposition_minusi() - lag;
    auto drawn = static_cast<float>(GCS::d_stationary ? angle : AngleAt(drawnPosition));
    if (!currfloor || is3D) return drawn;

    const scrController& play = controller();
    // EasedAngle works with absolute progress, so an angle from before the entry would be drawn on
    // the far side of it. Until the entry time the plain angle is used.
    if (play.rotationEase != Ease::Linear && drawnPosition >= currfloor->entryTime) {
        const float eased =
            scrMisc::EasedAngle(static_cast<float>(snappedLastAngle), static_cast<float>(targetExitAngle), drawn,
                                play.rotationEase, play.rotationEaseParts, play.isCW);
        if (std::isfinite(eased)) drawn = eased;
    }
    return drawn + FloorTurn();
}

// How far effects have turned the floor that the planet sticks to.
float scrPlanet::FloorTurn() const {
    if (!controller().stickToFloor || !currfloor) return 0;
    // A floor turned from 30 to 20 degrees adds 10 degrees, about 0.17 radians, to the drawn
    // angle.
    return (currfloor->startRot.z - currfloor->transform().rotation()) * DEG_TO_RAD;
}

Vec3 scrPlanet::Offset(float direction, float distance) const {
    // Sine goes to x and cosine to y because 0 points up: a quarter turn lies at +x.
    const Vec2 flat = Vec2(std::sin(direction), std::cos(direction)) * distance;
    return is3D ? Vec3(flat.x, 0, flat.y) : Vec3(flat, 0);
}

void scrPlanet::FirstFloorAngleSetup() {
    // The two starts are half a turn apart, which is one beat at speed 1, so one tick more in the
    // countdown swaps the side: odd begins at the left, even at the right.
    snappedLastAngle = conductor().countdownTicks % 2 != 0 ? ODD_COUNTDOWN_START : EVEN_COUNTDOWN_START;
    currfloor = FindFirstFloor();
    if (!currfloor) return printw("scrPlanet.FixCurrFloor() didn't find a nearby scrFloor.");
    targetExitAngle = snappedLastAngle + currfloor->angleLength;
}

void scrPlanet::BeginOrbit(scrFloor& floor, double startAngle) {
    currfloor = floor;
    snappedLastAngle = startAngle;
    // The exit is not wrapped, so it stays on the same continuous scale as `angle`. From PI with a
    // length of PI / 2, a counterclockwise floor ends at PI / 2.
    targetExitAngle = startAngle + (floor.isCCW ? -floor.angleLength : floor.angleLength);
}

void scrPlanet::ScrubToFloorNumber(int floorNum, int windbackNum, bool movePos) {
    const scrLevelMaker::FloorList& floors = lm().listFloors;
    if (floorNum < 0 || floorNum >= std::ssize(floors)) {
        return Log::Error("Trying to scrub past last tile. Is CustomCheckpoint ticked by accident in LevelSwitcher?");
    }
    scrFloor& floor = *floors[floorNum];
    scrController& play = controller();
    play.currentSeqID = floorNum;
    // The direction must be in place before the windback and UpdateOrbit below, since both read it
    // through Sense().
    play.isCW = !floor.isCCW;
    play.rotationEase = floor.planetEase;
    play.rotationEaseParts = floor.planetEaseParts;
    if (movePos) transform().SetPosition(floor.transform().position());

    BeginOrbit(floor, floor.entryangle);
    if (windbackNum != scrController::DontScrub) {
        const double seconds = floor.entryTimePitchAdj - floors.at(windbackNum)->entryTimePitchAdj;
        // Only the start is pulled back; the exit stays where BeginOrbit put it. If the floors are
        // 1 s apart at 120 bpm, speed 1 and pitch 1, that is two beats, so the orbit begins one
        // full turn earlier.
        snappedLastAngle -=
            scrMisc::TimeToAngleInRad(seconds, conductor().bpm * floor.speed, conductor().song->pitch()) * Sense();
    }
    UpdateOrbit();

    // Finds the nearest floor, from this one backwards, that changes the conditional effects,
    // since a scrub skips the landings in between. Reaching floor 0 adopts nothing.
    int conditional = floorNum;
    while (conditional > 0 && !floors[conditional]->hasConditionalChange) --conditional;
    if (conditional > 0) AdoptConditionalEffects(*floors[conditional]);
}

bool scrPlanet::AutoShouldHitNow() const {
    if (!scrController::isGameWorld() || !currfloor || !currfloor->nextfloor) return false;
    // Ten degrees ahead of the exit already counts: for a clockwise exit at 180 degrees, it hits
    // once the angle is past 170.
    return controller().isCW ? angle > targetExitAngle - AUTO_LEAD_RADIANS
                             : angle < targetExitAngle + AUTO_LEAD_RADIANS;
}

void scrPlanet::MoveToNextFloor(scrFloor& floor, float exitAngle, HitMargin hitMargin) {
    scrController& play = controller();
    scrConductor& clock = conductor();

    floor.LightUp(hitMargin);
    floor.SetToRandomColor();
    if (GCS::qp && Singletons::presentationPath) Singletons::presentationPath->LightUpFloor(floor.seqID);
    ++play.currentSeqID;

    // Seen from the new pivot, the old one lies the opposite way. An exit at PI / 2, to the right,
    // starts the next sweep at 3 * PI / 2, to the left.
    other->BeginOrbit(floor, scrMisc::mod(exitAngle + PI, FULL_TURN));
    // In stationary mode UpdateOrbit does not take the angle from the song, so it has to be set
    // here.
    if (GCS::d_stationary) other->angle = other->snappedLastAngle;

    // The beat advances by the time the sweep should have taken, so early and late taps never shift the rhythm.
    clock.actuallasthit = clock.songposition_minusi();
    // A quarter turn at speed 1 adds half a crotchet. This needs the speed and direction of the
    // sweep just finished, so it must run before the new floor's values replace them below.
    clock.lastHit += (exitAngle - snappedLastAngle) * Sense() / HALF_TURN * clock.crotchet / play.speed;

    if (floor.isportal) play.OnLandOnPortal(floor.levelnumber, floor.arguments);
    play.speed = floor.speed;
    play.camy->RotateSmooth(floor.rotatecamera);
    play.isCW = !floor.isCCW;
    play.rotationEase = floor.planetEase;
    play.rotationEaseParts = floor.planetEaseParts;
    if (floor.isspecial) play.camy->FlashBg(Colors::Green);
    if (floor.sfxnum != -1 && play.speedsounds) clock.PlaySfx(floor.sfxnum);

    // Must follow BeginOrbit, because FloorTurn reads the floor that the landing planet now holds.
    other->MoveOneUnitInDirection(exitAngle);
    // Effects fire last, when the new speed, direction, ease and position are already in place.
    for (ffxBase* effect : floor.object().GetAll<ffxBase>()) DoFFX(*effect);
}

void scrPlanet::MoveOneUnitInDirection(float snappedAngle) {
    // Uses the real floor distance rather than `cosmeticRadius`, so a changed look of the orbit
    // does not move the landing.
    transform().SetPosition(other->transform().position() + Offset(snappedAngle + FloorTurn(), radius()));
}

void scrPlanet::DoFFX(ffxBase& item) const {
    if (!item.alive() || !item.enabled() || item.usedByFfxPlus) return;
    if (GCS::lofiVersion && controller().gameworld) return;
    // `hifi` was stored by OnStart, so a new quality setting counts only after a restart or
    // Rewind, whereas the effects setting below is read for each effect.
    if (item.hifiEffect && !hifi) return;
    if (item.disableIfMinFx && Persistence::GetVisualEffects() == VisualEffects::Minimum) return;
    item.doEffect();
}

void scrPlanet::LoadPlanetColor() {
    if (Persistence::GetSamuraiMode(isRed)) ToggleSamurai(true);
    body->Wear(GCS::d_forceGoldPlanets ? PlanetLooks::goldColor : Persistence::GetPlayerColor(isRed));
    if (Singletons::logo) Singletons::logo->UpdateColors();
}

void scrPlanet::SetColor(PlanetColor planetColor) {
    printe("SetColor: {}", EnumName(planetColor));
    // The same saved form goes to the body and to the settings, so LoadPlanetColor later restores
    // the same look.
    const Color saved = PlanetBody::SavedColorOf(planetColor);
    body->Wear(saved);
    Persistence::SetPlayerColor(saved, isRed);
}

void scrPlanet::SetRainbow(bool enabled) {
    body->SetRainbow(enabled);
}

void scrPlanet::ToggleSamurai(bool enabled) {
    body->ToggleSamurai(enabled);
}

void scrPlanet::Die() {
    // On a floor with a PlanetAbductor at high quality the planet does not burst and stays shown.
    // Without a floor it bursts.
    const bool abducted = currfloor && currfloor->object().Get<PlanetAbductor>() &&
                          Persistence::GetVisualQuality() == VisualQuality::High;
    if (!abducted) body->Explode();
}

void scrPlanet::Destroy() {
    body->Vanish();
}

void scrPlanet::Revive() {
    body->Revive();
}

}  // namespace twofold
