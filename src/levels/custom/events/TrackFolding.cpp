#include "levels/custom/events/TrackFolding.h"

#include "effects/ffxCheckpoint.h"
#include "effects/track/ffxChangeTrack.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/LevelBounds.h"
#include "platform/system/Log.h"

namespace twofold::TrackFolding {
namespace {

using KORVAN::LevelEvent;

// Of exactly this type. A search by kind would cast every component of every floor.
template <typename T>
T* ExactlyOn(const scrFloor& floor) {
    for (const std::unique_ptr<Component>& component : floor.object().components()) {
        if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

// The pass before may have left one there.
void MarkCheckpoint(scrFloor& floor, bool wanted) {
    ffxCheckpoint* marker = ExactlyOn<ffxCheckpoint>(floor);
    if (marker && !wanted) marker->Remove();
    if (marker || !wanted) return;
    // A floor made anew gets its track change after its checkpoint, and so must one that gains a checkpoint.
    if (ffxChangeTrack* change = ExactlyOn<ffxChangeTrack>(floor)) change->Remove();
    floor.object().Add<ffxCheckpoint>();
}

float SpeedAfter(const LevelEvent& setSpeed, float speed, float bpm) {
    if (setSpeed.GetEnum<SpeedType>("speedType") == SpeedType::Bpm) return setSpeed.GetFloat("beatsPerMinute") / bpm;
    return speed * setSpeed.GetFloat("bpmMultiplier");
}

// The track as the events so far have left it.
class Track {
public:
    explicit Track(const KORVAN::LevelData& level)
        : planetEase_(level.planetEase()), planetEaseParts_(level.planetEaseParts()) {
        TakeColors(level.trackSettings, 0);
        TakeAnimations(level.trackSettings);
    }

    void Fold(const LevelEvent& evnt, const scrFloor& floor, bool editing) {
        switch (evnt.eventType) {
            case LevelEventType::ChangeTrack:
                TakeColors(evnt, floor.seqID);
                TakeAnimations(evnt);
                break;
            case LevelEventType::ColorTrack: TakeColors(evnt, floor.seqID); break;
            case LevelEventType::AnimateTrack:
                TakeAnimations(evnt);
                referenceSpeed_ = floor.speed;
                break;
            case LevelEventType::SetPlanetRotation:
                planetEase_ = evnt.GetEnum<Ease>("ease");
                planetEaseParts_ = evnt.GetInt("easeParts");
                break;
            case LevelEventType::PositionTrack:
                if (editing || !evnt.GetBool("editorOnly")) {
                    offset_ += evnt.GetVector2("positionOffset") * CustomLevel::tileSize;
                }
                break;
            default: break;
        }
    }

    void Dress(scrFloor& floor) const {
        floor.planetEase = planetEase_;
        floor.planetEaseParts = planetEaseParts_;
        floor.offsetPos = Vec3(offset_, 0);
        floor.transform().SetPosition(floor.startPos + floor.offsetPos);
        floor.SetColor(ColorOf(floor.seqID));
        floor.styleNum = static_cast<int>(style_);
        floor.SetSpriteFromChar(true);
    }

    void Describe(ffxChangeTrack& change, float floorSpeed) const {
        change.color1 = color1_;
        change.color2 = color2_;
        change.colorType = colorType_;
        change.colorAnimDuration = colorAnimDuration_;
        change.pulseType = pulse_;
        change.pulseLength = pulseLength_;
        change.animationType = appear_;
        change.animationType2 = disappear_;
        // The stretch of track in view keeps its length in time when the speed changes.
        change.tilesAhead = beatsAhead_ * (floorSpeed / referenceSpeed_);
        change.tilesBehind = beatsBehind_ * (floorSpeed / referenceSpeed_);
    }

private:
    // The track settings have the same keys as the events.
    void TakeColors(const LevelEvent& from, int floor) {
        color1_ = from.GetColor("trackColor");
        color2_ = from.GetColor("secondaryTrackColor");
        colorType_ = from.GetEnum<TrackColorType>("trackColorType");
        colorAnimDuration_ = from.GetFloat("trackColorAnimDuration");
        pulse_ = from.GetEnum<TrackColorPulse>("trackColorPulse");
        pulseLength_ = from.GetInt("trackPulseLength");
        style_ = from.GetEnum<TrackStyle>("trackStyle");
        firstStripe_ = floor;
    }

    void TakeAnimations(const LevelEvent& from) {
        appear_ = from.GetEnum<TrackAnimationType>("trackAnimation");
        disappear_ = from.GetEnum<TrackAnimationType2>("trackDisappearAnimation");
        beatsAhead_ = from.GetFloat("beatsAhead");
        beatsBehind_ = from.GetFloat("beatsBehind");
    }

    Color ColorOf(int floor) const {
        if (colorType_ == TrackColorType::Rainbow) return Colors::White;
        return colorType_ == TrackColorType::Stripes && (floor - firstStripe_) % 2 != 0 ? color2_ : color1_;
    }

    Ease planetEase_;
    int planetEaseParts_;
    Vec2 offset_{0};

    Color color1_;
    Color color2_;
    TrackColorType colorType_{};
    float colorAnimDuration_ = 0;
    TrackColorPulse pulse_{};
    int pulseLength_ = 0;
    TrackStyle style_{};
    int firstStripe_ = 0;

    TrackAnimationType appear_{};
    TrackAnimationType2 disappear_{};
    float beatsAhead_ = 0;
    float beatsBehind_ = 0;
    // The speed at which those beats were counted.
    float referenceSpeed_ = 1;
};

}  // namespace

void ApplyCoreEvents(const CustomLevel::Floors& floors, const EventsByFloor& events, float bpm) {
    float speed = 1;
    bool isCCW = false;
    bool bounded = false;
    for (const Handle<scrFloor>& floor : floors) {
        bool checkpoint = false;
        for (const LevelEvent* evnt : events.On(floor->seqID)) {
            if (evnt->eventType == LevelEventType::Checkpoint) {
                checkpoint = true;
            } else if (evnt->eventType == LevelEventType::Twirl) {
                isCCW = !isCCW;
            } else if (evnt->eventType == LevelEventType::SetSpeed) {
                const float wanted = SpeedAfter(*evnt, speed, bpm);
                speed = std::clamp(wanted, LevelBounds::MIN_TEMPO / bpm, LevelBounds::MAX_TEMPO / bpm);
                if (speed != wanted && !std::exchange(bounded, true)) {
                    Log::Warning("The tempo on floor {} is held at {} beats a minute", floor->seqID, speed * bpm);
                }
            }
        }
        MarkCheckpoint(*floor, checkpoint);
        floor->speed = speed;
        floor->isCCW = isCCW;
    }
}

void ApplyPreLevelEvents(const CustomLevel::Floors& floors, const EventsByFloor& events, const KORVAN::LevelData& level,
                         bool editing) {
    Track track(level);
    for (const Handle<scrFloor>& floor : floors) {
        for (const LevelEvent* evnt : events.On(floor->seqID)) track.Fold(*evnt, *floor, editing);
        track.Dress(*floor);
        ffxChangeTrack* change = ExactlyOn<ffxChangeTrack>(*floor);
        track.Describe(change ? *change : floor->object().Add<ffxChangeTrack>(), floor->speed);
    }
}

}  // namespace twofold::TrackFolding
