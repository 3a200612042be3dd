/*
 * Brings in the scene named by GCS::sceneToLoad on top of this one, and hands over to it. Waking
 * hides the planets and canvas and starts the load; updates then count the wait, show both after a
 * second, and watch the stage's list of loaded scenes. Once a second scene is listed, this object
 * switches itself off and makes that scene active.
 */
#include "menus/loading/scrLoader.h"

#include "foundation/GCS.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

constexpr float HIDDEN_SECONDS = 1;
constexpr float RING_DEGREES_PER_SECOND = 30;

}  // namespace

void scrLoader::OnWake() {
    ShowObjects(false);
    if (!GCS::sceneToLoad.empty()) Stage::Get().LoadSceneAdditive(GCS::sceneToLoad);
}

void scrLoader::OnUpdate() {
    timeElapsed_ += Time::unscaledDelta();
    if (timeElapsed_ > HIDDEN_SECONDS) ShowObjects(true);
    ring->SetLocalRotation(RING_DEGREES_PER_SECOND * timeElapsed_);

    // By its place in the list, since the new scene may already have named the one after it.
    Stage& stage = Stage::Get();
    if (stage.loadedScenes().size() < 2) return;
    object().SetActive(false);
    stage.SetActiveScene(stage.loadedScenes()[1]);
}

void scrLoader::ShowObjects(bool shown) const {
    planets->SetActive(shown);
    canvas->SetActive(shown);
}

void scrLoadingPlanet::OnUpdate() {
    // The remainder keeps the angle below a full turn: at 0.5 s it is PI / 2, straight to the
    // right.
    const auto anglerad = static_cast<float>(std::fmod(Time::unscaledNow(), 2)) * PI;
    transform().SetPosition(otherplanet->position() + radius * Vec3(std::sin(anglerad), std::cos(anglerad), 0));
}

}  // namespace twofold
