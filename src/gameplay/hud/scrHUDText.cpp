/*
 * Polls the HUD switches and the colour scheme every frame, so that a change to either shows
 * without anyone notifying the text.
 */
#include "gameplay/hud/scrHUDText.h"

#include "effects/scrVfx.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void scrHUDText::OnWake() {
    gui_ = object().Require<ui::Text>();
}

void scrHUDText::OnUpdate() {
    // The title switch hides only texts marked as titles.
    const bool shown = !JXC::noHud() && !(GCS::d_dontShowTitles && isTitle);
    if (shown != gui_->enabled()) gui_->SetEnabled(shown);
    if (shown && scrVfx::instance) gui_->color = scrVfx::instance->currentColourScheme.colourText;
}

}  // namespace twofold
