/*
 * Times one update of ten prewarmed particle systems, each emitting 1000 particles a second. The
 * loop advances the time itself, a sixtieth of a second a pass, without an engine.
 */
#include <benchmark/benchmark.h>

#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

void TenThousandParticles(benchmark::State& state) {
    for (int i = 0; i < 10; ++i) {
        SceneObject::Create("Fountain").Add<ParticleSystem>(ParticleSettings{.prewarm = true, .ratePerSecond = 1000});
    }
    for (auto _ : state) {
        Time::Advance(1.0 / 60);
        ParticleSystem::UpdateAll();
    }
    Stage::Get().Clear();
}
BENCHMARK(TenThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twofold
