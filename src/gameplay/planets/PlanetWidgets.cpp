/*
 * Animates a ring, a helmet and a text from the state of the game. The ring polls whether its
 * planet is the pivot and runs a short scale change when that flips, the helmet swaps sprites when
 * the conductor calls it on a beat, and the text stays clear until a bracket key goes down.
 */
#include "gameplay/planets/PlanetWidgets.h"

#include "audio/scrConductor.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sound/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float RING_DEGREES_PER_SECOND = 30;
constexpr float RING_CHANGE_SECONDS = 0.1f;
constexpr float BIG_RING_SCALE = 1.6f;
constexpr float BOB_BEATS = 0.25f;

}  // namespace

void scrRing::OnUpdate() {
    transform().SetLocalRotation(Wrap(transform().localRotation() + RING_DEGREES_PER_SECOND * Time::delta(), 360));

    if (planet->isChosen() != open_) {
        open_ = !open_;
        scaleStart_ = open_ ? 0 : 1;
        // With the planet at its usual scale of 0.9, the ring opens to 1.1.
        scaleEnd_ = !open_ ? 0 : controller().isbigtiles ? BIG_RING_SCALE : 2 - planet->transform().localScale().x;
        scaletimer_ = 0;
    }
    scaletimer_ += Time::delta();
    transform().SetLocalScale(Lerp(scaleStart_, scaleEnd_, scaletimer_ / RING_CHANGE_SECONDS));
}

void scrSamurai::OnStart() {
    if (Singletons::conductor) conductor().AddBeatListener(*this);
}

void scrSamurai::OnLateUpdate() {
    if (scrCamera::instance) transform().SetRotation(scrCamera::instance->transform().rotation());
}

void scrSamurai::OnBeat() {
    auto& renderer = object().Require<SpriteRenderer>();
    renderer.SetSprite(bobSprite);
    // A quarter of a beat in real time: 0.125 s at 120 bpm and pitch 1.
    const float seconds = 60 / (conductor().bpm * conductor().song->pitch()) * BOB_BEATS;
    // A timer left from the last beat would otherwise end this nod early.
    bobTimer_.Kill();
    bobTimer_ = Tweens::After(renderer, seconds, [this, &renderer] { renderer.SetSprite(baseSprite); });
}

void scrOffsetText::OnStart() {
    object().Require<ui::Text>().color = Colors::Clear;
}

void scrOffsetText::OnUpdate() {
    if (Input::WentDown(Key::LeftBracket) || Input::WentDown(Key::RightBracket)) {
        object().Require<ui::Text>().color = Colors::Blue;
    }
}

}  // namespace twofold
