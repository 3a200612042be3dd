/*
 * Places an image under its pivot object and uses the depth to pick its layer, its drawing order
 * and whether it moves with the camera. SetDepth ends by running SetPosition again, so a newly
 * made parallax starts from the current pivot. The renderer made on waking must exist before a
 * position, depth or sprite is set.
 */
#include "levels/custom/media/scrDecoration.h"

#include "effects/scenery/scrParallax.h"
#include "gameplay/camera/Layers.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {

void scrDecoration::OnWake() {
    spriteRenderer = object().CreateChild("Image").Add<SpriteRenderer>();
}

void scrDecoration::SetPosition(Vec2 pivotPos, Vec2 pivotOffset) {
    pivotPosition_ = pivotPos;
    pivotOffsetVec = pivotOffset;
    transform().SetPosition(Vec3(pivotPos, 0));
    spriteRenderer->transform().SetLocalPosition(pivotOffset);
    if (parallax_) parallax_->startpos = parallax_->posCamAtStart = Vec3(pivotPos, 0);
}

void scrDecoration::SetRotation() {
    transform().SetRotation(startRot + rotAngle);
}

void scrDecoration::SetScale(Vec2 scale) {
    transform().SetLocalScale(scale);
}

void scrDecoration::SetDepth(int depth) {
    const bool inFront = depth < 0;
    spriteRenderer->sortingLayer = inFront ? SortingLayer::Default : SortingLayer::Bg;
    spriteRenderer->object().layer = inFront ? Layers::FOREGROUND : Layers::MOVING_BACKGROUND;
    // Negated because greater depths lie further back: depth 5 gets order -5 and is drawn behind
    // depth 2 at -2.
    spriteRenderer->sortingOrder = -depth;

    if (parallax_) parallax_->Remove();
    if (std::abs(depth) > 1) {
        parallax_ = object().Add<scrParallax>();
        // Depth 50 gives 0.5, and depth -20 gives -0.2.
        parallax_->multiplier_x = parallax_->multiplier_y = static_cast<float>(depth) * 0.01f;
    }
    SetPosition(pivotPosition_, pivotOffsetVec);
}

void scrDecoration::SetSprite(Sprite sprite) {
    spriteRenderer->SetSprite(std::move(sprite));
}

}  // namespace twofold
