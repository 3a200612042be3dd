// The kinds of `with`, each called once for every body of the scenery line above. To add one, write its function, list
// it in KINDS and describe it in docs/scenery.md.
#include "effects/backdrop/SceneryMotions.h"
#include "effects/scenery/Movers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/level/DecorationKinds.h"
#include "scenes/level/LevelSet.h"

namespace twofold {
namespace {

// The lower bound keeps durations above zero, because Spin and Flipbook divide by them.
constexpr float FEWEST_BEATS = 0.01f;
constexpr float MOST_BEATS = 1000;

// The base of the four swinging kinds, which differ only in the field they set on the result. Each
// call adds a component of its own, so sway and bob can be combined on one body.
ScenerySwing& AddSwing(BehaviourJob& job) {
    auto& swing = job.body.Add<ScenerySwing>();
    swing.periodSeconds = job.Seconds(4);
    // A random phase keeps the bodies of one line from moving in step; phase= gives them all the
    // same one. The random value is drawn either way, as it is an argument of the call.
    swing.phase = job.arguments.Number("phase", job.random.Value());
    return swing;
}

// degrees= is the angle covered in beats=. With beats lasting half a second, degrees=90 beats=8
// gives 90 / 4 = 22.5 degrees per second.
void Spin(BehaviourJob& job) {
    job.body.Add<scrRotate>().degreesPerSecond = job.arguments.Number("degrees", 360) / job.Seconds(16);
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

// The sprite is checked first, so a body without one fails before a swing is added to it.
void Shimmer(BehaviourJob& job) {
    job.RequireSprite();
    AddSwing(job).dimming = job.arguments.Number("by", 0.5f, 0, 1);
}

void Beacon(BehaviourJob& job) {
    job.RequireSprite();
    auto& beacon = job.body.Add<SceneryBeacon>();
    beacon.everyBeats = job.arguments.Integer("every", 1, 1, 64);
    // Depends on everyBeats being set above. The upper end of the random range is left out, so
    // every=4 starts on one of 0 to 3.
    beacon.firstBeat = job.arguments.Integer("first", job.random.Integer(0, beacon.everyBeats), 0, 64);
    beacon.restingOpacity = job.arguments.Number("rest", beacon.restingOpacity, 0, 1);
    beacon.fadeSeconds = job.Seconds(1);
}

// FindKind compares name with the first word of the line, so that field must keep its name.
struct BehaviourKind {
    std::string_view name;
    void (*add)(BehaviourJob&);
};

// Searched from the top, and the first match wins, so a name may stand here only once. An unknown
// kind is answered with these names in this order.
constexpr BehaviourKind KINDS[] = {
    {"spin", Spin},
    {"sway", Sway},
    {"bob", Bob},
    {"breathe", Breathe},
    {"shimmer", Shimmer},
    {"beacon", Beacon},
    {"pulse", DecorationKinds::Pulse},
    {"colours", DecorationKinds::Colours},
    {"opacities", DecorationKinds::Opacities},
    {"frames", DecorationKinds::Frames},
    {"gear", DecorationKinds::Gear},
    {"swell", DecorationKinds::Swell},
    {"flare", DecorationKinds::Flare},
    {"lantern", DecorationKinds::Lantern},
    {"float", DecorationKinds::Float},
    {"flipbook", DecorationKinds::Flipbook},
    {"tremble", DecorationKinds::Tremble},
    {"path", DecorationKinds::Path},
    {"sail", DecorationKinds::Sail},
    {"steer", DecorationKinds::Steer},
    {"trail", DecorationKinds::Trail},
    {"drops", DecorationKinds::Drops},
    {"hidden", DecorationKinds::Hidden},
};

}  // namespace

// beats= is accepted only by the kinds that call this, and each passes its own usual length.
float BehaviourJob::Seconds(float usualBeats) {
    return set.Seconds(arguments.Number("beats", usualBeats, FEWEST_BEATS, MOST_BEATS));
}

// Fail does not return, so the renderer fetched below is one that is already there.
SpriteRenderer& BehaviourJob::RequireSprite() {
    if (!body.Get<SpriteRenderer>()) arguments.Fail("this needs a sprite or a scatter above it");
    return body.Require<SpriteRenderer>();
}

// An unknown kind throws before the body is touched.
void AddBehaviour(BehaviourJob& job) {
    FindKind(KINDS, job.arguments.statement()).add(job);
}

}  // namespace twofold
