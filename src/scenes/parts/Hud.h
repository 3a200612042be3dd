// Builds what a play or menu scene shows over its world.
#pragma once

#include "platform/scene/SceneObject.h"

namespace twofold {

class scrFlash;
class scrUIController;

// Sorting orders of the overlay canvases. A scene's own interface goes between the first two.
inline constexpr int HUD_ORDER = 0;
inline constexpr int PAUSE_BUTTON_ORDER = 400;
inline constexpr int PAUSE_MENU_ORDER = 500;
inline constexpr int TRANSITION_ORDER = 1000;

// The texts, the buttons and the transition panel.
scrUIController& BuildHud();

// Says in a corner when debug mode or the auto-player is on.
void BuildDebugStatus();

// In place of the pause menu, for the lo-fi build.
void BuildBarePause();

// In front of everything that the camera on `camera` draws.
scrFlash& BuildFlash(SceneObject& camera);

// For scrController::hitTextTemplate.
Template HitTextTemplate();

// For scrController::canvasTemplate.
Template PauseMenuTemplate();

}  // namespace twofold
