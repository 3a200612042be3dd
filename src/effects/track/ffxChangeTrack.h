// The track look in force on one floor: its colours, and how it enters and leaves the screen.
#pragma once

#include "effects/ffxBase.h"
#include "levels/model/LevelEnums.h"
#include "platform/math/Color.h"

namespace twofold {

class ffxChangeTrack : public ffxBase {
public:
    // As `startOfColorChange`: the floor was painted when it was built, so steady colours are left alone.
    static constexpr int AT_START_OF_PLAY = -1;

    // Replaces the floor's colour cycle, if it has one. `animDuration` is in real seconds, and stripes count from the
    // floor numbered `startOfColorChange`.
    static void ColorFloor(scrFloor& target, TrackColorType colorType, Color color1, Color color2, float animDuration,
                           TrackColorPulse pulseType, int pulseLength, int startOfColorChange);

    // At the start of play: starts the colour cycle, and adds the entry and the exit to the floor's `plusEffects`.
    void PrepFloor();
    void doEffect() override {}

    Color color1 = Colors::Clear;
    Color color2 = Colors::Clear;
    TrackColorType colorType = TrackColorType::Single;
    float colorAnimDuration = 0;  // song seconds
    TrackColorPulse pulseType = TrackColorPulse::None;
    int pulseLength = 10;  // floors
    TrackAnimationType animationType = TrackAnimationType::None;
    TrackAnimationType2 animationType2 = TrackAnimationType2::None;
    // In beats at the floor's own speed.
    float tilesAhead = 3;
    float tilesBehind = 4;
};

}  // namespace twofold
