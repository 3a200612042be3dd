// The events that change something from their floor onward: speed, turning direction and the look of the track. The
// fold is taken floor by floor, so that a pass can begin at any floor with the fold that arrived there before.
#pragma once

#include "levels/custom/events/EventsByFloor.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEnums.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

namespace twofold {

class scrFloor;

class TrackFold {
public:
    TrackFold() = default;
    explicit TrackFold(const KORVAN::LevelData& level);

    // Speeds, turning directions and checkpoints.
    void ApplyCoreEvents(scrFloor& floor, EventsByFloor::Events events, float bpm);
    // Position, colour, style and planet ease, and the floor's ffxChangeTrack. Needs the floor's speed. Offsets meant
    // for the editor count only while `editing`.
    void ApplyPreLevelEvents(scrFloor& floor, EventsByFloor::Events events, bool editing);

    // Whether two folds that arrive at floors numbered `seqID` and `otherSeqID` leave those floors alike.
    bool LeavesAlike(const TrackFold& other, int seqID, int otherSeqID) const;
    // The same fold, for a floor that has moved on by `floors`.
    void MoveOn(int floors);

    float speed() const { return speed_; }

private:
    struct Look {
        Ease planetEase = Ease::Linear;
        int planetEaseParts = 1;
        Vec2 offset{0};

        Color color1;
        Color color2;
        TrackColorType colorType{};
        float colorAnimDuration = 0;
        TrackColorPulse pulse{};
        int pulseLength = 0;
        TrackStyle style{};
        int firstStripe = 0;

        TrackAnimationType appear{};
        TrackAnimationType2 disappear{};
        float beatsAhead = 0;
        float beatsBehind = 0;
        // The speed at which those beats were counted.
        float referenceSpeed = 1;
    };

    void Fold(const KORVAN::LevelEvent& evnt, const scrFloor& floor, bool editing);
    void Dress(scrFloor& floor) const;
    void TakeColors(const KORVAN::LevelEvent& from, int floor);
    void TakeAnimations(const KORVAN::LevelEvent& from);
    Color ColorOf(int floor) const;

    float speed_ = 1;
    bool isCCW_ = false;
    // Of the tempo held within the level's bounds, once a pass.
    bool warned_ = false;
    Look look_;
};

}  // namespace twofold
