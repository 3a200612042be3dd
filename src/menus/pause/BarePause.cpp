#include "menus/pause/BarePause.h"

#include "foundation/input/JXInput.h"
#include "gameplay/control/scrController.h"

namespace twofold {

void BarePause::OnLateUpdate() {
    scrController& play = controller();
    // The notice is not up yet in the frame whose key paused the game.
    if (notice->active() && (JXInput::cancelPressed() || JXInput::quitPressed())) {
        play.TogglePauseGame();
        if (JXInput::quitPressed()) scrController::QuitToMainMenu();
    }
    notice->SetActive(play.paused && !scrController::isEditing());
}

}  // namespace twofold
