/*
 * Spreads a saved colour over the planet's sprites and particle systems, and shows or hides them
 * as a set. Wear sends gold and rainbow down paths of their own and turns the rest into a planet
 * tint and a tail tint through TintsOf. The rainbow is a looping tween that repaints everything,
 * so SetPlanetColor stops it before a plain tint goes on. Explode, Vanish and Revive share
 * SetShown and differ in how they treat the death explosion.
 */
#include "gameplay/planets/PlanetBody.h"

#include "foundation/PlanetLooks.h"
#include "foundation/util/JXUtils.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float RING_ALPHA = 0.4f;
constexpr float RAINBOW_SECONDS = 5;
constexpr Color GOLD = Color::Rgb(0xFFC857);
// Added light cannot show a colour darker than this.
constexpr float DARKEST_GLOWING_VALUE = 0.35f;

struct Tints {
    Color planet;
    Color tail;
};

// A colour that matches none of the keys tints planet and tail alike.
Tints TintsOf(Color saved) {
    if (saved == PlanetLooks::transBlueColor) return {{0.3607843f, 0.7882353f, 0.9294118f}, Colors::White};
    if (saved == PlanetLooks::transPinkColor) return {{0.9568627f, 0.6431373f, 0.7098039f}, Colors::White};
    if (saved == PlanetLooks::nbYellowColor) return {{0.996f, 0.953f, 0.18f}, Colors::White};
    if (saved == PlanetLooks::nbPurpleColor) return {{0.612f, 0.345f, 0.82f}, Colors::Black};
    if (saved == Colors::Red) saved = JXUtils::GetColor(PlanetColor::DefaultRed);
    if (saved == Colors::Blue) saved = JXUtils::GetColor(PlanetColor::DefaultBlue);
    return {saved, saved};
}

void SetParticleSystemColor(ParticleSystem& system, Color baseColor, Color startColor) {
    constexpr Color AGED{0.6f, 0.6f, 0.6f, 0};
    const Color dark = Lerp(baseColor, Colors::Black, 0.4f);
    system.startColor = startColor;
    // Both gradients end at alpha 0, so a particle fades out over its life instead of popping
    // away.
    system.colorOverLifetime = {{0, baseColor.WithAlpha(0.4f)}, {1, baseColor * AGED}};
    system.otherColorOverLifetime = Gradient{{0, dark.WithAlpha(0.6f)}, {1, dark * AGED}};
    // The purple look shows both cases: its planet tint has value 0.82 and adds light, while its
    // black tail has value 0 and needs normal blending to be seen.
    system.material.blend = baseColor.ToHsv().value < DARKEST_GLOWING_VALUE ? Blend::Normal : Blend::Additive;
}

}  // namespace

Color PlanetBody::SavedColorOf(PlanetColor color) {
    switch (color) {
        case PlanetColor::DefaultRed: return Colors::Red;
        case PlanetColor::DefaultBlue: return Colors::Blue;
        case PlanetColor::Gold: return PlanetLooks::goldColor;
        case PlanetColor::Rainbow: return PlanetLooks::rainbowColor;
        default: return JXUtils::GetColor(color);
    }
}

void PlanetBody::Wear(Color saved) {
    if (saved == PlanetLooks::goldColor) return SwitchToGold();
    // The gold ball and its sparks are not part of a tint, so they have to come off before another
    // look goes on.
    RemoveGold();
    if (saved == PlanetLooks::rainbowColor) return SetRainbow(true);
    const Tints tints = TintsOf(saved);
    SetPlanetColor(tints.planet);
    SetTailColor(tints.tail);
}

void PlanetBody::SetPlanetColor(Color color) {
    SetRainbow(false);
    Paint(color);
}

// Kept apart from SetPlanetColor so that the rainbow can repaint without killing its own tween.
void PlanetBody::Paint(Color color) {
    sprite->color = color;
    SetRingColor(color);
    SetCoreColor(color);
}

void PlanetBody::SetRingColor(Color color) {
    ring->color = color.WithAlpha(RING_ALPHA);
}

void PlanetBody::SetCoreColor(Color color) {
    // The glow keeps its own alpha and takes only the hue from the tint.
    glow->color = color.WithAlpha(glow->color.a);
    SetParticleSystemColor(*coreParticles, color, color);
    sparks->startColor = Lerp(color, Colors::White, 0.5f);
}

void PlanetBody::SetTailColor(Color color) {
    SetParticleSystemColor(*tailParticles, color, color * Colors::Grey);
    deathExplosion->startColor = color;
}

void PlanetBody::SetRainbow(bool enabled) {
    if (!enabled) return rainbowSeq_.Kill();
    // A repeated call lets the running cycle go on rather than jump back to the first hue.
    if (rainbowSeq_.active()) return;
    const auto showHue = [this](float hue) {
        const Color color = Color::FromHsv({Wrap(hue, 1), 1, 1});
        Paint(color);
        SetTailColor(color);
    };
    showHue(0);
    rainbowSeq_ = Tweens::Progress(*this, RAINBOW_SECONDS, showHue).Eased(Ease::Linear).Looping().Unscaled();
}

void PlanetBody::SwitchToGold() {
    SetPlanetColor(GOLD);
    SetTailColor(GOLD);
    sprite->SetSprite(Art::Get("planets/ball-gold"));
    // SetPlanetColor has just tinted the sprite gold. White lets the gold art show in its own
    // colours, so this must come after it.
    sprite->color = Colors::White;
    goldSparks->emissionEnabled = true;
}

void PlanetBody::RemoveGold() {
    sprite->SetSprite(Art::Get("planets/ball"));
    goldSparks->emissionEnabled = false;
}

void PlanetBody::ToggleSamurai(bool enabled) {
    // The wish is remembered even while the planet is hidden, and the glow's state tells whether
    // it is shown.
    costumed_ = enabled;
    samuraiSprite->object().SetActive(enabled && glow->enabled());
}

void PlanetBody::Explode() {
    SetShown(false);
    // The explosion is left out of SetShown, so it can play while the rest is hidden. Revive
    // deactivates its object again, ready for the next burst.
    deathExplosion->object().SetActive(true);
}

void PlanetBody::Vanish() {
    SetShown(false);
    for (const auto& system : {coreParticles, tailParticles, sparks, goldSparks, deathExplosion}) system->Clear();
}

void PlanetBody::Revive() {
    SetShown(true);
    deathExplosion->object().SetActive(false);
}

void PlanetBody::SetShown(bool shown) {
    if (sphere) sphere->SetEnabled(shown);
    for (const auto& flat : {sprite, shine}) flat->SetEnabled(shown && !sphere);
    for (const auto& light : {glow, ring}) light->SetEnabled(shown);
    for (const auto& system : {coreParticles, tailParticles, sparks, goldSparks})
        shown ? system->Play() : system->Stop();
    // Comes after the glow is switched, because ToggleSamurai reads it. This brings the costume
    // back on revival.
    ToggleSamurai(costumed_);
}

}  // namespace twofold
