/*
 * Runs every enabled particle system once a frame. UpdateAll first records how the object moved
 * and then calls Advance, which ages the living, emits along that path and removes the dead and
 * the surplus. Particles store their state at birth and an age; LookOf works out the rest whenever
 * bounds or Draw asks.
 */
#include "platform/render/particles/ParticleSystem.h"

#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/Art.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace twofold {
namespace {

// Keeps Emit from dividing by a cycle of zero.
constexpr float SHORTEST_CYCLE_SECONDS = 0.01f;

// Never destroyed: systems may still be leaving it while the process exits.
std::vector<ParticleSystem*>& runningSystems() {
    static auto* const systems = new std::vector<ParticleSystem*>;
    return *systems;
}

const Sprite& SoftDot() {
    static const Sprite dot = Art::Get("particles/dot");
    return dot;
}

Sprite ShownSprite(const Sprite& sprite) {
    return sprite ? sprite : SoftDot();
}

}  // namespace

void ParticleSystem::UpdateAll() {
    for (ParticleSystem* system : runningSystems()) {
        // A stopped system is still updated until its last particle has died.
        if (!system->playing_ && system->particles_.empty()) continue;
        system->FollowObject();
        // One long step fills the system: anything born earlier than the longest lifetime ago
        // would be dead by now. It has to come after FollowObject, because births are placed on
        // the path.
        if (std::exchange(system->prewarmDue_, false)) system->Advance(system->lifetimeSeconds.high);
        system->Advance(system->unscaledTime ? Time::unscaledDelta() : Time::delta());
    }
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : ParticleSettings(std::move(settings)), random_(Random::Shared().Bits()) {}

void ParticleSystem::Play(Children children) {
    for (ParticleSystem* system : Family(children)) {
        if (!system->playing_) system->StartCycle();
    }
}

void ParticleSystem::Stop(Children children) {
    for (ParticleSystem* system : Family(children)) system->playing_ = false;
}

void ParticleSystem::Clear(Children children) {
    for (ParticleSystem* system : Family(children)) {
        system->particles_.clear();
        // The next update then jumps to the object, so no births are spread over the way from its
        // old place.
        system->pathKnown_ = false;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Listed even when it doesn't start by itself, so that a later Play has an effect.
    runningSystems().push_back(this);
    if (playOnEnable) StartCycle();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(runningSystems(), this);
    playing_ = false;
    particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(Children children) {
    if (children == Children::Skip) return {this};
    return object().GetAllBelow<ParticleSystem>();
}

void ParticleSystem::StartCycle() {
    playing_ = true;
    // Not while particles live on, since the long step would age them too.
    prewarmDue_ = prewarm && looping && particles_.empty();
    pathKnown_ = false;
    secondsIntoCycle_ = owedByTime_ = owedByDistance_ = 0;
}

void ParticleSystem::FollowObject() {
    const Vec2 position = transform().position();
    // The first update after a start or a clear has no earlier position to step from, so it jumps.
    if (std::exchange(pathKnown_, true) && glm::distance(position, path_.end()) <= longestStep) {
        path_.StepTo(position);
    } else {
        path_.JumpTo(position);
    }
}

void ParticleSystem::Advance(float seconds) {
    // Also turns away a NaN, and a delta of zero while time stands still.
    if (!(seconds > 0)) return;
    // Must come before Emit: newborns already get their age within this step and would otherwise
    // be aged twice.
    for (Particle& particle : particles_) particle.age += seconds;
    if (playing_) Emit(seconds);

    // Whatever stays has an age below its lifetime, so LookOf never divides by zero. A lifetime of
    // zero or NaN is removed at once.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    const int surplus = particleCount() - std::max(maxParticles, 0);
    // Spawn appends, so the oldest are at the front.
    if (surplus > 0) particles_.erase(particles_.begin(), particles_.begin() + surplus);
    BoundsChanged();
}

void ParticleSystem::Emit(float seconds) {
    const float cycle = std::max(cycleSeconds, SHORTEST_CYCLE_SECONDS);
    const float reached = secondsIntoCycle_ + seconds;
    const int restarts = looping ? FloorToInt(reached / cycle) : 0;
    // Time runs on while emission is off, so bursts that fall due meanwhile are skipped, not put
    // off.
    if (emissionEnabled) {
        // The share of the frame before a single cycle ends: at 0.9 of a 1 second cycle, a 0.2
        // second frame emits during its first half.
        const float share = looping ? 1 : Clamp01((cycle - secondsIntoCycle_) / seconds);
        EmitEvenly(ratePerSecond * seconds * share, owedByTime_, seconds, share);
        EmitEvenly(ratePerUnit * path_.length() * share, owedByDistance_, seconds, share);
        // One window per cycle touched. From 0.9 with a 0.2 second step and a cycle of 1, the
        // windows are 0.9 to 1.1 and then 0 to 0.1.
        for (int i = 0; i <= restarts; ++i) {
            EmitBursts(i == 0 ? secondsIntoCycle_ : 0, reached - static_cast<float>(i) * cycle, seconds);
        }
    }
    playing_ = looping || reached < cycle;
    // The same expression as the last window's end above; keep the two alike, or rounding could
    // lose or repeat a burst.
    secondsIntoCycle_ = reached - static_cast<float>(restarts) * cycle;
}

// Spreads `count` births over the frame, up to `lastShare` of it.
void ParticleSystem::EmitEvenly(float count, float& owed, float seconds, float lastShare) {
    if (!(count > 0 && std::isfinite(count))) return;
    // With 0.7 owed and a count of 1.6, the sum of 2.3 gives 2 births and leaves 0.3 owed. They
    // fall at 0.1875 and 0.8125 of the frame, 1 / 1.6 apart.
    const float due = std::floor(owed + count);
    owed = Wrap(owed + count, 1);
    // Counts down so that the earliest is born first. The cap leaves out the earliest births,
    // which would be the first to make way.
    for (int later = std::min(TruncateToInt(due), maxParticles) - 1; later >= 0; --later) {
        Spawn(Clamp01(1 - (owed + static_cast<float>(later)) / count) * lastShare, seconds);
    }
}

// Times are within the cycle. One frame's `to` is exactly the next one's `from`, so no burst is missed or repeated.
void ParticleSystem::EmitBursts(float from, float to, float seconds) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.seconds < from || burst.seconds >= to) continue;
        // A burst at 0.05 in a window ending at 0.1, with a 0.2 second frame, is born at 0.75 of
        // the frame.
        const float share = Clamp01(1 - (to - burst.seconds) / seconds);
        for (int i = std::min(burst.count, maxParticles); i > 0; --i) Spawn(share, seconds);
    }
}

