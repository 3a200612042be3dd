/*
 * Sets the static background camera's colour and then shows the image named by the path, or none.
 * Each change replaces colour and image together, so a scrub needs to apply only the latest one
 * due.
 */
#include "effects/screen/ffxCustomBackgroundPlus.h"

#include "effects/scrVfxPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Camera.h"

namespace twofold {

void ffxCustomBackgroundPlus::StartEffect() {
    cam->Bgcamstatic->backgroundColor = color;
    scrCustomBackgroundSprite& background = *scrCustomBackgroundSprite::instance;
    if (filePath.empty()) {
        background.ShowNoImage();
    } else {
        background.SetCustomBG(background.FindSprite(filePath), imageColor, tiled, looping, fitScreen, unscaledSize,
                               lockRot);
        background.SetParallax(parallax);
    }
    const CustomLevel& level = customLevel();
    // The editor's backdrop shows only when this change names no image and the video's object is
    // inactive.
    level.editorBG->SetActive(filePath.empty() && !level.videoBG->object().active());
}

void ffxCustomBackgroundPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    if (auto* latest = vfx->TakeCurrent<ffxCustomBackgroundPlus>(t)) latest->StartEffect();
}

}  // namespace twofold
