#include "platform/sound/SilentOutput.h"

#include <array>
#include <thread>

namespace twofold {

// Stand-ins that pace themselves, such as SDL's for a missing device, run several percent fast. The music is the game's
// clock.
void PlaySilently(const std::stop_token& stop) {
    std::array<float, std::size_t{OUTPUT_BUFFER_FRAMES} * Mixer::CHANNELS> buffer{};
    for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += OUTPUT_BUFFER_LENGTH) {
        std::this_thread::sleep_until(due);
        Mixer::Get().Render(buffer);
    }
}

}  // namespace twofold
