/*
 * Slides a notice about the current preset in from the left, holds it and slides it out again.
 * Show builds the text, remembers where a tap should lead and starts the animation; MoreInfo later
 * acts on what was remembered.
 */
#include "audio/calibration/Notification.h"

#include "audio/calibration/Calibration.h"
#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "platform/system/Strings.h"
#include "platform/ui/Box.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float ENTRY_DELAY_SECONDS = 0.5f;
constexpr float ENTRY_SECONDS = 0.5f;
constexpr float EXIT_SECONDS = 0.3f;
constexpr float CONFIDENT_STAY_SECONDS = 3;
constexpr float DOUBTFUL_STAY_SECONDS = 5;

std::string Message(const CalibrationPreset& preset) {
    std::string message = JXString::Get(preset.confident ? "calibration.notification.confidentPreset"
                                                         : "calibration.notification.notConfidentPreset");
    // Double brackets in the translated text mark the part to be shown in red.
    message = Strings::Replace(Strings::Replace(message, "[[", "<color=red>"), "]]", "</color>");
    // A device names itself, so its name goes in last and brings no tags.
    return Strings::Replace(message, "[device]", "<b>" + JXUtils::RemoveRichTags(preset.ReadableOutputName()) + "</b>");
}

}  // namespace

Notification& Notification::instance() {
    static Handle<Notification> current;
    // The handle is tested on each call, not just the first, so a new notice is made whenever it
    // has become empty.
    if (!current) current = gc().template_notification.Instantiate().GetBelow<Notification>();
    return *current;
}

void Notification::OnWake() {
    JXString::SetLocalizedFont(*text);
}

void Notification::Show() {
    const CalibrationPreset& preset = Calibration::currentPreset;
    text->text = Message(preset);
    // Kept apart from currentPreset, which may change while the notice is still on the screen.
    tapOpensCalibration_ = !preset.confident;

    const float hiddenX = -bar->size().x;
    // A repeated call ends the running animation and starts again from the hidden position.
    // Otherwise the old exit could pull the new notice away.
    Tweens::KillOwnedBy(*bar);
    bar->SetAnchoredX(hiddenX);
    // A confident preset takes 0.5 + 0.5 + 3 + 0.3 = 4.3 seconds in all, a doubtful one 6.3.
    Sequence(*bar)
        .Wait(ENTRY_DELAY_SECONDS)
        .Then(Tweens::MoveAnchored(*bar, Tweens::Axis::X, 0, ENTRY_SECONDS).Eased(Ease::OutExpo))
        .Wait(preset.confident ? CONFIDENT_STAY_SECONDS : DOUBTFUL_STAY_SECONDS)
        .Then(Tweens::MoveAnchored(*bar, Tweens::Axis::X, hiddenX, EXIT_SECONDS).Eased(Ease::InExpo))
        .Unscaled();
}

void Notification::MoreInfo() {
    if (tapOpensCalibration_) {
        GoToCalibration();
    } else {
        Singletons::play->OpenSettingsPage();
    }
}

}  // namespace twofold
