// Counts a run in, in step with the countdown's ticks.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Text;
}

// On the HUD's countdown text.
class scrCountdown final : public KRVBase {
public:
    void ShowGetReady();
    void ShowOverload();
    void CancelGo();

private:
    void OnWake() override;
    void OnUpdate() override;

    static bool IsCounting();
    void Count();

    Handle<ui::Text> text_;
    // Seconds for which the go word still shows.
    float timeGoTween_ = 0;
};

// Zooms the camera in on the first beats, when zooming is allowed.
class scrCountdownZoom final : public Behaviour {
    void OnUpdate() override;

    // The last beat zoomed on.
    int counter_ = 99;
};

}  // namespace twofold
