/*
 * Log needs no instance: it fills shared static fields, which the behaviour in the scene fades and
 * draws on each update.
 */
#include "gameplay/hud/scrDebugHUDMessage.h"

#include "effects/scrVfx.h"
#include "foundation/JXC.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void scrDebugHUDMessage::Log(std::string message) {
    logtext_ = std::move(message);
    alpha_ = 1;
}

void scrDebugHUDMessage::LogBool(bool value, std::string_view name) {
    Log(std::string(name) + (value ? " on" : " off"));
}

void scrDebugHUDMessage::OnStart() {
    txt_ = object().Require<ui::Text>();
}

void scrDebugHUDMessage::OnUpdate() {
    constexpr float FADE_PER_FRAME = 0.02f;

    // The frame that takes alpha to zero still runs to the end and so disables the text; later
    // frames stop here.
    if (alpha_ <= 0) return;
    alpha_ -= FADE_PER_FRAME;
    // Ordinary play logs here too, and none of it is meant for players.
    txt_->SetEnabled(alpha_ > 0 && (JXC::debug() || KRVBase::isEngineEditor()));
    if (scrVfx::instance) txt_->color = scrVfx::instance->currentColourScheme.colourText;
    // Follows the scheme's colour, which would otherwise overwrite the alpha.
    txt_->SetAlpha(alpha_);
    txt_->text = logtext_;
}

}  // namespace twofold
