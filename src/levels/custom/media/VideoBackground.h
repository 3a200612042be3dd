// Shows the picture of the VideoPlayer on its object: as large as it takes to cover a camera's view, in its own shape.
#pragma once

#include "platform/scene/Behaviour.h"

namespace twofold {

class Camera;
class SpriteRenderer;
class Texture;
class VideoPlayer;

class VideoBackground final : public Behaviour {
public:
    Handle<Camera> camera;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    int updateOrder() const override;

    Handle<VideoPlayer> player_;
    Handle<SpriteRenderer> picture_;
    std::shared_ptr<Texture> shown_;
};

}  // namespace twofold
