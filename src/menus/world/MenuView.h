// The places of the desktop menu world, and how the camera looks at each.
#pragma once

#include "effects/ffxBase.h"

namespace twofold {

enum class MenuView { Home, FirstRow, SecondRow, ChangingRoom, Jetty, Island };

// Values of scrController::menuPhase: what is shown only at home hides everywhere else.
inline constexpr int HOME_PHASE = 0;
inline constexpr int AWAY_PHASE = 1;

constexpr int PhaseOf(MenuView view) {
    return view == MenuView::Home ? HOME_PHASE : AWAY_PHASE;
}

// Turns the camera there. The phase is the business of the floors' own ffxSetMenuPhase.
void AimMenuCamera(MenuView view);
// Only the view's offset, for a moving floor that aims the camera itself.
void OffsetMenuCamera(MenuView view);

class ffxSetMenuView final : public ffxBase {
public:
    explicit ffxSetMenuView(MenuView view) : view_(view) {}

    void doEffect() override { AimMenuCamera(view_); }

private:
    MenuView view_;
};

}  // namespace twofold
