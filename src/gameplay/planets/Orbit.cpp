/*
 * Bends an even sweep into eased parts: the progress is scaled to a count of parts, the fraction
 * within the current part is eased, and the sum is mapped back to an angle.
 */
#include "gameplay/planets/Orbit.h"

#include "foundation/util/scrMisc.h"

namespace twofold::scrMisc {

float EasedAngle(float entryAngle, float exitAngle, float angle, Ease ease, int easeParts, bool isCW) {
    if (easeParts <= 0) return angle;
    const float sense = isCW ? 1 : -1;
    const auto parts = static_cast<float>(easeParts);
    const double sweep = (static_cast<double>(exitAngle) - entryAngle) * sense;
    const auto span = static_cast<float>(std::abs(sweep) <= 1e-6 ? FULL_TURN : sweep);

    const float progress = std::abs((angle - entryAngle) * sense / span) * parts;
    const float partsDone = std::floor(progress);
    const float fraction = progress - partsDone;
    // With two parts and progress 1.25, one part is done and the second yields 1 - Eased(0.75).
    const bool mirrored = std::fmod(partsDone, 2.0f) == 1;
    const float eased = mirrored ? 1 - Eased(ease, 1 - fraction) : Eased(ease, fraction);
    return entryAngle + (partsDone + eased) * (span / parts) * sense;
}

}  // namespace twofold::scrMisc
