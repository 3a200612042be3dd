/*
 * Drives the game: each frame reads the device, then updates the stage, tweens, particles and
 * layout in a fixed order before it draws. A quit, whether called directly or read as an event,
 * clears the running flag, and from then on frames do nothing.
 */
#include "platform/Engine.h"

#include <stdexcept>
#include <utility>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Rendering.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Stage.h"
#include "platform/sound/Mixer.h"
#include "platform/system/BackgroundJob.h"
#include "platform/system/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"

namespace twofold {

Engine::Engine(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Engine::~Engine() {
    // The scene's objects go first, while the renderer and the device still exist. The device is a
    // member, so it is destroyed after this body.
    Stage::Get().Clear();
    BackgroundJobs::WaitForDropped();
    Tweens::KillAll();
    Input::Reset();
    Rendering::Shutdown();
}

void Engine::Open(const std::string& scene) {
    Stage& stage = Stage::Get();
    if (!stage.HasScene(scene)) throw std::invalid_argument("There is no scene named \"" + scene + "\"");
    stage.LoadScene(scene);
    // A frame of no length, so that the scene has begun before the first real frame.
    stage.BeginFrame(0);
}

void Engine::RunFrame() {
    if (running_) ReadDevice();
    // Asked again because reading the device may have brought a quit; the rest of that frame is
    // then dropped.
    if (!running_) return;

    Stage& stage = Stage::Get();
    const double now = device_->seconds();
    // The step is the time since the last frame: a clock that goes from 10.000 to 10.016 gives
    // 0.016.
    stage.BeginFrame(now - std::exchange(lastFrameSeconds_, now));
    ui::ProcessInput();
    stage.Update();
    Tweens::Update();
    stage.LateUpdate();
    ParticleSystem::UpdateAll();
    ui::UpdateLayout();
    Guard("Drawing", [this] { Draw(); });
    stage.EndFrame();
}

void Engine::Quit() {
    if (!std::exchange(running_, false)) return;
    // The behaviours are told before the flush, so that preferences they set on quitting are still
    // written.
    Stage::Get().NotifyQuit();
    Preferences::Flush();
}

// The audio clock is read right after the events, so that a press is judged against the moment it was seen.
void Engine::ReadDevice() {
    const std::vector<DeviceEvent> events = device_->BeginFrame();
    Mixer::Get().BeginFrame();
    Input::BeginFrame(events);
    for (const DeviceEvent& event : events) {
        if (const auto* moved = std::get_if<BackgroundEvent>(&event)) {
            Stage::Get().NotifyApplicationPause(moved->inBackground);
        }
        if (std::holds_alternative<QuitEvent>(event)) Quit();
    }
}

void Engine::Draw() {
    // Drawing is skipped only when nobody would see the picture and the renderer does not need the
    // frame either.
    if (!device_->wantsPicture() && !Rendering::FrameIsNeeded()) return;
    Rendering::DrawFrame();
    device_->Present();
}

}  // namespace twofold
