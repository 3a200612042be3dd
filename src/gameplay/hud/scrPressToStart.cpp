/*
 * Keeps the prompt empty from waking until ShowText fills it, and empties it again in HideText.
 * Both need OnWake to have run, since it finds the text.
 */
#include "gameplay/hud/scrPressToStart.h"

#include "foundation/GCS.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/PlayRoles.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void scrPressToStart::OnWake() {
    text_ = object().Require<ui::Text>();
    text_->text.clear();
    JXString::SetLocalizedFont(*text_);
}

void scrPressToStart::ShowText() {
    const std::string_view key = scrMisc::IsMobile() ? "status.tapToBegin" : "status.pressToBegin";
    // A drum controller takes precedence over the choice between tapping and pressing.
    text_->text = JXString::Get(GCS::d_drumcontroller ? "status.drumToBegin" : key);
}

void scrPressToStart::HideText() {
    text_->text.clear();
    if (GCS::qp && Singletons::presentationPath) Singletons::presentationPath->ShowLevelName(false);
}

}  // namespace twofold
