// The kinds of `with`, each called once for every body of the scenery line above. To add one, write its function, list
// it in KINDS and describe it in docs/scenery.md.
#include "effects/backdrop/SceneryMotions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/level/LevelSet.h"

namespace twofold {
namespace {

constexpr float FEWEST_BEATS = 0.01f;
constexpr float MOST_BEATS = 1000;

float Seconds(BehaviourJob& job, float usualBeats) {
    return job.set.Seconds(job.arguments.Number("beats", usualBeats, FEWEST_BEATS, MOST_BEATS));
}

void RequireSprite(BehaviourJob& job) {
    if (!job.body.Get<SpriteRenderer>()) job.arguments.Fail("this needs a sprite or a scatter above it");
}

ScenerySwing& AddSwing(BehaviourJob& job) {
    auto& swing = job.body.Add<ScenerySwing>();
    swing.periodSeconds = Seconds(job, 4);
    swing.phase = job.arguments.Number("phase", job.random.Value());
    return swing;
}

void Spin(BehaviourJob& job) {
    job.body.Add<ScenerySpin>(job.arguments.Number("degrees", 360) / Seconds(job, 16));
}

void Sway(BehaviourJob& job) {
    AddSwing(job).degrees = job.arguments.Number("degrees", 5);
}

void Bob(BehaviourJob& job) {
    AddSwing(job).distance = job.arguments.Pair("by", {0, 0.1f});
}

void Breathe(BehaviourJob& job) {
    AddSwing(job).stretch = job.arguments.Pair("by", Vec2(0.05f));
}

void Shimmer(BehaviourJob& job) {
    RequireSprite(job);
    AddSwing(job).dimming = job.arguments.Number("by", 0.5f, 0, 1);
}

void Beacon(BehaviourJob& job) {
    RequireSprite(job);
    auto& beacon = job.body.Add<SceneryBeacon>();
    beacon.everyBeats = job.arguments.Integer("every", 1, 1, 64);
    beacon.firstBeat = job.arguments.Integer("first", job.random.Integer(0, beacon.everyBeats), 0, 64);
    beacon.restingOpacity = job.arguments.Number("rest", beacon.restingOpacity, 0, 1);
    beacon.fadeSeconds = Seconds(job, 1);
}

struct BehaviourKind {
    std::string_view name;
    void (*add)(BehaviourJob&);
};

constexpr BehaviourKind KINDS[] = {
    {"spin", Spin}, {"sway", Sway}, {"bob", Bob}, {"breathe", Breathe}, {"shimmer", Shimmer}, {"beacon", Beacon},
};

}  // namespace

void AddBehaviour(BehaviourJob& job) {
    FindKind(KINDS, job.arguments.statement()).add(job);
}

}  // namespace twofold
