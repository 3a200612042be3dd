#include "support/ClockPace.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sound/Mixer.h"

namespace twofold::test {
namespace {

constexpr double MOST_DRIFT_SECONDS = 0.015;
// A busy machine can make a measurement look wrong now and then, never every time.
constexpr int MEASUREMENTS = 5;

// How far the audio clock is ahead of the wall clock. A busy machine can only make the clock look late, so the best of
// many readings is the one on time.
double BestLead() {
    const auto lead = [] {
        Mixer::Get().BeginFrame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
        return Mixer::Get().clock() - wall.count();
    };
    double best = lead();
    for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        best = std::max(best, lead());
    }
    return best;
}

// Over a second.
double Drift() {
    const double before = BestLead();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return BestLead() - before;
}

}  // namespace

// The clock also takes a while to catch up after buffers that a busy machine made late, so one second on time shows the
// pace; a clock that runs fast or slow drifts in every one.
void ExpectClockToKeepTime() {
    double drift = 0;
    for (int measured = 0; measured < MEASUREMENTS; ++measured) {
        drift = Drift();
        if (std::abs(drift) <= MOST_DRIFT_SECONDS) return;
    }
    ADD_FAILURE() << "The audio clock drifted from the wall clock in each of " << MEASUREMENTS << " seconds, by "
                  << drift << " s in the last";
}

}  // namespace twofold::test
