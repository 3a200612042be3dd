/*
 * Draws a background with one main renderer and, when it loops untiled, eight copies around it.
 * SetCustomBG stores how the image is to be shown, and every late update lays it out, turns it,
 * applies the parallax and wraps it around the camera, in that order. OnWake has to come before
 * the setters, as it makes the renderers and the parallax that they use.
 */
#include "levels/custom/media/scrCustomBackgroundSprite.h"

#include "effects/scenery/scrParallax.h"
#include "foundation/UpdateOrder.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

// In multiples of the displayed size.
constexpr std::array<Vec2, 8> LOOP_COORDS{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// Behind every decoration.
constexpr int SORTING_ORDER = -2'000'000;

SpriteRenderer& AddRenderer(SceneObject& object) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sortingLayer = SortingLayer::Bg;
    renderer.sortingOrder = SORTING_ORDER;
    renderer.SetDrawMode(DrawMode::Sliced);
    return renderer;
}

}  // namespace

void scrCustomBackgroundSprite::OnWake() {
    displayedSprite = AddRenderer(object());
    for (Handle<SpriteRenderer>& copy : loopSprites_) copy = AddRenderer(object().CreateChild("Loop copy"));
    parallax_ = object().Add<scrParallax>();
    // It is moved from here, so that wrapping follows in the same frame.
    parallax_->SetEnabled(false);
}

int scrCustomBackgroundSprite::updateOrder() const {
    return UpdateOrder::AFTER_CAMERA;
}

void scrCustomBackgroundSprite::SetBaseSprite(const std::filesystem::path& filePath) {
    baseSprite = filePath.empty() ? Sprite() : AddSprite(filePath, filePath.string());
}

void scrCustomBackgroundSprite::SetCustomBG(const Sprite& sprite, Color color, bool tiled, bool looping, bool fitScreen,
                                            float scale, bool lockRot) {
    tiled_ = tiled;
    looping_ = looping;
    fitScreen_ = fitScreen;
    lockRot_ = lockRot;
    // Wrapping adds to startpos, so the shifts made for the previous image are cleared here.
    parallax_->startpos = Vec3(0);
    transform().SetPosition(Vec3(0));
    transform().SetLocalScale(fitScreen ? 1 : scale);

    displayedSprite->SetSprite(sprite);
    displayedSprite->color = color;
    displayedSprite->SetDrawMode(tiled ? DrawMode::Tiled : DrawMode::Sliced);
    for (const Handle<SpriteRenderer>& copy : loopSprites_) {
        copy->SetSprite(sprite);
        copy->color = color;
        // A tiled image repeats within the main renderer, which needs no copies.
        copy->SetEnabled(looping && !tiled);
    }
}

void scrCustomBackgroundSprite::SetParallax(Vec2 multipliers) {
    parallax_->multiplier_x = multipliers.x;
    parallax_->multiplier_y = multipliers.y;
}

void scrCustomBackgroundSprite::OnLateUpdate() {
    if (!displayedSprite->sprite()) return;
    // orthographicSize is half the view's height: 5 with an aspect of 2 gives 20 by 10.
    const Vec2 view = 2 * gameCam->orthographicSize * Vec2(gameCam->aspect(), 1);
    const Vec2 period = tiled_ ? LayOutTiles(view) : LayOutCopies(fitScreen_ ? view : displayedSprite->sprite().size());
    // Comes before the wrapping, which moves along the axes of this rotation.
    transform().SetRotation(lockRot_ ? gameCam->transform().rotation() : 0);
    parallax_->SetTrans();
    // The layouts work in local units, and the scale turns the period into the world's.
    if (looping_) WrapAroundCamera(period * Vec2(transform().localScale()));
}

Vec2 scrCustomBackgroundSprite::LayOutTiles(Vec2 view) {
    const Vec2 image = displayedSprite->sprite().size();
    // An even number of whole images that covers the view: for a view 20 wide and an image of 6 it
    // is four images, or 24.
    const Vec2 span = 2.0f * glm::ceil(view / image / 2.0f) * image;
    // When looping, a spare span on either side keeps the view covered while the centre is up to
    // half a span away.
    displayedSprite->SetSize(looping_ ? 3.0f * span : span);
    return span;
}

Vec2 scrCustomBackgroundSprite::LayOutCopies(Vec2 cell) {
    displayedSprite->SetSize(cell);
    for (size_t i = 0; looping_ && i < loopSprites_.size(); ++i) {
        loopSprites_[i]->transform().SetLocalPosition(cell * LOOP_COORDS[i]);
        loopSprites_[i]->SetSize(cell);
    }
    return cell;
}

// Moves by whole periods along its own axes, which cannot be seen, to where it is nearest the camera.
void scrCustomBackgroundSprite::WrapAroundCamera(Vec2 period) {
    // The period is a divisor below.
    if (period.x == 0 || period.y == 0) return;
    const float rotation = transform().rotation();
    const Vec2 toCamera = Rotated(Vec2(gameCam->transform().position() - transform().position()), -rotation);
    // Unrotated, with a period of 10 and the camera 27 away, it moves by 30 and ends 3 from the
    // camera. The shift goes into startpos because SetTrans sets the position from there, and the
    // second call shows it in this frame.
    parallax_->startpos += Vec3(Rotated(glm::round(toCamera / period) * period, rotation), 0);
    parallax_->SetTrans();
}

}  // namespace twofold
