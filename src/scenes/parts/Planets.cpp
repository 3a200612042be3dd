/*
 * Puts together each planet as a tree of scene objects: a scrPlanet, a PlanetBody, and child
 * sprites and particle systems that the body keeps links to. BuildPlanets runs BuildPlanet for red
 * and then blue, and makes each the other's partner. BuildPlanet in turn lets AddBody create the
 * parts, then colours the body and prepares the ring. The functions that return ParticleSettings
 * only describe an effect; AddPart turns the description into a component. MissMarkTemplate
 * creates no object: it returns a name and the function that fills one.
 */
#include "scenes/parts/Planets.h"

#include "gameplay/camera/Layers.h"
#include "gameplay/planets/PlanetBody.h"
#include "gameplay/planets/PlanetWidgets.h"
#include "gameplay/planets/scrMissIndicator.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"

namespace twofold {
namespace {

// From back to front, for both planets at once.
enum Depth { RING = -10, MISS_MARK, TAIL, GLOW, EMBERS, BALL = 0, SHINE, HELMET, SPARKS };

// Emission goes by distance travelled, and in world space, so the particles stay behind on the
// path. At 22 a unit, the cap of 160 is reached only if the planet covers about 7.3 units within
// one lifetime of 0.42 seconds.
ParticleSettings Tail() {
    return {.worldSpace = true,
            .maxParticles = 160,
            .ratePerUnit = 22,
            .longestStep = 2.5f,
            .lifetimeSeconds = 0.42f,
            .startSize = 0.85f,
            .sizeOverLifetime = {{0, 1}, {0.4f, 0.6f}, {1, 0.1f}}};
}

// Emission goes by time, so a planet that stands still glows too. 36 a second, living 0.6 seconds
// at most, keeps no more than about 22 alive.
ParticleSettings Embers() {
    return {.ratePerSecond = 36,
            .shape = EmitterShape::Ring,
            .shapeSize = Vec2(0.55f),
            .lifetimeSeconds = {0.35f, 0.6f},
            .startSpeed = {0.3f, 0.65f},
            .startSize = {0.25f, 0.45f},
            .sizeOverLifetime = {{0, 1}, {1, 0.3f}}};
}

// Shed along the path like the tail, but ten times sparser, and shrinking to nothing so that none
// vanishes at full size.
ParticleSettings Sparks() {
    return {.sprite = Art::Get("planets/spark"),
            .worldSpace = true,
            .maxParticles = 40,
            .ratePerUnit = 2.2f,
            .longestStep = 2.5f,
            .shape = EmitterShape::Ring,
            .shapeSize = Vec2(0.6f),
            .lifetimeSeconds = {0.4f, 0.8f},
            .startSpeed = {0.1f, 0.5f},
            .startSize = {0.1f, 0.22f},
            .spinDegreesPerSecond = {-120, 120},
            .sizeOverLifetime = {{0, 1}, {0.5f, 0.8f}, {1, 0}}};
}

// Emission starts switched off, so no glint appears until emissionEnabled is set. The size curve
// begins and ends at 0, which lets each one swell and fade instead of popping.
ParticleSettings Glints() {
    return {.sprite = Art::Get("planets/spark"),
            .emissionEnabled = false,
            .ratePerSecond = 6,
            .shape = EmitterShape::Disc,
            .shapeSize = Vec2(0.9f),
            .lifetimeSeconds = {0.4f, 0.6f},
            .startSize = {0.25f, 0.45f},
            .spinDegreesPerSecond = 60,
            .startColor = Color::Rgb(0xFFF6D6),
            .sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

// A single burst of 44 shards that does not loop; the last are gone after 1.4 seconds.
ParticleSettings Burst() {
    return {.sprite = Art::Get("planets/shard"),
            .looping = false,
            .bursts = {{.count = 44}},
            .shape = EmitterShape::Disc,
            .shapeSize = Vec2(0.6f),
            .lifetimeSeconds = {0.6f, 1.4f},
            .startSpeed = {1.5f, 10},
            .startSize = {0.12f, 0.4f},
            .startRotationDegrees = {0, 360},
            .spinDegreesPerSecond = {-400, 400},
            .otherStartColor = Color::Rgb(0xFFE9B8),
            .drag = 3,
            .sizeOverLifetime = {{0, 1}, {0.6f, 0.8f}, {1, 0}}};
}

// One sprite that grows and fades out over 0.45 seconds. The curve multiplies the start size of 5:
// 0.75 at birth, 2.75 after a fifth of the time, 5 at the end.
ParticleSettings Shockwave() {
    return {.sprite = Art::Get("planets/shockwave"),
            .looping = false,
            .bursts = {{.count = 1}},
            .lifetimeSeconds = 0.45f,
            .startSize = 5,
            .sizeOverLifetime = {{0, 0.15f}, {0.2f, 0.55f}, {0.5f, 0.85f}, {1, 1}},
            .colorOverLifetime = {{0, Colors::White}, {1, Colors::White.WithAlpha(0)}}};
}

// Look is what the Part is constructed from, a sprite or particle settings. Both planets use the
// same offsets, so depth sorts across the pair: with TAIL at -8 and BALL at 0, red's tail passes
// behind blue's ball.
template <typename Part, typename Look>
Part& AddPart(SceneObject& parent, std::string name, Look look, Depth depth) {
    auto& part = parent.CreateChild(std::move(name)).Add<Part>(std::move(look));
    part.sortingOrder = SortingOrders::PLANETS + depth;
    return part;
}

SpriteRenderer& AddHelmet(SceneObject& planet) {
    auto& helmet = AddPart<SpriteRenderer>(planet, "Helmet", Art::Get("planets/helmet"), HELMET);
    auto& costume = helmet.object().Add<scrSamurai>();
    // Read back from the renderer, so that the costume and the renderer start from the same
    // picture.
    costume.baseSprite = helmet.sprite();
    costume.bobSprite = Art::Get("planets/helmet-bob");
    helmet.object().SetActive(false);
    return helmet;
}

// Returns with all its part links set, which BuildPlanet needs: it calls Wear and reaches through
// `ring` straight away.
PlanetBody& AddBody(SceneObject& planet) {
    auto& body = planet.Add<PlanetBody>();
    body.sprite = AddPart<SpriteRenderer>(planet, "Ball", Art::Get("planets/ball"), BALL);
    body.shine = AddPart<SpriteRenderer>(planet, "Shine", Art::Get("planets/shine"), SHINE);
    body.glow = AddPart<SpriteRenderer>(planet, "Glow", Art::Get("planets/glow"), GLOW);
    body.ring = AddPart<SpriteRenderer>(planet, "Ring", Art::Get("planets/ring"), RING);
    body.samuraiSprite = AddHelmet(planet);
    body.tailParticles = AddPart<ParticleSystem>(planet, "Tail", Tail(), TAIL);
    body.coreParticles = AddPart<ParticleSystem>(planet, "Core", Embers(), EMBERS);
    // At the depth of the embers and so behind the ball, while the gold ones below are drawn in
    // front of the helmet.
    body.sparks = AddPart<ParticleSystem>(planet, "Sparks", Sparks(), EMBERS);
    body.goldSparks = AddPart<ParticleSystem>(planet, "SparksGold", Glints(), SPARKS);
    body.deathExplosion = AddPart<ParticleSystem>(planet, "DeathExplosion", Burst(), SPARKS);
    // A child of the explosion, so it is switched on and off with it. The body keeps no link of
    // its own to it. BALL places it behind the shards.
    AddPart<ParticleSystem>(body.deathExplosion->object(), "Shockwave", Shockwave(), BALL);
    body.deathExplosion->object().SetActive(false);
    return body;
}

scrPlanet& BuildPlanet(bool red, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(red ? "PlanetRed" : "PlanetBlue", parent);
    object.SetLocalPosition(Vec2(red ? 0 : 1, 0));
    object.SetLocalScale(scrPlanet::SCALE);

    auto& planet = object.Add<scrPlanet>();
    planet.isRed = red;
    planet.body = AddBody(object);
    planet.body->Wear(red ? Colors::Red : Colors::Blue);

    SceneObject& ring = planet.body->ring->object();
    // At scale 0 the ring cannot be seen until something enlarges it.
    ring.SetLocalScale(0.0f);
    ring.Add<scrRing>().planet = planet;
    return planet;
}

// Shares the planets' base order: one step in front of the rings, behind the tails and balls.
void FillMissMark(SceneObject& object) {
    object.Add<SpriteRenderer>(Art::Get("planets/miss")).sortingOrder = SortingOrders::PLANETS + MISS_MARK;
    object.Add<scrMissIndicator>();
}

}  // namespace

PlanetPair BuildPlanets(SceneObject* parent) {
    // Holds back waking until both `other` links are set; otherwise a planet could wake without
    // its partner.
    const WakeLater untilWired;
    // Braces evaluate from left to right, so red is always created before blue.
    const PlanetPair pair{BuildPlanet(true, parent), BuildPlanet(false, parent)};
    pair.red.other = pair.blue;
    pair.blue.other = pair.red;
    return pair;
}

Template MissMarkTemplate() {
    return {"MissMark", FillMissMark};
}

}  // namespace twofold
