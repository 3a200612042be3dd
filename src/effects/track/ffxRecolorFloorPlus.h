// Gives a range of floors new colours and a new style.
#pragma once

#include "effects/ffxPlusBase.h"
#include "levels/model/LevelEnums.h"
#include "platform/math/Color.h"

namespace twofold {

class ffxRecolorFloorPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;
    size_t workload() const override;

    // Floor numbers, both included, in either order.
    int start = 0;
    int end = 0;
    Color color1 = Colors::Clear;
    Color color2 = Colors::Clear;
    TrackColorType colorType = TrackColorType::Single;
    float colorAnimDuration = 0;  // song seconds
    TrackColorPulse pulseType = TrackColorPulse::None;
    int pulseLength = 10;  // floors
    TrackStyle style = TrackStyle::Standard;

private:
    void Recolor(scrFloor& target) const;
};

}  // namespace twofold
