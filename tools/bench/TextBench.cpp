/*
 * Times the layout of a text block in a fixed box, once with text that stays the same between
 * iterations and once with text in several scripts that changes each time and has best fit on.
 */
#include <benchmark/benchmark.h>

#include "platform/text/TextBlock.h"

namespace twofold {
namespace {

constexpr Rect BOX{{0, 0}, {400, 120}};

void LayOutUnchangedText(benchmark::State& state) {
    TextBlock block;
    block.text = "Two planets walk a path of floors in time with a song.";
    for (auto _ : state) benchmark::DoNotOptimize(block.LayoutIn(BOX).bounds);
}
BENCHMARK(LayOutUnchangedText);

void LayOutChangingTextWithBestFit(benchmark::State& state) {
    TextBlock block;
    block.bestFit = true;
    int count = 0;
    for (auto _ : state) {
        // The counter makes each string new, so a layout kept from the last iteration cannot
        // match.
        block.text =
            "<b>Two planets</b> walk a path of floors, 两颗行星, 두 행성, две планеты: " + std::to_string(++count);
        benchmark::DoNotOptimize(block.LayoutIn(BOX).bounds);
    }
}
BENCHMARK(LayOutChangingTextWithBestFit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twofold
