// Delayed calls.
#pragma once

#include <functional>

#include "platform/scene/Handle.h"

namespace twofold::Timer {

// Calls `action` once after the delay. It is a tween: it ends with its owner, and when all tweens are killed.
void Add(const Tracked& owner, std::function<void()> action, float delaySeconds, bool ignoreTimeScale = false);

}  // namespace twofold::Timer
