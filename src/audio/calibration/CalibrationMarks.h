// What the calibration screen draws of the player's taps.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrCalibrationPlanet;

// A line through the orbit's centre, at the angle of the average tap.
class scrCalibrationLine final : public Behaviour {
public:
    // Does nothing once its sprite is enabled.
    void FadeIn();

    Handle<scrCalibrationPlanet> cplanet;

private:
    void OnUpdate() override;
};

// Left where the planet was at a tap. It lands with a flash.
class scrCalibrax final : public KRVBase {
    void OnWake() override;
    void OnStart() override;
};

}  // namespace twofold
