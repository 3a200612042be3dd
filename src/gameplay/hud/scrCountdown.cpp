/*
 * Works out from the conductor's clock how many ticks have passed and writes how many are left,
 * then the go word. The count is made afresh each frame until the controller's goShown is set;
 * after that only a timer runs, which clears the text. A second behaviour steps the camera's size
 * down once per beat.
 */
#include "gameplay/hud/scrCountdown.h"

#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "foundation/strings/JXString.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void scrCountdown::OnWake() {
    text_ = object().Require<ui::Text>();
    JXString::SetLocalizedFont(*text_);
    text_->text.clear();
}

void scrCountdown::OnUpdate() {
    if (IsCounting()) Count();
    // The timer is above zero only after the go word, so the clearing below happens once per
    // countdown. It runs on unscaled time.
    if (timeGoTween_ <= 0) return;
    timeGoTween_ -= Time::unscaledDelta();
    if (timeGoTween_ <= 0) CancelGo();
}

bool scrCountdown::IsCounting() {
    if (!Singletons::controller || controller().goShown || conductor().fastTakeoff) return false;
    const PlayState state = controller().currentState();
    // PlayerControl is included so that the count goes on if the player gets control before the go
    // word is due.
    return state == PlayState::Countdown || state == PlayState::Checkpoint || state == PlayState::PlayerControl;
}

// With four ticks, one heard leaves 3 on the screen, and the fourth brings the go word. With no
// ticks at all the go word comes at once. The scan stops at the first tick still ahead, so the
// tick times must ascend.
void scrCountdown::Count() {
    const double now = conductor().dspTime() - scrConductor::calibration_i();
    const int ticks = conductor().countdownTicks;
    int heard = 0;
    while (heard < ticks && now > conductor().GetCountdownTime(heard)) ++heard;

    if (heard >= ticks) {
        text_->text = JXString::Get("status.go");
        controller().goShown = true;
        timeGoTween_ = static_cast<float>(conductor().crotchet);
    } else if (heard > 0) {
        text_->text = std::to_string(ticks - heard);
    } else if (GCS::practiceMode) {
        text_->text = JXString::Get("status.practiceMode");
    } else {
        ShowGetReady();
    }
}

void scrCountdown::ShowGetReady() {
    text_->text = JXString::Get(GCS::speedTrialMode ? "levelSelect.SpeedTrial" : "status.getReady");
}

void scrCountdown::ShowOverload() {
    text_->text = JXString::Get("status.overload");
    // Or the go word's time would run out on this one.
    timeGoTween_ = 0;
}

void scrCountdown::CancelGo() {
    text_->text.clear();
    if (GCS::qp && Singletons::presentationPath) Singletons::presentationPath->ShowCountdown(false);
}

void scrCountdownZoom::OnUpdate() {
    constexpr int LAST_ZOOMED_BEAT = 3;
    constexpr float FIRST_SIZE = 25;
    constexpr float SIZE_PER_BEAT = 5;

    if (GCS::lofiVersion) return;
    const int beat = scrConductor::instance->beatNumber;
    // Passing the last zoomed beat changes the counter, so that a restarted song can zoom again
    // even on the beat that was zoomed last.
    if (beat == LAST_ZOOMED_BEAT + 1) counter_ = beat;
    if (beat > LAST_ZOOMED_BEAT || beat == counter_ || GCS::DisableAllZooming) return;
    // Beats 0 to 3 give the sizes 25, 20, 15 and 10.
    const float size = FIRST_SIZE - SIZE_PER_BEAT * static_cast<float>(beat);
    scrCamera::instance->setCamSizeLerp(size + 1, size, 1);
    counter_ = beat;
}

}  // namespace twofold
