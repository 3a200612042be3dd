// What each screen filter and the bloom cost on a 1280x720 picture, beside a plain copy of it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "effects/filters/ScreenBloom.h"
#include "effects/filters/ScreenFilters.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/render/Camera.h"

namespace twofold {
namespace {

constexpr IVec2 SCREEN_PIXELS{1280, 720};
// The two choices that are no Filter take numbers just below zero, so that one dense range covers
// the copy, the bloom and the filters.
constexpr int COPY = -2;
constexpr int BLOOM = -1;

// Turns the benchmark's argument into a component of the camera and labels the run with its name.
// The filters are looked up, not added, and the result is dereferenced at once, so
// ScreenFilters::AddAll must have run on this camera before.
ScreenEffect& Chosen(SceneObject& camera, benchmark::State& state) {
    const auto choice = static_cast<int>(state.range(0));
    state.SetLabel(choice == COPY ? "copy" : choice == BLOOM ? "bloom" : std::string(EnumName(Filter{choice})));
    if (choice == COPY) return camera.Require<FlipFilter>();
    if (choice == BLOOM) return camera.Require<ScreenBloom>();
    return *ScreenFilters::Find(camera, Filter{choice});
}

void ScreenFilterPass(benchmark::State& state) {
    Engine engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{.size = {64, 36}}));
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    ScreenFilters::AddAll(camera);
    ScreenEffect& effect = Chosen(camera, state);
    effect.SetEnabled(true);
    engine.RunFrame();
    // The motion blur has nothing to do for a camera at rest.
    camera.SetPosition(Vec2(0.1f, 0));

    Device::Get().RequireGraphics();
    const RenderTexturePtr source = RenderTexture::Create(SCREEN_PIXELS);
    const RenderTexturePtr result = RenderTexture::Create(SCREEN_PIXELS);
    const auto draw = [&] {
        effect.Apply(*source, *result);
        // GL may queue the work and return early; without the wait, a pass would be timed by its
        // calls alone.
        glFinish();
    };
    // One untimed pass takes the work of a first use out of the figures.
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(ScreenFilterPass)
    ->DenseRange(COPY, static_cast<int>(Filter::Weird3D))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace twofold
