#include "effects/screen/FlashOverlay.h"

#include "gameplay/camera/Layers.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr Rect EVERYWHERE{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};

}  // namespace

FlashOverlay& FlashOverlay::Get() {
    if (!instance_) {
        instance_ = SceneObject::Create("FlashPlus").Add<FlashOverlay>();
        instance_->SetColor(Colors::Clear);
    }
    return *instance_;
}

void FlashOverlay::Clear() {
    if (!instance_) return;
    instance_->fade_.Kill();
    instance_->SetColor(Colors::Clear);
}

Tween FlashOverlay::Fade(Color from, Color to, float seconds, bool inFront) {
    object().layer = inFront ? Layers::FOREGROUND : Layers::BACKGROUND_FLASH;
    sortingLayer = inFront ? SortingLayer::FgFlash : SortingLayer::Default;
    fade_.Kill();
    SetColor(from);
    fade_ = Tweens::To(
        *this, [this] { return color(); }, [this](Color shown) { SetColor(shown); }, to, seconds);
    return fade_;
}

void FlashOverlay::SetColor(Color shown) {
    material.color = shown;
    SetEnabled(shown.a > 0);
}

Rect FlashOverlay::bounds() const {
    return EVERYWHERE;
}

void FlashOverlay::Draw(Batcher& batcher) {
    Mat4 worldToView = batcher.viewProjection();
    // A flat camera drops depth, which could not be undone.
    if (worldToView[2].z == 0) worldToView[2].z = 1;
    // Undoing the camera covers the view however it is turned or zoomed; the margin allows for rounding.
    const Mat4 viewToWorld = glm::inverse(worldToView);
    batcher.AddRect(nullptr, material, viewToWorld, {Vec2(-2), Vec2(2)}, {Vec2(0), Vec2(1)}, Colors::White);
}

}  // namespace twofold
