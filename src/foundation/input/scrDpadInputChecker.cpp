/*
 * Joins both axes into one held flag and reports only its rise, so rolling from one direction
 * straight to another gives no second press.
 */
#include "foundation/input/scrDpadInputChecker.h"

#include "platform/input/Input.h"

namespace twofold {
namespace {

constexpr float DEFLECTION_THRESHOLD = 0.75f;

bool IsDeflected(PadAxis axis) {
    return std::abs(Input::Axis(axis)) > DEFLECTION_THRESHOLD;
}

}  // namespace

void scrDpadInputChecker::OnUpdate() {
    const bool held = IsDeflected(PadAxis::DPadX) || IsDeflected(PadAxis::DPadY);
    anyDirDown = held && !lastHeldDown_;
    lastHeldDown_ = held;
}

}  // namespace twofold
