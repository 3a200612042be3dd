// Behaviours that jitter or sway their object.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

// Jitters on demand, in unscaled time, around the local position it had. Only a stronger jitter replaces a running one.
class scrThingShake : public KRVBase {
public:
    // `jitterCount` is in sixtieths of a second.
    void activateThingJitter(int jitterCount, int jitterAmount);
    void activateThingJitter(float duration, int amountX, int amountY);
    void StopShake();

private:
    void OnUpdate() override;
    void Jitter(float seconds, IVec2 amount, bool stronger);

    float secondsLeft_ = 0;
    IVec2 amount_{20};
    Vec2 rest_{0};
};

namespace JXExtensions {

// These give the component's object a scrThingShake when it has none.
void Shake(const Component& component, int jitterCount, int jitterAmount);
void StopShake(const Component& component);

}  // namespace JXExtensions

// Trembles for as long as it runs, on top of whatever else moves the object.
class ConstantShake : public Behaviour {
public:
    Vec3 strength{1, 1, 0};
    float intensity = 1;

private:
    void OnUpdate() override;

    Vec3 offset_{0};
};

// Swings like a hanging lantern, as far as the song advances.
class scrLanternShake : public KRVBase {
private:
    void OnStart() override;
    void OnUpdate() override;
    void TuneByDebugKeys();

    double phase_ = 0;
};

}  // namespace twofold
