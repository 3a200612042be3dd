// From events to floors and effects, and from the floors' effects to whoever starts them.
#include <optional>

#include "audio/scrConductor.h"
#include "effects/scrVfxPlus.h"
#include "effects/track/ffxChangeTrack.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/events/AppliedEvents.h"
#include "levels/custom/events/EventEffects.h"
#include "levels/custom/events/EventRules.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

// The repeater must learn of the floor's events before any are made. It then calls the lambda with
// the offset for each copy to create.
void AddImageBackgrounds(scrFloor& floor, EventsByFloor::Events events, EventRepeater& repeater) {
    repeater.EnterFloor(events);
    for (const KORVAN::LevelEvent* evnt : events) {
        repeater.Make(*evnt, [&](float offset) {
            return EventEffects::AddImageBackground(*evnt, floor, KRVBase::conductor().bpm, offset);
        });
    }
}

// An effect waits either for the result of a tap or for its time, never both. With any condition
// set it goes into the matching lists, several if several are set, and stays out of the scheduler.
void HandOver(ffxPlusBase& effect, scrFloor& floor, scrVfxPlus& scheduler) {
    // The order must match the indices of conditionalInfo: 0 is perfect, 1 hit, 2 barely, 3 miss
    // and 4 loss.
    const std::array lists{&floor.perfectEffects, &floor.hitEffects, &floor.barelyEffects, &floor.missEffects,
                           &floor.lossEffects};
    bool conditional = false;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (!effect.conditionalInfo[i]) continue;
        lists[i]->emplace_back(effect);
        conditional = true;
    }
    if (conditional) {
        // The floor's flag is what makes a landing planet hand these lists to the controller.
        // Without it they would never be taken over.
        effect.triggered = floor.hasConditionalChange = true;
    } else {
        scheduler.AddEffect(effect);
    }
}

// The look of a built-in level's track, which runs on from each floor that states one.
struct CarriedLook {
    Color baseColor;
    // Both colours start from the base, so giving the base colour alone makes a complete look.
    Color color1 = baseColor;
    Color color2 = baseColor;
    TrackColorType colorType = TrackColorType::Single;
    TrackAnimationType appear = TrackAnimationType::None;
    TrackAnimationType2 disappear = TrackAnimationType2::None;

    // A clear colour means that the floor states none. It then falls back to the base colour, not
    // to the colour carried so far.
    void TakeFrom(const ffxChangeTrack& change) {
        color1 = change.color1 == Colors::Clear ? baseColor : change.color1;
        color2 = change.color2 == Colors::Clear ? baseColor : change.color2;
        colorType = change.colorType;
        appear = change.animationType;
        disappear = change.animationType2;
    }

    void GiveTo(ffxChangeTrack& change) const {
        change.color1 = color1;
        change.color2 = color2;
        change.colorType = colorType;
        change.animationType = appear;
        change.animationType2 = disappear;
    }

    // Stripes alternate by floor number: floor 4 takes color1 and floor 5 color2. Other colour
    // types leave the floor as it is.
    void Paint(scrFloor& floor) const {
        if (colorType == TrackColorType::Single) floor.SetColor(color1);
        if (colorType == TrackColorType::Stripes) floor.SetColor(floor.seqID % 2 == 0 ? color1 : color2);
    }
};

}  // namespace

// While editing, only what changed is worked out again. Otherwise the floors are wiped and
// everything is applied afresh, followed by the timed effects.
void CustomLevel::ApplyEventsToFloors() {
    const bool editing = paused() && !GCS::standaloneLevelMode;
    controller().usingOutlines = levelData.floorIconOutlines();

    // The exchange yields whether effects were on the floors until now and notes whether they will
    // be after this call. The wipe is skipped only when editing floors that had none. Returning
    // from play to editing thus still removes the effects of play.
    if (std::exchange(floorsCarryEffects_, !editing) || !editing) {
        for (const Handle<scrFloor>& floor : floors()) EventEffects::Clear(*floor);
        // The wipe also undid what the record describes, so Apply must not rely on it.
        applied_->Forget();
    }
    // The countdown times every floor, and the settings may have changed it since the path was made.
    scrConductor& clock = conductor();
    // Set before the conditions are gathered, as they include it.
    clock.countdownTicks = levelData.countdownTicks();
    const AppliedEvents::Conditions conditions{
        .tempo = {clock.bpm, clock.countdownTicks, clock.crotchet, clock.crotchetAtStart},
        .pitch = clock.song->pitch(),
        .editing = editing,
        .outlines = controller().usingOutlines,
        .checkpointNum = GCS::checkpointNum,
        .speedTrial = GCS::speedTrialMode};
    highBPM = applied_->Apply(floors(), events(), levelData, conditions);
    // Comes after Apply, which has by then set up the floors and lowered the angle offsets in
    // levelData.
    if (!editing) EventEffects::AddAll(floors(), EventsByFloor(events(), floors().size()), levelData);
}

void CustomLevel::PrepVfx(bool floorZero) {
    // Set here too, since this pass adds image backgrounds to the floors. The next
    // ApplyEventsToFloors then knows to clear them.
    floorsCarryEffects_ = true;
    PrepVfx(floors(), floorZero, &events());
}

void CustomLevel::PrepVfx(const Floors& listFloors, bool floorZero, const Events* listEvents) {
    scrVfxPlus& scheduler = *scrVfxPlus::instance;
    // Empties the scheduler first, or a restart would add the effects a second time.
    scheduler.ClearEffects();

    std::optional<EventsByFloor> byFloor;
    if (listEvents) byFloor.emplace(*listEvents, listFloors.size());
    // One repeater serves the whole path and meets the floors in their order.
    EventRepeater repeater;
    for (const Handle<scrFloor>& floor : listFloors) {
        if (auto* change = floor->object().Get<ffxChangeTrack>()) change->PrepFloor();
        floor->startPos = floor->transform().position();
        // Must come before the loop below, which hands over only what plusEffects holds by then.
        if (byFloor) AddImageBackgrounds(*floor, byFloor->On(floor->seqID), repeater);
        for (const Handle<ffxPlusBase>& effect : floor->plusEffects) HandOver(*effect, *floor, scheduler);
    }
    if (floorZero) scheduler.ScrubToTime(0);
}

// Walks the floors in order, because a look stated on one floor holds for those after it until
// another states its own. The early return protects the access to the first floor, whose colour
// serves as the base.
void CustomLevel::SetFxPlusFromComponents(const Floors& listFloors, bool useComponentNotation) {
    if (listFloors.empty()) return;
    const float bpm = conductor().bpm;
    const float pitch = conductor().song->pitch();
    CarriedLook look{listFloors.front()->floorsprite->material.color};
    for (const Handle<scrFloor>& floor : listFloors) {
        for (ffxPlusBase* effect : floor->object().GetAll<ffxPlusBase>()) {
            effect->SetStartTime(bpm, effect->degreeOffset);
            floor->plusEffects.emplace_back(effect);
            // Turns beats into seconds: 2 beats at 120 beats a minute, pitch 1 and floor speed 2
            // last 0.5 seconds.
            if (useComponentNotation) effect->duration = effect->duration * 60 / (bpm * pitch * floor->speed);
        }
        if (const auto* change = floor->object().Get<ffxChangeTrack>()) {
            look.TakeFrom(*change);
        } else {
            // A floor that states no look gets a component with the carried one, so PrepVfx finds
            // one on each of these floors.
            look.GiveTo(floor->object().Add<ffxChangeTrack>());
        }
        look.Paint(*floor);
    }
}

}  // namespace twofold
