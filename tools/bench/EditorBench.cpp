// Editing long levels as an author does, by keys and the inspector, with a MoveTrack and a MoveCamera on every floor.
// Each edit is timed with the frame that shows it.
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/LongLevel.h"
#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "platform/device/Screen.h"
#include "platform/input/Events.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Box.h"
#include "platform/ui/controls/ScrollArea.h"

namespace twofold {
namespace {

// Near the start, so that an edit there moves nearly every floor after it.
constexpr int EDITED_FLOOR = 10;

struct Editing {
    explicit Editing(std::int64_t floors) : level(floors, LongLevel::authored) {
        game.Step(5);
        editor().files->AcceptAgreement();
        if (!editor().files->OpenLevelAt(level.file)) throw std::runtime_error("The level was not read");
        editor().selection.SelectFloor(EDITED_FLOOR);
        game.StepSeconds(1);
    }

    static scnEditor& editor() { return KRVBase::editor(); }

    void Click(const ui::Box& box) {
        const Vec2 centre = box.ScreenRect().centre();
        game.Click({centre.x, static_cast<float>(Screen::height()) - centre.y});
        game.StepSeconds(SETTLE_SECONDS);
    }

    // The floor inspector's field for one property of one event type, scrolled into view.
    ui::Box& Field(LevelEventType type, const std::string& property) {
        KORVAN::InspectorPanel& inspector = *editor().inspectorPanel;
        // A click on the open tab would close the panel.
        if (inspector.selectedEventType != type) Click(Below(*inspector.tabs, std::string(EnumName(type))));
        auto& area =
            Below(*inspector.panels, std::string(EnumName(type)) + "/ScrollArea").object().Require<ui::ScrollArea>();
        ui::Box& field = Below(*area.content, property + "/Control");
        area.Reveal(field);
        game.StepSeconds(SETTLE_SECONDS);
        return field;
    }

    static ui::Box& Below(const ui::Box& parent, const std::string& path) {
        return Handle(parent.object().FindChild(path))->Require<ui::Box>();
    }

    // Until the panels are at rest.
    static constexpr double SETTLE_SECONDS = 0.6;

    LongLevel level;
    Driver game{{.scene = std::string(GCNS::sceneEditor)}};
};

// By a real key: the snapshot, the edit, the new path, and the frame after.
void EditorInsertFloor(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) editing.game.Tap(Key::D);
    if (scnEditor::floorCount() != state.range() + state.iterations()) state.SkipWithError("no floors were added");
}

void EditorApplyEvents(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) {
        Editing::editor().ApplyEventsToFloors();
        editing.game.Step();
    }
}

// Delete takes the floor after the selected one.
void EditorDeleteFloor(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) editing.game.Tap(Key::Delete);
    if (scnEditor::floorCount() != state.range() - state.iterations()) state.SkipWithError("no floors were deleted");
}

// A quarter turn of the selected floor, which turns every floor after it too.
void EditorTurnFloor(benchmark::State& state) {
    Editing editing(state.range());
    const std::string before = scnEditor::levelData().pathData;
    for (auto _ : state) editing.game.Tap(Key::LeftCtrl, Key::Period);
    if (scnEditor::levelData().pathData == before && state.iterations() % 4 != 0) {
        state.SkipWithError("the floor did not turn");
    }
}

// A new zoom for the selected floor's camera, typed into the inspector; the Return that commits it is timed.
void EditorChangeEventValue(benchmark::State& state) {
    constexpr int ZOOM_TYPED = 120;  // percent, other than the level's own
    Editing editing(state.range());
    ui::Box& zoom = editing.Field(LevelEventType::MoveCamera, "zoom");
    int typed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editing.Click(zoom);
        editing.game.Tap(Key::LeftCtrl, Key::A);
        editing.game.Type(std::to_string(ZOOM_TYPED + ++typed % 2));
        editing.game.Step();
        state.ResumeTiming();
        editing.game.Tap(Key::Return);
    }
    const KORVAN::LevelEvent* shown = Editing::editor().inspectorPanel->selectedEvent();
    if (!shown || shown->GetFloat("zoom") != static_cast<float>(ZOOM_TYPED + typed % 2)) {
        state.SkipWithError("the zoom was not changed");
    }
}

// Of one inserted floor, which is made untimed.
void EditorUndo(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) {
        state.PauseTiming();
        editing.game.Tap(Key::D);
        state.ResumeTiming();
        editing.game.Tap(Key::LeftCtrl, Key::Z);
    }
    if (scnEditor::floorCount() != state.range()) state.SkipWithError("the insertions were not undone");
}

