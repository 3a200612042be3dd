// A timed effect: it sits on a floor, and scrVfxPlus starts it when the song reaches its start time.
#pragma once

#include <array>
#include <cstddef>

#include "foundation/KRVBase.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrCamera;
class scrFloor;
class scrVfxPlus;

class ffxPlusBase : public KRVBase {
public:
    virtual void StartEffect() = 0;
    // The floor's entry time plus `degrees` of planet travel, 180 to a beat at the floor's speed.
    virtual void SetStartTime(float bpm, float degrees);
    // Rebuilds what it, and perhaps its siblings, would show at song time `t`. Only the scheduler calls this.
    virtual void ScrubToTime(float t) = 0;
    // Roughly how many objects a start changes.
    virtual size_t workload() const { return 1; }

    void AdjustDurationForHardbake();

    bool IsDueAt(float t) const { return t >= startTime; }
    bool IsRunningAt(float t) const { return IsDueAt(t) && t < startTime + duration; }

    float timePos() const { return eventTween.position(); }
    void setTimePos(float seconds) { eventTween.Seek(seconds); }

    bool hifiEffect = false;        // only at high visual quality
    bool disableIfMinFx = false;    // not while visual effects are off
    bool triggered = false;         // the scheduler has dealt with it, or never will
    bool hardbakedInScene = false;  // its duration is in song seconds
    // The judgements that start it, instead of the song: perfect, hit, barely, miss, loss.
    std::array<bool, 5> conditionalInfo{};
    float startTime = 0;  // song seconds
    float duration = 0;   // real seconds
    float degreeOffset = 0;
    Ease ease = Ease::Linear;
    Tween eventTween;

    // Filled when it wakes.
    Handle<scrCamera> cam;
    Handle<scrController> ctrl;
    Handle<scrConductor> cond;
    Handle<scrVfxPlus> vfx;
    Handle<scrFloor> floor;

protected:
    // Subclasses that override this call it first.
    void OnWake() override;

    // These also work before it wakes.
    scrFloor& OwnFloor() const;
    float BeatSeconds(float bpm) const;
};

}  // namespace twofold