// Born `share` of the way through a frame that lasted `seconds`.
void ParticleSystem::Spawn(float share, float seconds) {
    const Vec2 point = PointInShape();
    // At the very centre there is no outward direction, and normalizing zero would give NaN, so a
    // random one is drawn.
    const Vec2 outwards = glm::length(point) > 0 ? glm::normalize(point) : random_.Direction();
    const Vec2 direction = directionDegrees ? Rotated({1, 0}, Pick(*directionDegrees)) : outwards;
    // The age starts as what is left of the frame: born at 0.25 of 0.02 seconds, a particle is
    // 0.015 seconds old.
    Particle particle{.origin = point,
                      .velocity = direction * Pick(startSpeed),
                      .age = (1 - share) * seconds,
                      .lifetime = Pick(lifetimeSeconds),
                      .size = Pick(startSize),
                      .rotationDegrees = Pick(startRotationDegrees),
                      .spinDegreesPerSecond = Pick(spinDegreesPerSecond),
                      .gradientBlend = random_.Value(),
                      .color = Lerp(startColor, otherStartColor.value_or(startColor), random_.Value())};
    // The object's rotation and scale are applied once, at birth, so later changes don't touch the
    // particle. Its size is a width and follows the x axis alone.
    if (worldSpace) {
        const glm::mat2 axes(transform().localToWorld());
        particle.origin = path_.At(share) + axes * point;
        particle.velocity = axes * particle.velocity;
        particle.size *= glm::length(axes[0]);
    }
    particles_.push_back(particle);
}

