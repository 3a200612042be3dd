// Reading, writing and copying a level of 40,000 events, evenly of all types.
#include <benchmark/benchmark.h>

#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/system/Files.h"

namespace twofold::KORVAN {
namespace {

constexpr std::size_t EVENT_COUNT = 40'000;

// Builds the level floor by floor, with one event of each known type on each. The engine lives
// only as long as this function, so the benchmarks time their work without it.
LevelData LargeLevel() {
    // Some defaults are texts, whose language depends on the device.
    const Engine engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
    SetupLevelEventsInfo();
    LevelData level;
    level.Setup();
    // The count is checked between floors only, so the last floor may go past it and the resize
    // below cuts the surplus. With 30 types, say, 1334 floors would make 40,020 events, and the
    // last 20 would go.
    for (int floor = 1; level.levelEvents.size() < EVENT_COUNT; ++floor) {
        level.pathData += 'R';
        for (const LevelEventInfo& info : GCS::levelEventsInfo) {
            LevelEvent& event = level.levelEvents.emplace_back(floor, info.type);
            // Whole numbers, as most defaults are, would flatter both the reader and the writer.
            const float fraction = static_cast<float>(floor) / 7;
            // Floor 1 gives 0.142857 and so on; only every seventh floor gets a whole number.
            // Properties of other types keep what the event was made with.
            for (const PropertyInfo& property : info.propertiesInfo) {
                if (property.type == PropertyType::Float) event.Set(property.name, fraction);
                if (property.type == PropertyType::Vector2) event.Set(property.name, Vec2(fraction, -fraction));
            }
        }
    }
    level.levelEvents.resize(EVENT_COUNT);
    return level;
}

std::filesystem::path ScratchFile() {
    return Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "level");
}

// Each pass reads into a fresh level, so nothing is left over from the pass before; freeing that
// level is timed too.
void LevelRead(benchmark::State& state) {
    const auto path = ScratchFile();
    Files::Write(path, LargeLevel().Encode());
    for (auto _ : state) {
        LevelData level;
        if (!level.LoadLevel(path) || level.levelEvents.size() != EVENT_COUNT) state.SkipWithError("not read");
    }
    std::filesystem::remove(path);
}

void LevelWrite(benchmark::State& state) {
    const auto path = ScratchFile();
    const LevelData level = LargeLevel();
    // Encoding and writing are timed together, over the same file each time.
    for (auto _ : state) Files::Write(path, level.Encode());
    std::filesystem::remove(path);
}

void LevelCopy(benchmark::State& state) {
    const LevelData level = LargeLevel();
    for (auto _ : state) benchmark::DoNotOptimize(level.Copy());
}

BENCHMARK(LevelRead)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twofold::KORVAN
