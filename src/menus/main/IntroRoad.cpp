/*
 * Runs the stretch of road before the home screen, with the camera's position driving both picture
 * and sound. Begin places the camera, FollowPlayer then moves it frame by frame, and reachedEnd
 * tells when it has come far enough. FallAway clears the road and reports back through its
 * callback.
 */
#include "menus/main/IntroRoad.h"

#include "audio/scrConductor.h"
#include "effects/screen/scrFlash.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float END_X = -0.5f;
// The share of its distance from the planets that the camera keeps after a sixtieth of a second.
constexpr float CAMERA_LAG = 0.95f;
constexpr float SHRINK_SECONDS = 0.5f;

}  // namespace

void IntroRoad::Begin() {
    // The camera is placed first, so that the overlay and the volume set by FollowPlayer already
    // suit the start of the road.
    scrCamera::instance->setXGlobal(START_X);
    FollowPlayer();
}

void IntroRoad::FollowPlayer() {
    scrCamera& camera = *scrCamera::instance;
    const float lag = std::pow(CAMERA_LAG, Time::delta() * 60);
    // The planets' place comes first in the Lerp, so lag is the share of the distance that
    // remains: 0.95 at 60 frames a second, 0.9025 at 30.
    camera.setXGlobal(Lerp(controller().chosenplanet->xGlobal(), camera.xGlobal(), lag));

    // Halfway, at -14.5, the overlay is half clear and the song at half volume.
    const float dawn = InverseLerp(fadeInX0, fadeInX1, camera.xGlobal());
    tutorialOverlay->color.a = 1 - dawn;
    tutorialOverlay->SetEnabled(dawn < 1);
    conductor().song2->SetVolume(dawn);
}

bool IntroRoad::reachedEnd() const {
    return scrCamera::instance->xGlobal() > END_X;
}

void IntroRoad::FallAway(std::function<void()> arrived) {
    float delay = 0;
    for (const Handle<SceneObject>& floor : floors) {
        Tweens::Scale(*floor, 0.0f, floorFadeOutDuration).Eased(floorFadeOutEase).Delayed(delay);
        delay += floorFadeOutDelay;
    }
    scrFlash::Flash(Colors::White);
    portalParticles->SetActive(false);
    tutorialInstructions->SetActive(false);
    scrPlanet& pivot = *controller().chosenplanet;
    Tweens::To(pivot, pivot.cosmeticRadius, 0, SHRINK_SECONDS);
    // By now delay is one step past the start of the last floor. With ten floors that floor starts
    // at 0.315 s and this runs at 0.35 s, while it is still shrinking.
    Tweens::After(*this, delay, [this, arrived = std::move(arrived)] {
        PutPlanetsAway();
        arrived();
    });
}

void IntroRoad::PutPlanetsAway() const {
    for (const Handle<scrPlanet>& planet : {controller().redPlanet, controller().bluePlanet}) {
        planet->setX(0);
        // The ball stays, to be seen shrinking.
        for (SceneObject* part : planet->object().children()) part->SetActive(part->name == "Ball");
    }
    Tweens::Scale(*planets, 0.0f, SHRINK_SECONDS);
}

}  // namespace twofold
