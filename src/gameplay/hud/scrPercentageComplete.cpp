/*
 * Writes either the share of the level completed or a message in its place; after the first
 * message, percentage updates are ignored.
 */
#include "gameplay/hud/scrPercentageComplete.h"

#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void scrPercentageComplete::UpdatePercent() {
    if (custommessage_) return;
    // Cut off, not rounded, so 0.999 reads 99 and not 100.
    const std::string percent = std::to_string(TruncateToInt(scrController::percentComplete() * 100));
    const bool best = scrController::instance->IsPercentCompleteBest();
    Write(JXString::Get(best ? "status.newbest" : "status.complete", {{"[pctComplete]", percent}}));
}

void scrPercentageComplete::ShowMessage(std::string message) {
    Write(std::move(message));
    custommessage_ = true;
}

// Looks the label up at each call, so it does not depend on an earlier wake step.
void scrPercentageComplete::Write(std::string text) const {
    ui::Text& label = object().Require<ui::Text>();
    JXString::SetLocalizedFont(label);
    label.text = std::move(text);
}

}  // namespace twofold
