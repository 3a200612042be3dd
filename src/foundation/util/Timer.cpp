/*
 * Schedules a delayed call as a tween tied to its owner, optionally on unscaled time.
 */
#include "foundation/util/Timer.h"

#include "platform/tween/Tweens.h"

namespace twofold {

void Timer::Add(const Tracked& owner, std::function<void()> action, float delaySeconds, bool ignoreTimeScale) {
    Tweens::After(owner, delaySeconds, std::move(action)).Unscaled(ignoreTimeScale);
}

}  // namespace twofold
