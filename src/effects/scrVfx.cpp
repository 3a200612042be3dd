/*
 * In the lofi version the start picks the colour scheme of the world and then has the camera set
 * its background colour. The update waits for a frame counted from waking and, in game worlds,
 * wipes the screen from black.
 */
#include "effects/scrVfx.h"

#include "foundation/GCS.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/hud/scrUIController.h"

namespace twofold {

void scrVfx::OnWake() {
    startFrame_ = Time::frame();
}

void scrVfx::OnStart() {
    if (!GCS::lofiVersion) return;
    if (!scrController::isGameWorld()) printe("uncomment the following line of code:");
    const int world = scrController::isGameWorld() ? scrController::currentWorld : 0;
    const std::vector<ColourScheme>& schemes = gc().worldColourScheme;
    // A world without an entry keeps the scheme that was set before.
    if (world >= 0 && world < std::ssize(schemes)) currentColourScheme = schemes[world];
    scrCamera::instance->SetBgColour();
}

void scrVfx::OnUpdate() {
    // A custom level takes a few frames to build itself.
    const int framesCovered = GCS::standaloneLevelMode ? 4 : 1;
    // Equality makes this happen once: woken on frame 100, it wipes on 101, or on 104 in
    // standalone level mode.
    if (Time::frame() == startFrame_ + framesCovered && scrController::isGameWorld()) uicontroller().WipeFromBlack();
}

}  // namespace twofold