void EditorRedo(benchmark::State& state) {
    Editing editing(state.range());
    for (auto _ : state) {
        state.PauseTiming();
        editing.game.Tap(Key::D);
        editing.game.Tap(Key::LeftCtrl, Key::Z);
        state.ResumeTiming();
        editing.game.Tap(Key::LeftCtrl, Key::Y);
    }
    if (scnEditor::floorCount() != state.range() + state.iterations()) state.SkipWithError("nothing was redone");
}

// A range cut out after the edited floor and pasted straight back.
void EditorCutAndPaste(benchmark::State& state) {
    Editing editing(state.range(0));
    const int last = EDITED_FLOOR + static_cast<int>(state.range(1));
    for (auto _ : state) {
        Editing::editor().selection.MultiSelectFloors(EDITED_FLOOR + 1, last, true);
        editing.game.Tap(Key::LeftCtrl, Key::X);
        editing.game.Tap(Key::LeftCtrl, Key::V);
    }
    if (scnEditor::floorCount() != state.range(0)) state.SkipWithError("floors were lost");
}

// Every insertion renumbers nearly every event, so no two snapshots are alike.
void EditorFullHistory(benchmark::State& state) {
    Editing editing(state.range());
    const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    for (auto _ : state) editing.game.Tap(Key::D);
    state.counters["steps"] = static_cast<double>(Editing::editor().history.undoCount());
    state.counters["heldMB"] = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd - before) / (1 << 20);
}

// A key held down repeats at the pace of a desktop's usual settings. The time is that of the dearest frame.
void EditorHoldKey(benchmark::State& state) {
    constexpr double HOLD_SECONDS = 2;
    constexpr double REPEAT_DELAY_SECONDS = 0.5;
    constexpr double REPEAT_INTERVAL_SECONDS = 1.0 / 30;
    Editing editing(state.range());
    const int frames = static_cast<int>(HOLD_SECONDS * editing.game.framesPerSecond());
    for (auto _ : state) {
        std::chrono::duration<double> worst{0};
        double nextRepeat = REPEAT_DELAY_SECONDS;
        editing.game.KeyDown(Key::D);
        for (int frame = 0; frame < frames; ++frame) {
            if (frame >= nextRepeat * editing.game.framesPerSecond()) {
                editing.game.device().Post(KeyEvent{Key::D, true, true});
                nextRepeat += REPEAT_INTERVAL_SECONDS;
            }
            const auto start = std::chrono::steady_clock::now();
            editing.game.Step();
            worst = std::max<std::chrono::duration<double>>(worst, std::chrono::steady_clock::now() - start);
        }
        editing.game.KeyUp(Key::D);
        editing.game.Step();
        state.SetIterationTime(worst.count());
    }
    state.counters["added"] = static_cast<double>(scnEditor::floorCount() - state.range());
}

constexpr int REPETITIONS = 5;

// Each repetition opens the level afresh; the median of their means is the figure.
void Repeated(benchmark::internal::Benchmark* timed) {
    timed->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

BENCHMARK(EditorInsertFloor)->Arg(5000)->Arg(20'000)->Iterations(20)->Apply(Repeated);
BENCHMARK(EditorApplyEvents)->Arg(5000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorDeleteFloor)->Arg(5000)->Arg(20'000)->Iterations(20)->Apply(Repeated);
BENCHMARK(EditorTurnFloor)->Arg(5000)->Arg(20'000)->Iterations(20)->Apply(Repeated);
BENCHMARK(EditorChangeEventValue)->Arg(20'000)->Iterations(10)->Apply(Repeated);
BENCHMARK(EditorUndo)->Arg(20'000)->Iterations(10)->Apply(Repeated);
BENCHMARK(EditorRedo)->Arg(20'000)->Iterations(10)->Apply(Repeated);
BENCHMARK(EditorCutAndPaste)
    ->Args({2500, 1000})
    ->Args({5000, 2000})
    ->Args({10'000, 4000})
    ->Args({10'000, 2000})
    ->ArgNames({"floors", "cut"})
    ->Iterations(5)
    ->Apply(Repeated);
BENCHMARK(EditorFullHistory)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorHoldKey)->Arg(5000)->Iterations(1)->UseManualTime()->Apply(Repeated);

}  // namespace
}  // namespace twofold
