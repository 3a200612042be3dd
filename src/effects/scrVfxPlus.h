// The scheduler of a play scene's timed effects. It also starts the background video and turns the camera.
// Disabling it stops all three.
#pragma once

#include <array>
#include <functional>
#include <queue>
#include <typeindex>
#include <vector>

#include "effects/ffxPlusBase.h"

namespace twofold {

class scrVfxPlus : public KRVBase {
public:
    static inline Handle<scrVfxPlus> instance;
    scrVfxPlus() { instance = this; }

    // In the order they were handed over, which is the order in which effects that are due together start.
    const std::vector<Handle<ffxPlusBase>>& effects() const { return effects_; }
    // The effect's start time must be final.
    void AddEffect(ffxPlusBase& effect);
    void ClearEffects();

    // Rebuilds every waiting effect at song time `t`, and drops those that are done.
    void ScrubToTime(float t);

    // For an effect's ScrubToTime: the listed effects of exactly this kind, up to the first that is not due at `t`, now
    // marked triggered. A scrub hands each kind out once; whoever asks again gets nothing.
    template <typename Kind>
    std::vector<Kind*> TakeLeadingRun(float t) {
        return As<Kind>(Take(typeid(Kind), t, Scan::LeadingRun));
    }
    // The last of that run, or null.
    template <typename Kind>
    Kind* TakeCurrent(float t) {
        const std::vector<Kind*> run = TakeLeadingRun<Kind>(t);
        return run.empty() ? nullptr : run.back();
    }
    // Like a leading run, but all of the kind that are due and still waiting, wherever they stand.
    template <typename Kind>
    std::vector<Kind*> TakeAllDue(float t) {
        return As<Kind>(Take(typeid(Kind), t, Scan::AllDue));
    }

    float camAngle = 0;           // degrees
    bool controllingCam = false;  // while set, the camera is turned to camAngle every frame
    float vidOffset = 0;          // seconds by which the video runs ahead of the song
    std::array<Tween, 3> camTweens;
    Tween shakeTween;

private:
    enum class Scan { LeadingRun, AllDue };

    struct Appointment {
        float startTime;
        size_t place;  // in effects_
    };

    template <typename Kind>
    static std::vector<Kind*> As(const std::vector<ffxPlusBase*>& effects) {
        std::vector<Kind*> ofKind;
        ofKind.reserve(effects.size());
        for (ffxPlusBase* effect : effects) ofKind.push_back(static_cast<Kind*>(effect));
        return ofKind;
    }

    void OnUpdate() override;
    std::vector<ffxPlusBase*> Take(std::type_index kind, float t, Scan scan);
    void PlanAgenda();
    void StartDueEffects();
    void StartVideoWhenDue();

    std::vector<Handle<ffxPlusBase>> effects_;
    // The waiting effects, latest first, so that a frame looks only at the end.
    std::vector<Appointment> agenda_;
    bool agendaIsStale_ = false;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> duePlaces_;
    std::vector<std::type_index> kindsTaken_;
};

}  // namespace twofold
