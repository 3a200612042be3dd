/*
 * Applies a track look to a floor. Steady colours are set directly and end any cycle on the floor,
 * while animated ones are handed to TrackColorCycles with a phase taken from the floor's number.
 * At the start of play, PrepFloor does this for its own floor and then adds effects for the entry
 * and the exit, where the look has them.
 */
#include "effects/track/ffxChangeTrack.h"

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "effects/track/TrackColorCycles.h"
#include "effects/track/ffxFloorAppearPlus.h"
#include "effects/track/ffxFloorDisappearPlus.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

// How far into its cycle a floor begins, so that the colour runs along the track.
float PulsePhase(int floorNumber, TrackColorPulse pulse, int pulseLength) {
    // A length below 1 is ruled out here because the remainder below would divide by zero.
    if (pulse == TrackColorPulse::None || pulseLength < 1) return 0;
    const float along = static_cast<float>(floorNumber % pulseLength) / static_cast<float>(pulseLength);
    // With a length of 10, floor 13 begins at 0.3 when the pulse is Backward and at 0.7 otherwise.
    // Wrap turns the 1 of floor 10 into 0.
    return pulse == TrackColorPulse::Backward ? along : Wrap(1 - along, 1);
}

}  // namespace

void ffxChangeTrack::ColorFloor(scrFloor& target, TrackColorType colorType, Color color1, Color color2,
                                float animDuration, TrackColorPulse pulseType, int pulseLength,
                                int startOfColorChange) {
    if (colorType == TrackColorType::Single || colorType == TrackColorType::Stripes) {
        TrackColorCycles::Stop(*target.floorsprite);
        if (startOfColorChange == AT_START_OF_PLAY) return;
        // Counting from floor 4, floor 6 gets color1 and floor 7 gets color2. Comparing with 0
        // rather than 1 also holds for floors before the start, whose remainder is -1.
        const bool secondStripe = colorType == TrackColorType::Stripes && (target.seqID - startOfColorChange) % 2 != 0;
        target.SetColor(secondStripe ? color2 : color1);
        return;
    }
    target.SetColor(Colors::White);
    // With visual effects off the length is 0, so the floor rests on the cycle's first colour.
    TrackColorCycles::Start(*target.floorsprite, {colorType, color1, color2}, VisualEffectsAreOn() ? animDuration : 0,
                            PulsePhase(target.seqID, pulseType, pulseLength));
}

void ffxChangeTrack::PrepFloor() {
    // Dividing by the pitch turns song seconds into real ones: 2 s at pitch 2 lasts 1 s.
    ColorFloor(*floor, colorType, color1, color2, colorAnimDuration / conductor().song->pitch(), pulseType, pulseLength,
               AT_START_OF_PLAY);

    if (animationType != TrackAnimationType::None) {
        auto& entry = object().Add<ffxFloorAppearPlus>();
        // The first floor has none before it, so its entry is left without a `prevFloor`.
        if (floor->seqID > 0) entry.prevFloor = lm().listFloors.at(floor->seqID - 1);
        entry.tilesAhead = tilesAhead;
        entry.animType = animationType;
        entry.SetStartTime(conductor().bpm, 0);
        floor->plusEffects.emplace_back(entry);
    }
    // Independent of the entry, so a floor may have either, both or neither.
    if (animationType2 != TrackAnimationType2::None) {
        auto& exit = object().Add<ffxFloorDisappearPlus>();
        exit.tilesBehind = tilesBehind;
        exit.animType = animationType2;
        exit.SetStartTime(conductor().bpm, 0);
        floor->plusEffects.emplace_back(exit);
    }
}

}  // namespace twofold
