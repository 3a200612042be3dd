/*
 * Drives the full-screen flashes, the backdrop's colour and two filters on the play camera.
 * Flashes go through scrFlash, while the colour and the blizzard are tweens owned by the camera or
 * the filter that they change. An effect that takes over such a tween kills the earlier ones
 * first.
 */
#include "effects/landing/ScreenEffects.h"

#include "audio/scrConductor.h"
#include "effects/filters/ScreenFilters.h"
#include "effects/landing/EffectTiming.h"
#include "effects/screen/scrFlash.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void ffxFlash::OnWake() {
    ffxBase::OnWake();
    disableIfMinFx = true;
}

void ffxFlash::doEffect() {
    // With an offset, doEffectDelay takes over and none of the styles below runs in this call.
    if (!NearlyEqual(timeoffset, 0)) return doEffectDelay();
    switch (flashstyle) {
        case ffxFlashStyle::Flash: return scrFlash::Flash(color);
        case ffxFlashStyle::Reverse: return scrFlash::FlashReverse(color, timeInCrotchets);
        case ffxFlashStyle::StayBlack: return scrFlash::FlashBlackStay();
        case ffxFlashStyle::Kill: return scrFlash::FlashKill();
        case ffxFlashStyle::FlashEx:
            // FlashEx is given seconds, converted at the controller's current speed, whereas
            // Reverse is given its crotchets as they are.
            return scrFlash::FlashEx(color, secondaryColor, timeInCrotchets * RealBeatSeconds(ctrl->speed));
    }
}

void ffxBgColor::doEffect() {
    Camera& camera = *cam->Bgcamstatic;
    // An older fade would go on writing its own colour over the new one, even over one set at
    // once.
    Tweens::KillOwnedBy(camera);
    if (fadeTime != 0) {
        Tweens::To(camera, camera.backgroundColor, color, fadeTime);
    } else {
        camera.backgroundColor = color;
    }
}

void ffxGlitchFilter::doEffect() {
    if (ScreenFilter* glitch = ScreenFilters::Find(cam->object(), Filter::Glitch)) glitch->SetEnabled(enable);
}

void ffxTweenBlizzardPlus::StartEffect() {
    AdjustDurationForHardbake();
    ScreenFilter* blizzard = ScreenFilters::Find(cam->object(), Filter::Blizzard);
    if (!blizzard) return;

    // After a checkpoint every earlier fade starts in the same frame, and the last must win.
    Tweens::KillOwnedBy(*blizzard);
    blizzard->SetEnabled(true);
    blizzard->fade = startOpacity;
    Tweens::To(*blizzard, blizzard->fade, endOpacity, durationBeats * RealBeatSeconds(*floor)).WhenComplete([blizzard] {
        // A fade that ends above zero leaves the filter running. One that ends at zero switches it
        // off and puts `fade` back to 1, so the filter isn't left invisible for whoever enables it
        // next.
        if (blizzard->fade > 0) return;
        blizzard->SetEnabled(false);
        blizzard->fade = 1;
    });
}

void ffxLowQualityBlizzard::doEffect() {
    if (Persistence::GetVisualQuality() == VisualQuality::Low) scrFlash::FlashReverse(color, crotchets);
}

}  // namespace twofold
