// What bursts out of a floor: the butterfly, the diamond, the circle and the heart.
#include "gameplay/camera/Layers.h"
#include "platform/math/Random.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "scenes/templates/Templates.h"

namespace twofold {
namespace {

// Behind the track, which they must never hide.
constexpr int BURST_ORDER = SortingOrders::FLOOR_UNDERGLOW - 1;
constexpr float OUTLINE_ALPHA = 0.7f;
// The X scale at which the butterfly counts as folded: a quarter, so that a sliver of the wings
// stays in sight.
constexpr float FOLDED_WINGS = 0.25f;
constexpr float HEART_SECONDS = 1.5f;
constexpr float HEART_RISE = 2.2f;

SpriteRenderer& AddPicture(SceneObject& object, std::string_view art) {
    auto& picture = object.Add<SpriteRenderer>(Art::Get(art));
    picture.sortingOrder = BURST_ORDER;
    return picture;
}

}  // namespace

// The wings flap by squeezing the picture between its starting width and FOLDED_WINGS. One stroke
// takes a random 0.09 to 0.14 seconds, so that butterflies made together fall out of step. The
// loop has no end, and nothing here destroys the root.
void BuildButterfly(SceneObject& root) {
    AddPicture(root, "effects/butterfly");
    Tweens::Scale(root, Tweens::Axis::X, FOLDED_WINGS, Random::Shared().Between(0.09f, 0.14f))
        .Eased(Ease::InSine)
        .Looping(Tween::FOREVER, LoopMode::BackAndForth);
}

void BuildDiamond(SceneObject& root) {
    AddPicture(root, "effects/diamond").color.a = OUTLINE_ALPHA;
}

void BuildCircle(SceneObject& root) {
    AddPicture(root, "effects/circle").color.a = OUTLINE_ALPHA;
}

void BuildHeart(SceneObject& root) {
    // The motion goes to a child, so that the root keeps the place and scale that its maker gives
    // it.
    SceneObject& heart = root.CreateChild("Picture");
    heart.SetLocalScale(0);
    SpriteRenderer& picture = AddPicture(heart, "effects/heart");
    // Rise and growth start together. The fade waits 0.75 seconds and lasts 0.75, so it ends with
    // the rise at 1.5; only then is the root destroyed, and the picture with it.
    Sequence(root)
        .Then(Tweens::MoveLocal(heart, Tweens::Axis::Y, HEART_RISE, HEART_SECONDS).Eased(Ease::OutCubic))
        .With(Tweens::Scale(heart, 1, HEART_SECONDS / 2).Eased(Ease::OutElastic))
        .At(HEART_SECONDS / 2, Tweens::To(picture, picture.color.a, 0, HEART_SECONDS / 2).Eased(Ease::InQuad))
        .Call([&root] { root.Destroy(); });
}

}  // namespace twofold
