// The pig on the home screen. Held for long enough and let go, it flies off and leaves a world behind.
#pragma once

#include "platform/ui/PointerListener.h"

namespace twofold {

class HiddenPig final : public ui::PointerListener {
public:
    static constexpr float originalPosition = -3;
    static constexpr float REST_SCALE = 0.005f;

    // World units for each second of holding.
    float xfPigJumpFactor = 4;
    float xfPigAnimDuration = 0.8f;

private:
    bool OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override;

    double timeWhenDown_ = 0;
    bool flying_ = false;
};

}  // namespace twofold
