/*
 * Repaints a range of floors at once, with any colour animation left to ffxChangeTrack.
 * StartEffect repaints the whole range, while ScrubToTime takes a run of due recolours together
 * and paints each floor only with the latest one that covers it.
 */
#include "effects/track/ffxRecolorFloorPlus.h"

#include "audio/scrConductor.h"
#include "effects/scrVfxPlus.h"
#include "effects/track/FloorRange.h"
#include "effects/track/ffxChangeTrack.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"

namespace twofold {

size_t ffxRecolorFloorPlus::workload() const {
    return FloorRange::Between(start, end).size();
}

void ffxRecolorFloorPlus::StartEffect() {
    const FloorRange range = FloorRange::Between(start, end);
    for (int number = range.first; number < range.end; ++number) Recolor(*lm().listFloors[number]);
}

void ffxRecolorFloorPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    const std::vector<ffxRecolorFloorPlus*> recolors = vfx->TakeLeadingRun<ffxRecolorFloorPlus>(t);
    if (recolors.empty()) return;

    UnsettledFloors unsettled;
    // Going backwards, a floor is done at its first visit, hence the constant true. If floors 0 to
    // 9 are recoloured and then 5 to 6, the later recolour paints 5 and 6 and the earlier one
    // paints the other eight.
    for (auto latest = recolors.rbegin(); latest != recolors.rend(); ++latest) {
        const ffxRecolorFloorPlus& recolor = **latest;
        unsettled.ForEachIn(FloorRange::Between(recolor.start, recolor.end), [&](int number) {
            recolor.Recolor(*lm().listFloors[number]);
            return true;
        });
    }
}

void ffxRecolorFloorPlus::Recolor(scrFloor& target) const {
    target.SetTileColor(Colors::White);
    target.styleNum = static_cast<int>(style);
    target.SetSpriteFromChar(false);
    // The duration is in song seconds, so 2 at pitch 2 lasts 1 s.
    ffxChangeTrack::ColorFloor(target, colorType, color1, color2, colorAnimDuration / conductor().song->pitch(),
                               pulseType, pulseLength, FloorRange::Between(start, end).first);
}

}  // namespace twofold
