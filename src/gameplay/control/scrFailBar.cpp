#include "gameplay/control/scrFailBar.h"

#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"

namespace twofold {
namespace {

constexpr double START_DELAY_SECONDS = 1;
constexpr float DRUM_LENIENCY = 1.7f;
// A built-in level is not lost to the meter on its last few floors.
constexpr float SAFE_FROM_COMPLETION = 0.96f;

bool CanOverload() {
    if (KRVBase::isLevelEditor() || KRVBase::isCustomLevel()) return true;
    return scrController::isGameWorld() && scrController::percentComplete() < SAFE_FROM_COMPLETION;
}

}  // namespace

void scrFailBar::Damage() {
    value += GCS::d_drumcontroller ? damageval / DRUM_LENIENCY : damageval;
}

void scrFailBar::Rewind() {
    failCalled_ = false;
    value = 0;
    activeFrom_ = Time::unscaledNow() + START_DELAY_SECONDS;
}

void scrFailBar::OnUpdate() {
    if (!isactive || Time::unscaledNow() < activeFrom_ || conductor().crotchet <= 0) return;
    // The song position leaps back when a run starts; that must not fill the meter.
    const double halfBeats = std::max(conductor().deltaSongPos, 0.0) / (conductor().crotchet * 0.5);
    value = static_cast<float>(std::max(value - halfBeats * cooldownval, 0.0));

    if (value > 1 && !failCalled_ && CanOverload()) {
        failCalled_ = true;
        controller().FailAction(true);
    }
}

}  // namespace twofold
