#include "support/ClockPace.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sound/Mixer.h"

namespace twofold::test {

// A busy machine can only make the clock look late, so one reading on time shows the pace.
void ExpectClockToKeepTime() {
    const auto lead = [] {
        Mixer::Get().BeginFrame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
        return Mixer::Get().clock() - wall.count();
    };
    const auto bestLead = [&] {
        double best = lead();
        for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            best = std::max(best, lead());
        }
        return best;
    };
    const double before = bestLead();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_NEAR(bestLead(), before, 0.015);
}

}  // namespace twofold::test
