/*
 * Times one engine frame with a large form on an overlay canvas: switched off, left alone, given a
 * new size each frame, or left alone but drawn. The form is built once and a first frame runs
 * untimed, so the loop does not pay for building it.
 */
#include <benchmark/benchmark.h>

#include "foundation/look/Widgets.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"

namespace twofold {
namespace {

enum class Form { Hidden, Resting, Resized, Drawn };

// A frame with a form far larger than any of the game's: 100 rows, some 800 boxes, under the pointer.
void InterfaceFrame(benchmark::State& state, Form form) {
    Engine engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{.drawEveryFrame = form == Form::Drawn}));
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Form");
    ui::ScrollArea& area = look::ScrollArea(look::Panel(canvas).box().SetSize({480, 700}));
    area.box().Fill(look::GAP);
    for (int i = 0; i < 100; ++i) {
        ui::RowLayout& row = look::Row(area);
        look::Label(row, "Row " + std::to_string(i)).box().SetGrow();
        look::InputField(row).SetText("128.5");
        look::TextButton(row, "Reset");
    }
    canvas.object().SetActive(form != Form::Hidden);
    // Posted before the untimed frame, so the pointer is already in place when the timing starts.
    Device::Get().Post(PointerEvent{{640, 680}});
    engine.RunFrame();

    int frame = 0;
    for (auto _ : state) {
        // The margin alternates between GAP + 1 on odd frames and GAP on even ones, so no frame
        // finds the size of the one before.
        if (form == Form::Resized) area.box().Fill(look::GAP + static_cast<float>(++frame % 2));
        engine.RunFrame();
    }
}
BENCHMARK_CAPTURE(InterfaceFrame, hidden, Form::Hidden)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InterfaceFrame, resting, Form::Resting)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InterfaceFrame, resized, Form::Resized)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InterfaceFrame, drawn, Form::Drawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twofold
