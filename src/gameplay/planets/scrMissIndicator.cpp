#include "gameplay/planets/scrMissIndicator.h"

#include "audio/scrConductor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void scrMissIndicator::StartBlinking() {
    Fade().Looping().Unscaled();
}

void scrMissIndicator::FadeOut() {
    Fade();
    // A task, so that the mark goes even when every tween is killed.
    StartTask(DieAfterFade());
}

Tween scrMissIndicator::Fade() {
    auto& sprite = object().Require<SpriteRenderer>();
    const auto beat = static_cast<float>(conductor().crotchet);
    fade_.Kill();
    fade_ = Tweens::To(sprite, sprite.color, Colors::White.WithAlpha(0), beat).Eased(Ease::InFlash);
    return fade_;
}

Task<> scrMissIndicator::DieAfterFade() {
    while (fade_.active()) co_await NextFrame();
    Die();
}

}  // namespace twofold
