// The input offset and the visual offset, which outlive scenes.
#include <algorithm>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/SaveKeys.h"
#include "platform/system/Preferences.h"

namespace twofold {
namespace {

constexpr float LARGEST_VISUAL_OFFSET_SECONDS = 1;

}  // namespace

float scrConductor::calibration_i() {
    // Read from the preset on each call, so a switch of presets shifts the song position from its
    // next reading on.
    return static_cast<float>(Calibration::currentPreset.inputOffset) / 1000;
}

float scrConductor::calibration_v() {
    // Without the cast, integer division would turn anything under a second into 0; 35 gives
    // 0.035.
    return static_cast<float>(visualOffset) / 1000;
}

void scrConductor::IncreaseVisualOffset(bool fine) {
    visualOffset += Calibration::GetOffsetChange(fine);
    SaveVisualOffset(calibration_v());
}

void scrConductor::ReduceVisualOffset(bool fine) {
    visualOffset -= Calibration::GetOffsetChange(fine);
    SaveVisualOffset(calibration_v());
}

void scrConductor::SaveVisualOffset(double seconds) {
    Persistence::SetVisualOffset(static_cast<float>(seconds));
    Preferences::Flush();
}

void scrConductor::RestoreVisualOffset() {
    const float seconds = Preferences::GetFloat(Persistence::keyVisualOffset);
    // The clamp bounds what was stored, so 1.7 loads as 1000 ms. Rounding is needed because a
    // value such as 0.035 has no exact float, and cutting off the product could lose a
    // millisecond.
    visualOffset =
        RoundToInt(std::clamp(seconds, -LARGEST_VISUAL_OFFSET_SECONDS, LARGEST_VISUAL_OFFSET_SECONDS) * 1000);
}

}  // namespace twofold
