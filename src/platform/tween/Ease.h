// Easing curves. Level files store them by name.
#pragma once

#include "platform/system/EnumNames.h"

namespace twofold {

// `Unset` stands for the default, `OutQuad`.
TWOFOLD_NAMED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                   InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                   InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
                   InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

// The curve's height at fraction `t`, which is clamped. Every curve runs from 0 to 1; some overshoot on the way.
float Eased(Ease ease, float t);

inline float Eased(float from, float to, float t, Ease ease) {
    return from + (to - from) * Eased(ease, t);
}

}  // namespace twofold
