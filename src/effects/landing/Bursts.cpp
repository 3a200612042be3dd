/*
 * Spawns copies of templates at the floor's position; tweens move or fade the outlines and
 * butterflies and destroy them at the end. Durations are divided by the song's pitch, so at pitch
 * 2 they take half as long. The failure watcher reuses the butterfly ring by adding it to a floor
 * and firing it directly.
 */
#include "effects/landing/Bursts.h"

#include "effects/landing/EffectTiming.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

// Times are seconds at pitch 1.
struct Ripple {
    float scale;
    float growth;
    // Counted from the moment the growth starts, since both tweens run side by side.
    float fadeDelay;
    float fade;
};

// Gone after 1 + 1 = 2 seconds of a 3-second growth, so the outline is destroyed while still
// widening.
constexpr Ripple DIAMOND{1, 3, 1, 1};
constexpr Ripple SECOND_DIAMOND{1.5f, 2.5f, 0.75f, 1};
constexpr Ripple CIRCLE{1, 10, 1, 2};
constexpr Vec3 HEART_LIFT{0, 0.5f, 0};

constexpr float RING_RADIUS = 3;
constexpr float SPREADING_SECONDS = 0.75f;
constexpr float CLIMB_HEIGHT = 50;
constexpr float CLIMBING_SECONDS = 3;

void Spread(SceneObject& outline, const Ripple& ripple, Color color) {
    const float second = 1 / SongPitch();
    SpriteRenderer& sprite = outline.Require<SpriteRenderer>();
    // Multiplying keeps the template's own tint and alpha, and the fade below starts from the
    // resulting alpha.
    sprite.color = sprite.color * color;
    outline.SetLocalScale(0);
    Tweens::Scale(outline, ripple.scale, ripple.growth * second).Eased(Ease::OutExpo);
    Tweens::To(sprite, sprite.color.a, 0, ripple.fade * second)
        .Delayed(ripple.fadeDelay * second)
        .WhenComplete([&outline] { outline.Destroy(); });
}

}  // namespace

void ffxPADiamond::doEffect() {
    const Vec3 place = transform().position();
    const float rotation = transform().rotation();
    if (!hideDiamond) Spread(gc().template_diamond.Instantiate(place, rotation), DIAMOND, color);
    if (doubleDiamond) Spread(gc().template_diamond.Instantiate(place, rotation), SECOND_DIAMOND, color);
    if (circle) Spread(gc().template_circle.Instantiate(place), CIRCLE, color);
    if (heart) gc().template_heart.Instantiate(place + HEART_LIFT);
}

void ffxButterflyCircle::doEffect() {
    const Vec3 origin = transform().position();
    const float second = 1 / SongPitch();
    // Must come before the division below, which a count of 0 would break.
    if (butterflyCount <= 0) return;
    // In whole degrees, so a count that does not divide 360 leaves a wider gap before the first butterfly.
    const int ringStepDegrees = 360 / butterflyCount;
    // With 7 butterflies the step is 51 degrees, the last sits at 306 and the gap back to the
    // first is 54.
    for (int i = 0; i < butterflyCount; ++i) {
        SceneObject& butterfly = gc().template_butterfly.Instantiate(origin);
        butterfly.Require<SpriteRenderer>().color = ColorOf(i);
        const Vec2 onRing = Vec2(origin) + Rotated({RING_RADIUS, 0}, static_cast<float>(i * ringStepDegrees));
        const Vec2 gone = onRing + Vec2(0, CLIMB_HEIGHT);
        Sequence(butterfly)
            .Then(Tweens::Move(butterfly, onRing, SPREADING_SECONDS * second).Eased(Ease::OutExpo))
            .Then(Tweens::Move(butterfly, gone, CLIMBING_SECONDS * second).Eased(Ease::InSine))
            .Call([&butterfly] { butterfly.Destroy(); });
    }
}

// Random colours win over planet colours, and those over `butterflyColor`. Planet colours
// alternate between even and odd butterflies.
Color ffxButterflyCircle::ColorOf(int butterfly) const {
    if (randomColor) return Color::FromHsv({Random::Shared().Value(), 1, 1});
    if (!planetColors) return butterflyColor;
    // A special look is saved as a transparent colour, which would hide them.
    const Color planet = Persistence::GetPlayerColor(butterfly % 2 == 0);
    return planet.a > 0 ? planet : butterflyColor;
}

void scrButterfliesOnFail::OnUpdate() {
    if (!controller().CheckStateIs(PlayState::Fail2)) return;
    // The ring has to sit on the floor's object, because `doEffect` takes its centre from its own
    // transform.
    auto& butterflies = controller().currFloor()->object().Add<ffxButterflyCircle>();
    butterflies.planetColors = true;
    butterflies.doEffect();
    // Without this, every further update in the failed state would release another ring.
    Remove();
}

}  // namespace twofold
