// Short jolts on demand: a shake, a kick and a stop of game time. All three run in real seconds.
#pragma once

#include <functional>
#include <optional>

#include "platform/render/particles/ParticleSettings.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class Camera;

// Displaces its object for a moment and leaves it exactly where it was, however often it is restarted.
class Jolt : public Behaviour {
public:
    static constexpr int NO_ROUNDING = 7;

    KeyedValue<float> curve{{0, 1}, {1, 0}};
    bool useLocalSpace;
    float intensity;
    float time;
    int roundDecimals = NO_ROUNDING;

protected:
    Jolt(bool localSpace, float usualIntensity, float seconds)
        : useLocalSpace(localSpace), intensity(usualIntensity), time(seconds) {}

    // `direction` is asked in every frame.
    void Begin(std::function<Vec3()> direction, float multi);

private:
    void OnDisable() override;
    Task<> Run(std::function<Vec3()> direction, float multi);
    void Displace(Vec3 offset);

    Vec3 lastMovement_{0};
};

class Screenshake final : public Jolt {
public:
    Screenshake() : Jolt(true, 1, 0.2f) {}

    void Shake(float multi = 1);

    Vec3 strength{1, 1, 0};
};

class Kickback final : public Jolt {
public:
    Kickback() : Jolt(false, 0.5f, 0.1f) {}

    void Kick(Vec3 dir, float multi = 1);
};

// Never leaves the game slowed, and never sets a paused game going.
class Hitstop final : public Behaviour {
public:
    void Stop(float multi = 1);

    float time = 1;
    KeyedValue<float> curve = 0;  // the time scale

private:
    void OnDisable() override { Release(); }
    Task<> Run(float seconds);
    void Release();

    std::optional<float> oldTimescale_;
};

// Each gives the camera the component, with its usual settings, when it has none.
namespace CameraJoltExtensions {

void Shake(Camera& camera, float multi = 1);
void Kick(Camera& camera, Vec3 dir, float multi = 1);
void Stop(Camera& camera, float multi = 1);

}  // namespace CameraJoltExtensions
}  // namespace twofold
