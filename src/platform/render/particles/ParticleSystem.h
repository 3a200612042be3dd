// Emits, ages and draws particles. The settings are its public fields and may be changed while it plays.
#pragma once

#include <vector>

#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/particles/EmitterPath.h"
#include "platform/render/particles/ParticleSettings.h"

namespace twofold {

class ParticleSystem : public Renderer, public ParticleSettings {
public:
    // Whether the systems of the objects below this one follow suit.
    enum class Children { Include, Skip };

    // A particle as it is seen: in the world or in the object's space, as `worldSpace` says.
    struct Look {
        Vec2 position;
        float size;
        float rotationDegrees;
        Color color;
    };

    // Once a frame, after everything has moved.
    static void UpdateAll();

    explicit ParticleSystem(ParticleSettings settings = {});

    // Starts a cycle, unless it is playing already.
    void Play(Children children = Children::Include);
    // Ends emission; the living particles live on.
    void Stop(Children children = Children::Include);
    // Removes the living particles; emission goes on.
    void Clear(Children children = Children::Include);

    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Look LookOf(int particle) const;

    Rect bounds() const override;
    void Draw(Batcher& batcher) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Only the age changes: the rest of a particle's state follows from it, and only when it is drawn.
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotationDegrees;
        float spinDegreesPerSecond;
        float gradientBlend;
        Color color;
    };

    std::vector<ParticleSystem*> Family(Children children);
    void StartCycle();
    void Advance(float seconds);
    void FollowObject();
    void Emit(float seconds);
    void EmitEvenly(float count, float& owed, float seconds, float lastShare);
    void EmitBursts(float from, float to, float seconds);
    void Spawn(float share, float seconds);
    Vec2 PointInShape();
    float Pick(FloatRange range) { return random_.Between(range.low, range.high); }
    Mat4 particlesToWorld() const;

    std::vector<Particle> particles_;  // oldest first
    Random random_;
    EmitterPath path_;
    bool pathKnown_ = false;
    bool playing_ = false;
    bool prewarmDue_ = false;
    float secondsIntoCycle_ = 0;
    // Fractions of a particle, carried over to the next frame.
    float owedByTime_ = 0;
    float owedByDistance_ = 0;
};

}  // namespace twofold
