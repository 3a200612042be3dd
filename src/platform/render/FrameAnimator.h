// Plays a looping run of sprites on the sprite renderer of its object.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

struct FrameAnimation {
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
};

class FrameAnimator : public Behaviour {
public:
    const std::shared_ptr<const FrameAnimation>& animation() const { return animation_; }
    // Starts it from its first frame. None leaves the sprite as it is.
    void SetAnimation(std::shared_ptr<const FrameAnimation> animation);

private:
    void OnUpdate() override;

    std::shared_ptr<const FrameAnimation> animation_;
    float frame_ = 0;
};

}  // namespace twofold
