/*
 * Carries speed, turning direction and the look of the track from floor to floor, and writes them
 * onto each floor. A fold starts from the level's settings. On each floor ApplyCoreEvents has to
 * come first, because it sets the floor's speed, which ApplyPreLevelEvents reads. That second step
 * folds the events into look_, dresses the floor from it and fills the floor's ffxChangeTrack.
 * LeavesAlike and MoveOn serve to compare folds and to carry one over to floors with other
 * numbers.
 */
#include "levels/custom/events/TrackFolding.h"

#include "effects/ffxCheckpoint.h"
#include "effects/track/ffxChangeTrack.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/LevelBounds.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

using KORVAN::LevelEvent;

// Of exactly this type. A search by kind would cast every component of every floor.
template <typename T>
T* ExactlyOn(const scrFloor& floor) {
    for (const std::unique_ptr<Component>& component : floor.object().components()) {
        Component& each = *component;
        // typeid of a reference gives the object's real type, so a class derived from T is passed
        // over and the static_cast fits.
        if (typeid(each) == typeid(T)) return static_cast<T*>(&each);
    }
    return nullptr;
}

// The pass before may have left one there.
void MarkCheckpoint(scrFloor& floor, bool wanted) {
    ffxCheckpoint* marker = ExactlyOn<ffxCheckpoint>(floor);
    if (marker && !wanted) marker->Remove();
    // A marker that is still wanted stays, and the track change with it. Past this line the floor
    // gains a checkpoint that it did not have, and ApplyPreLevelEvents adds the track change again
    // when it finds none.
    if (marker || !wanted) return;
    // A floor made anew gets its track change after its checkpoint, and so must one that gains a checkpoint.
    if (ffxChangeTrack* change = ExactlyOn<ffxChangeTrack>(floor)) change->Remove();
    floor.object().Add<ffxCheckpoint>();
}

// Speeds are multiples of the level's bpm. At 120 bpm a tempo of 180 gives 1.5 whatever the speed
// was, while a multiplier of 2 builds on the speed so far and makes 3 of 1.5.
float SpeedAfter(const LevelEvent& setSpeed, float speed, float bpm) {
    if (setSpeed.GetEnum<SpeedType>("speedType") == SpeedType::Bpm) return setSpeed.GetFloat("beatsPerMinute") / bpm;
    return speed * setSpeed.GetFloat("bpmMultiplier");
}

}  // namespace

TrackFold::TrackFold(const KORVAN::LevelData& level) {
    look_.planetEase = level.planetEase();
    look_.planetEaseParts = level.planetEaseParts();
    // Stripes count from floor 0 until an event sets new colours.
    TakeColors(level.trackSettings, 0);
    TakeAnimations(level.trackSettings);
}

void TrackFold::ApplyCoreEvents(scrFloor& floor, EventsByFloor::Events events, float bpm) {
    bool checkpoint = false;
    for (const LevelEvent* evnt : events) {
        if (evnt->eventType == LevelEventType::Checkpoint) {
            checkpoint = true;
        } else if (evnt->eventType == LevelEventType::Twirl) {
            // Two twirls on one floor cancel out.
            isCCW_ = !isCCW_;
        } else if (evnt->eventType == LevelEventType::SetSpeed) {
            const float wanted = SpeedAfter(*evnt, speed_, bpm);
            // The bounds are tempos, so they are divided by bpm to compare with a speed. The held
            // speed is what later multipliers build on.
            speed_ = std::clamp(wanted, LevelBounds::MIN_TEMPO / bpm, LevelBounds::MAX_TEMPO / bpm);
            // Clamping returns a value within the bounds unchanged, so the exact comparison tells
            // whether it was held.
            if (speed_ != wanted && !std::exchange(warned_, true)) {
                Log::Warning("The tempo on floor {} is held at {} beats a minute", floor.seqID, speed_ * bpm);
            }
        }
    }
    MarkCheckpoint(floor, checkpoint);
    floor.speed = speed_;
    floor.isCCW = isCCW_;
}

void TrackFold::ApplyPreLevelEvents(scrFloor& floor, EventsByFloor::Events events, bool editing) {
    // All events are folded before the floor is dressed, so the last one to set a property
    // decides.
    for (const LevelEvent* evnt : events) Fold(*evnt, floor, editing);
    Dress(floor);
    ffxChangeTrack* found = ExactlyOn<ffxChangeTrack>(floor);
    // A component left by an earlier pass is filled again, so that repeated passes do not pile up
    // more of them.
    ffxChangeTrack& change = found ? *found : floor.object().Add<ffxChangeTrack>();
    change.color1 = look_.color1;
    change.color2 = look_.color2;
    change.colorType = look_.colorType;
    change.colorAnimDuration = look_.colorAnimDuration;
    change.pulseType = look_.pulse;
    change.pulseLength = look_.pulseLength;
    change.animationType = look_.appear;
    change.animationType2 = look_.disappear;
    // The stretch of track in view keeps its length in time when the speed changes.
    change.tilesAhead = look_.beatsAhead * (floor.speed / look_.referenceSpeed);
    // Four beats counted at speed 1 become eight tiles at speed 2.
    change.tilesBehind = look_.beatsBehind * (floor.speed / look_.referenceSpeed);
}

