/*
 * Runs each jolt as a task that advances once a frame on unscaled time, so a stopped game clock
 * does not hold it up. The displacing jolts share one loop and differ in the direction they hand
 * to it, and the stop drives the global time scale instead. What a jolt has changed is kept in a
 * member, not in the task, so it can be undone after the task is cut off.
 */
#include "effects/decoration/Jolts.h"

#include "gameplay/control/scrController.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

bool GameIsPaused() {
    return Singletons::controller && Singletons::controller->paused;
}

template <typename T>
T& FindOrAdd(Camera& camera, std::string_view name) {
    if (T* found = camera.object().Get<T>()) return *found;
    Log::Info("Camera doesn't have {} component, adding one!", name);
    return camera.object().Add<T>();
}

}  // namespace

void Jolt::Begin(std::function<Vec3()> direction, float multi) {
    if (!running()) return;
    StopAllTasks();
    StartTask(Run(std::move(direction), multi));
}

Task<> Jolt::Run(std::function<Vec3()> direction, float multi) {
    // A time of zero never enters the loop, so the division by it below is not reached.
    for (float t = 0; t < time; t += Time::unscaledDelta()) {
        Vec3 offset = direction() * curve.At(t / time) * multi * intensity;
        if (useLocalSpace) offset = Vec3(Rotated(offset, transform().localRotation()), offset.z);
        if (roundDecimals != NO_ROUNDING) {
            const float steps = std::pow(10.0f, static_cast<float>(roundDecimals));
            // With one decimal, 0.26 becomes 2.6, rounds to 3 and ends as 0.3.
            offset = glm::roundEven(offset * steps) / steps;
        }
        Displace(offset);
        co_await NextFrame{};
    }
    Displace(Vec3(0));
}

void Jolt::Displace(Vec3 offset) {
    // Only the previous offset is taken back, so movement by other code in between survives: at 5
    // with an old offset of 1, a new offset of 0.5 leads to 4.5.
    transform().SetLocalPosition(transform().localPosition() - std::exchange(lastMovement_, offset) + offset);
}

void Jolt::OnDisable() {
    StopAllTasks();
    Displace(Vec3(0));
}

void Screenshake::Shake(float multi) {
    const auto anyWay = [this] {
        Random& random = Random::Shared();
        return strength * Vec3{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
    };
    Begin(anyWay, multi);
}

void Kickback::Kick(Vec3 dir, float multi) {
    // Normalizing a zero vector would divide by zero, so it is passed on as it is.
    const Vec3 unit = dir == Vec3(0) ? dir : glm::normalize(dir);
    Begin([unit] { return unit; }, multi);
}

void Hitstop::Stop(float multi) {
    // Restoring comes first, so that the new run stores the proper time scale and not the slowed
    // one.
    Release();
    StopAllTasks();
    if (running() && !GameIsPaused()) StartTask(Run(multi * time));
}

Task<> Hitstop::Run(float seconds) {
    oldTimescale_ = Time::scale();
    for (float t = 0; t < seconds && oldTimescale_ && !GameIsPaused(); t += Time::unscaledDelta()) {
        Time::SetScale(curve.At(t / seconds));
        co_await NextFrame{};
    }
    Release();
}

// During a pause the stored scale is dropped without being applied. The empty value also ends the
// loop in Run.
void Hitstop::Release() {
    // Resuming sets the time scale by itself.
    if (oldTimescale_ && !GameIsPaused()) Time::SetScale(*oldTimescale_);
    oldTimescale_.reset();
}

void CameraJoltExtensions::Shake(Camera& camera, float multi) {
    FindOrAdd<Screenshake>(camera, "Screenshake").Shake(multi);
}

void CameraJoltExtensions::Kick(Camera& camera, Vec3 dir, float multi) {
    FindOrAdd<Kickback>(camera, "Kickback").Kick(dir, multi);
}

void CameraJoltExtensions::Stop(Camera& camera, float multi) {
    FindOrAdd<Hitstop>(camera, "Hitstop").Stop(multi);
}

}  // namespace twofold
