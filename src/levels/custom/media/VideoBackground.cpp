/*
 * Fits the video's picture to the camera's view after the camera has moved.
 */
#include "levels/custom/media/VideoBackground.h"

#include "foundation/UpdateOrder.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {

void VideoBackground::OnWake() {
    player_ = object().Require<VideoPlayer>();
    picture_ = object().Add<SpriteRenderer>();
    picture_->SetDrawMode(DrawMode::Sliced);
}

int VideoBackground::updateOrder() const {
    return UpdateOrder::AFTER_CAMERA;
}

void VideoBackground::OnLateUpdate() {
    // A new sprite is made only when the player's texture changes, while the size follows the
    // camera every frame.
    if (player_->texture() != shown_) {
        shown_ = player_->texture();
        picture_->SetSprite(Sprite::FromTexture(shown_));
    }
    if (!shown_) return;
    const Vec2 shape = player_->size();
    // For a view of 16 by 9 and a video of 4 by 3 the factors are 4 and 3. The larger gives 16 by
    // 12, which covers the view and overlaps it in height.
    const Vec2 factors = 2 * camera->orthographicSize * Vec2(camera->aspect(), 1) / shape;
    picture_->SetSize(shape * std::max(factors.x, factors.y));
}

}  // namespace twofold
