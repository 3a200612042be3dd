/*
 * Effects are started as the song reaches their start time. The agenda holds what is still to
 * come; what falls due moves to `duePlaces_` and is started from there, on later frames if there
 * is too much. Both store places in `effects_`, so whatever shifts that list has to be followed by
 * a new plan. ScrubToTime instead brings the effects up to a given moment and drops the spent
 * ones.
 */
#include "effects/scrVfxPlus.h"

#include <algorithm>

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Guard.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

// A level can have a thousand moves of its whole track fall due together. Beyond this much work the rest wait for the
// next frame, by when the tweens that were replaced have been freed.
constexpr size_t MOST_WORK_PER_FRAME = 100'000;

}  // namespace

void scrVfxPlus::AddEffect(ffxPlusBase& effect) {
    // A NaN compares false with everything, which would upset the sort and never fall due.
    if (std::isnan(effect.startTime)) effect.startTime = 0;
    effects_.emplace_back(effect);
    agendaIsStale_ = true;
}

void scrVfxPlus::ClearEffects() {
    effects_.clear();
    PlanAgenda();
}

void scrVfxPlus::PlanAgenda() {
    agenda_.clear();
    // Nothing that was waiting is lost: the new agenda lists it again, and `triggered` keeps
    // effects that have started from starting twice.
    duePlaces_ = {};
    for (size_t place = 0; place < effects_.size(); ++place) {
        if (effects_[place]) agenda_.push_back({effects_[place]->startTime, place});
    }
    // Latest first, so the next one due is at the back, where removal is cheap.
    std::ranges::stable_sort(agenda_, std::greater{}, &Appointment::startTime);
    agendaIsStale_ = false;
}

void scrVfxPlus::OnUpdate() {
    if (agendaIsStale_) PlanAgenda();
    if (!controller().paused && conductor().hasSongStarted) {
        StartDueEffects();
        StartVideoWhenDue();
    }
    if (controllingCam) scrCamera::instance->transform().SetAngles({0, 0, camAngle});
}

void scrVfxPlus::StartDueEffects() {
    const auto now = static_cast<float>(conductor().songposition_minusi());
    for (; !agenda_.empty() && agenda_.back().startTime <= now; agenda_.pop_back()) {
        duePlaces_.push(agenda_.back().place);
    }
    if (duePlaces_.empty()) return;

    const EffectGates gates = EffectGates::ForStarting();
    // The limit is tested before an effect, not within it: of three with 60,000 each, two start
    // and the third waits.
    for (size_t work = 0; !duePlaces_.empty() && work < MOST_WORK_PER_FRAME;) {
        ffxPlusBase* effect = effects_[duePlaces_.top()].get();
        duePlaces_.pop();
        // Marked before the gates are asked, so a refused effect is spent too and is not offered
        // again.
        if (!effect || std::exchange(effect->triggered, true) || !gates.Admits(*effect)) continue;
        Guard(effect->name(), [&] {
            work += effect->workload();
            effect->StartEffect();
        });
    }
}

void scrVfxPlus::StartVideoWhenDue() {
    VideoPlayer* video = CustomLevel::instance ? customLevel().videoBG.get() : nullptr;
    if (!video || !video->object().activeInHierarchy() || video->playing()) return;

    const scrConductor& clock = conductor();
    // With a countdown of 4 ticks of 0.5 and an offset of 0.5 the video starts at 1.5.
    const double lead = clock.separateCountdownTime ? clock.crotchetAtStart * clock.countdownTicks : 0;
    const double videoStart = lead - vidOffset;
    if (clock.songposition_minusi() < videoStart) return;

    // Read from the song every frame, so that neither a nudge of the clock nor a pause can part the two.
    video->FollowClock([videoStart] { return conductor().songposition_minusi() - videoStart; });
    video->SetSpeed(clock.song->pitch());
    video->Play();
    if (customLevel().editorBG) customLevel().editorBG->SetActive(false);
}

void scrVfxPlus::ScrubToTime(float t) {
    const EffectGates gates = EffectGates::ForRebuilding();
    kindsTaken_.clear();
    for (const Handle<ffxPlusBase>& effect : effects_) {
        if (!effect || effect->triggered || !gates.Admits(*effect)) continue;
        Guard(effect->name(), [&] { effect->ScrubToTime(t); });
    }
    std::erase_if(effects_, [](const Handle<ffxPlusBase>& effect) { return !effect || effect->triggered; });
    PlanAgenda();
}

std::vector<ffxPlusBase*> scrVfxPlus::Take(std::type_index kind, float t, Scan scan) {
    // Only the first call for a kind in a scrub gets its effects, so one effect can deal with all
    // of them together.
    if (std::ranges::find(kindsTaken_, kind) != kindsTaken_.end()) return {};
    kindsTaken_.push_back(kind);

    std::vector<ffxPlusBase*> taken;
    for (const Handle<ffxPlusBase>& listed : effects_) {
        ffxPlusBase* effect = listed.get();
        if (!effect || kind != typeid(*effect)) continue;
        // If the effects of a kind are due, due, not due and due, a leading run takes two and
        // AllDue takes three.
        if (scan == Scan::LeadingRun && !effect->IsDueAt(t)) break;
        if (scan == Scan::AllDue && (effect->triggered || !effect->IsDueAt(t))) continue;
        // Makes the loop in ScrubToTime pass over these and drop them at the end.
        effect->triggered = true;
        taken.push_back(effect);
    }
    return taken;
}

}  // namespace twofold
