// All that is seen of a planet: ball, glow, ring, particles and costume, in its colour or one of the special looks.
#pragma once

#include "foundation/SharedEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace twofold {

class ParticleSystem;
class Renderer;
class SpriteRenderer;

class PlanetBody final : public Behaviour {
public:
    // A colour as it is saved: a tint, pure red or blue for the two default looks, or one of PlanetLooks.
    void Wear(Color saved);
    static Color SavedColorOf(PlanetColor color);

    void SetPlanetColor(Color color);
    void SetRingColor(Color color);
    void SetCoreColor(Color color);
    void SetTailColor(Color color);
    void SetRainbow(bool enabled);
    void SwitchToGold();
    void RemoveGold();
    void ToggleSamurai(bool enabled);

    void Explode();
    void Vanish();
    void Revive();

    Handle<SpriteRenderer> sprite;
    // Stands in for the sprite in a 3D scene.
    Handle<Renderer> sphere;
    // The highlight, which takes no tint.
    Handle<SpriteRenderer> shine;
    Handle<SpriteRenderer> glow;
    Handle<SpriteRenderer> ring;
    Handle<SpriteRenderer> samuraiSprite;
    Handle<ParticleSystem> coreParticles;
    Handle<ParticleSystem> tailParticles;
    Handle<ParticleSystem> sparks;
    Handle<ParticleSystem> goldSparks;
    Handle<ParticleSystem> deathExplosion;

private:
    void Paint(Color color);
    void SetShown(bool shown);

    Tween rainbowSeq_;
    bool costumed_ = false;
};

}  // namespace twofold
