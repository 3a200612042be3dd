/*
 * Each update shows the frame under the current position before moving on, so the first one
 * appears at once.
 */
#include "platform/render/FrameAnimator.h"

#include "platform/render/SpriteRenderer.h"

namespace twofold {

void FrameAnimator::SetAnimation(std::shared_ptr<const FrameAnimation> animation) {
    animation_ = std::move(animation);
    frame_ = 0;
}

void FrameAnimator::OnUpdate() {
    if (!animation_ || animation_->frames.empty()) return;
    const std::vector<Sprite>& frames = animation_->frames;
    object().Require<SpriteRenderer>().SetSprite(frames.at(FloorToInt(frame_)));
    // Wrapping keeps the position below the frame count, as at() requires.
    frame_ = Wrap(frame_ + Time::delta() * animation_->framesPerSecond, frames.size());
}

}  // namespace twofold
