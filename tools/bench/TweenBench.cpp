#include <benchmark/benchmark.h>

#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

void TenThousandTweens(benchmark::State& state) {
    // An earlier benchmark may have left the game paused, which would stop every tween.
    Time::SetScale(1.0f);
    Time::Advance(0);
    for (int i = 0; i < 10'000; ++i) {
        Tweens::MoveLocal(SceneObject::Create("Mover"), Vec3(5), 2).Looping(Tween::FOREVER, LoopMode::BackAndForth);
    }
    for (auto _ : state) {
        Time::Advance(1.0 / 60);
        Tweens::Update();
    }
    state.counters["running"] = static_cast<double>(Tweens::activeCount());
    Stage::Get().Clear();
}
BENCHMARK(TenThousandTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold
