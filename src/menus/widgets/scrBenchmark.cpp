/*
 * Searches for a fitting resolution by timing frames. After a pause, OnUpdate gathers frame times
 * for a second and judges their average, then ChooseNewTarget narrows the range, applies the
 * middle and starts the next try. Finish disables the component, which ends the search.
 */
#include "menus/widgets/scrBenchmark.h"

#include "platform/device/Screen.h"

namespace twofold {
namespace {

void Report(const std::string& text) {
    Singletons::play->ShowInCaption(text);
    printe(text);
}

}  // namespace

void scrBenchmark::OnWake() {
    Report(fmt::format("target: {}", target_));
}

void scrBenchmark::OnUpdate() {
    // Lets 30 updates pass unmeasured, so that loading doesn't spoil the first try.
    if (waitFrames_++ < waitFramesBeforeStarting) return;
    if (seconds_ >= TargetTime) {
        // Never divides by zero: the seconds grow together with the frame count.
        const float average = seconds_ / static_cast<float>(framesRecorded_);
        const bool fastEnough = 1 / average >= TargetFPS;
        Report(fmt::format("averageDeltaTime: {}, averageFPS: {}, higherTarget {}", average, 1 / average, fastEnough));
        ChooseNewTarget(fastEnough);
    }
    seconds_ += Time::delta();
    ++framesRecorded_;
}

void scrBenchmark::ChooseNewTarget(bool fastEnough) {
    // Full resolution is tried first. If it is fast enough, there is nothing higher to look for.
    if (fastEnough && target_ == 1) return Finish();
    (fastEnough ? minResolution_ : maxResolution_) = target_;
    seconds_ = 0;
    framesRecorded_ = 0;
    // From 0.3 to 1, a slow first try gives 0.65. If that is fast the next is 0.825, if slow
    // 0.475.
    target_ = (minResolution_ + maxResolution_) / 2;

    const Vec2 size = Vec2(Screen::displaySize()) * target_;
    Screen::SetResolution(RoundToInt(size.x), RoundToInt(size.y), true);
    Report(fmt::format("new target: {}", target_));
    // The middle found by the fifth halving is kept as the result without a run of its own.
    if (++iterations_ == maxIterations) Finish();
}

void scrBenchmark::Finish() {
    SetEnabled(false);
    printe("recommended resolution = {}", target_);
    Report(fmt::format("Benchmark complete! Your resolution has been set to {}%", RoundToInt(target_ * 100)));
}

}  // namespace twofold
