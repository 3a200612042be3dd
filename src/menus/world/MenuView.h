// The places of the desktop menu world, and how the camera looks at each.
#pragma once

#include "effects/ffxBase.h"

namespace twofold {

enum class MenuView { Home, FirstRow, SecondRow, ChangingRoom, Jetty, Island };

// Values of scrController::menuPhase.
inline constexpr int HOME_PHASE = 0;
inline constexpr int AWAY_PHASE = 1;

// Turns the camera there, and sets the menu phase.
void ShowMenuView(MenuView view);
// The same, for a moving floor that aims the camera itself.
void EnterMenuView(MenuView view);

class ffxSetMenuView final : public ffxBase {
public:
    explicit ffxSetMenuView(MenuView view) : view_(view) {}

    void doEffect() override { ShowMenuView(view_); }

private:
    MenuView view_;
};

}  // namespace twofold