bool TrackFold::LeavesAlike(const TrackFold& other, int seqID, int otherSeqID) const {
    const Look& a = look_;
    const Look& b = other.look_;
    // Stripes count from a floor, and only they do.
    const bool stripesAlike =
        a.colorType != TrackColorType::Stripes || seqID - a.firstStripe == otherSeqID - b.firstStripe;
    // Values are compared exactly, and a field added to Look has to be added here if it reaches
    // the floors. The stripes of floor 12 counted from 10 match those of floor 15 counted from 13.
    // Testing only one fold for stripes is enough, as the colour types are compared as well.
    // warned_ is left out because it changes no floor.
    return speed_ == other.speed_ && isCCW_ == other.isCCW_ && stripesAlike && a.planetEase == b.planetEase &&
           a.planetEaseParts == b.planetEaseParts && a.offset == b.offset && a.color1 == b.color1 &&
           a.color2 == b.color2 && a.colorType == b.colorType && a.colorAnimDuration == b.colorAnimDuration &&
           a.pulse == b.pulse && a.pulseLength == b.pulseLength && a.style == b.style && a.appear == b.appear &&
           a.disappear == b.disappear && a.beatsAhead == b.beatsAhead && a.beatsBehind == b.beatsBehind &&
           a.referenceSpeed == b.referenceSpeed;
}

void TrackFold::MoveOn(int floors) {
    // The only floor number in the fold. It shifts along so that the stripes keep their phase.
    look_.firstStripe += floors;
}

void TrackFold::Fold(const LevelEvent& evnt, const scrFloor& floor, bool editing) {
    switch (evnt.eventType) {
        case LevelEventType::ChangeTrack:
            TakeColors(evnt, floor.seqID);
            TakeAnimations(evnt);
            break;
        case LevelEventType::ColorTrack: TakeColors(evnt, floor.seqID); break;
        case LevelEventType::AnimateTrack:
            TakeAnimations(evnt);
            // On this floor tiles therefore equal beats, and later floors scale them by their own
            // speed.
            look_.referenceSpeed = floor.speed;
            break;
        case LevelEventType::SetPlanetRotation:
            look_.planetEase = evnt.GetEnum<Ease>("ease");
            look_.planetEaseParts = evnt.GetInt("easeParts");
            break;
        case LevelEventType::PositionTrack:
            if (editing || !evnt.GetBool("editorOnly")) {
                // Offsets add up and last: one tile on floor 3 and another on floor 5 put floor 5
                // and those after it two tiles off.
                look_.offset += evnt.GetVector2("positionOffset") * CustomLevel::tileSize;
            }
            break;
        default: break;
    }
}

void TrackFold::Dress(scrFloor& floor) const {
    floor.planetEase = look_.planetEase;
    floor.planetEaseParts = look_.planetEaseParts;
    floor.offsetPos = Vec3(look_.offset, 0);
    // Reckoned from startPos and not from the present position, so dressing a floor twice does not
    // move it twice.
    floor.transform().SetPosition(floor.startPos + floor.offsetPos);
    floor.SetColor(ColorOf(floor.seqID));
    floor.styleNum = static_cast<int>(look_.style);
    floor.SetSpriteFromChar(true);
}

// The track settings have the same keys as the events.
void TrackFold::TakeColors(const LevelEvent& from, int floor) {
    look_.color1 = from.GetColor("trackColor");
    look_.color2 = from.GetColor("secondaryTrackColor");
    look_.colorType = from.GetEnum<TrackColorType>("trackColorType");
    look_.colorAnimDuration = from.GetFloat("trackColorAnimDuration");
    look_.pulse = from.GetEnum<TrackColorPulse>("trackColorPulse");
    look_.pulseLength = from.GetInt("trackPulseLength");
    look_.style = from.GetEnum<TrackStyle>("trackStyle");
    // The floor that sets the colours is the first stripe and gets color1, even if the colours are
    // the same as before.
    look_.firstStripe = floor;
}

void TrackFold::TakeAnimations(const LevelEvent& from) {
    look_.appear = from.GetEnum<TrackAnimationType>("trackAnimation");
    look_.disappear = from.GetEnum<TrackAnimationType2>("trackDisappearAnimation");
    look_.beatsAhead = from.GetFloat("beatsAhead");
    look_.beatsBehind = from.GetFloat("beatsBehind");
}

Color TrackFold::ColorOf(int floor) const {
    if (look_.colorType == TrackColorType::Rainbow) return Colors::White;
    // With the first stripe on floor 10, floors 10 and 12 get color1 and floor 11 color2. The test
    // is against 0 because the remainder of a negative odd distance is -1.
    return look_.colorType == TrackColorType::Stripes && (floor - look_.firstStripe) % 2 != 0 ? look_.color2
                                                                                              : look_.color1;
}

}  // namespace twofold
