// A one-shot effect: it sits on a floor and fires when a planet lands there.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrCamera;
class scrFloor;

class ffxBase : public KRVBase {
public:
    virtual void doEffect() = 0;
    // Fires after `timeoffset`, which is thereby used up.
    void doEffectDelay();
    // Fires after `beatDelay`.
    void beginEffect();

    bool hifiEffect = false;      // only at high visual quality
    bool disableIfMinFx = false;  // not while visual effects are off
    bool usedByFfxPlus = false;   // a timed effect fires it, a landing does not
    float timeoffset = 0;         // unscaled seconds
    float beatDelay = 0;

    // Filled when it wakes.
    Handle<scrCamera> cam;
    Handle<scrController> ctrl;
    Handle<scrConductor> cond;
    Handle<scrFloor> floor;

protected:
    // Subclasses that override this call it first.
    void OnWake() override;
};

}  // namespace twofold