Vec2 ParticleSystem::PointInShape() {
    // Offsets run from -1 to 1, so a box of size 4 by 2 reaches 2 to each side and 1 up and down.
    const Vec2 half = shapeSize * 0.5f;
    switch (shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Disc: return random_.InUnitCircle() * half;
        case EmitterShape::Ring: return random_.Direction() * half;
        case EmitterShape::Box: return Vec2{random_.Between(-1, 1), random_.Between(-1, 1)} * half;
    }
    return {0, 0};
}

ParticleSystem::Look ParticleSystem::LookOf(int particle) const {
    const Particle& p = particles_.at(particle);
    const float life = p.age / p.lifetime;
    // The distance covered per unit of start speed while it decays, nearing 1 / drag: with a drag
    // of 2, a speed of 3 carries at most 1.5 units. expm1 stays exact for tiny values. Gravity
    // isn't slowed.
    const float coasted = drag > 0 ? -std::expm1(-drag * p.age) / drag : p.age;
    Color fade = colorOverLifetime.At(life);
    if (otherColorOverLifetime) fade = Lerp(fade, otherColorOverLifetime->At(life), p.gradientBlend);
    return {.position = p.origin + p.velocity * coasted + gravity * (p.age * p.age / 2),
            .size = p.size * sizeOverLifetime.At(life),
            .rotationDegrees = p.rotationDegrees + p.spinDegreesPerSecond * p.age,
            .color = p.color * fade};
}

Mat4 ParticleSystem::particlesToWorld() const {
    // World-space particles already have their x and y, and take only their depth from the object.
    return worldSpace ? glm::translate(Mat4(1), Vec3(0, 0, transform().position().z)) : transform().localToWorld();
}

Rect ParticleSystem::bounds() const {
    if (particles_.empty()) return Rect::Around(transform().position(), Vec2(0));

    const Vec2 pixels = ShownSprite(sprite).pixelSize();
    // Size is a width, so this is the diagonal in widths: 50 / 30 for a sprite of 30 by 40 pixels.
    // A square of that side holds the sprite at any rotation.
    const float diagonal = glm::length(pixels) / pixels.x;
    // Starts at a particle, because the object's own position may lie far from all of them.
    Rect all = Rect::Around(LookOf(0).position, Vec2(0));
    for (int i = 0; i < particleCount(); ++i) {
        const Look look = LookOf(i);
        all = all.Union(Rect::Around(look.position, Vec2(std::abs(look.size) * diagonal)));
    }
    return TransformedBounds(particlesToWorld(), all);
}

void ParticleSystem::Draw(Batcher& batcher) {
    if (particles_.empty()) return;

    const Mat4 matrix = particlesToWorld();
    const Sprite shown = ShownSprite(sprite);
    const Vec2 proportions = shown.pixelSize() / shown.pixelSize().x;
    const float largest = std::ranges::max(particles_, {}, &Particle::size).size;
    // One view, picked for the largest start size, serves all particles.
    const SpriteView& view = shown.View(batcher.PixelsPerUnit(matrix) * proportions * largest);

    for (int i = 0; i < particleCount(); ++i) {
        const Look look = LookOf(i);
        const Vec2 right = Rotated({look.size, 0}, look.rotationDegrees);
        // The columns are the sprite's turned and scaled x axis, the same axis a quarter turn on,
        // the unchanged depth axis and the position.
        const Mat4 placed(matrix * Vec4(right, 0, 0), matrix * Vec4(-right.y, right.x, 0, 0), matrix[2],
                          matrix * Vec4(look.position, 0, 1));
        batcher.AddRect(view.texture, material, placed, Rect::Around({0, 0}, proportions), view.uv, look.color);
    }
}

}  // namespace twofold
