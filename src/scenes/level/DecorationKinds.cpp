/*
 * Fits bodies of scenery with components that follow the beat, the loudness of the song or a path.
 * The functions only read arguments and fill in fields; the components do the rest while the level
 * runs. Colours, Trail, Drops and Hidden also change the body's own sprite, and Trail and Drops
 * read it first, so the order of several `with` lines on one body matters. Where a length is given
 * in beats, it is turned into seconds here.
 */
#include "scenes/level/DecorationKinds.h"

#include "audio/scrConductor.h"
#include "effects/EffectGates.h"
#include "effects/decoration/BeatDecorations.h"
#include "effects/decoration/SpriteInstantiater.h"
#include "effects/decoration/SpriteTrail.h"
#include "effects/decoration/Travellers.h"
#include "effects/scenery/Movers.h"
#include "effects/scenery/Painters.h"
#include "effects/scenery/Shakes.h"
#include "scenes/level/LevelSet.h"

namespace twofold {
namespace {

// These names are the words that repeat= accepts.
TWOFOLD_NAMED_ENUM(PathRepeat, Restart, Return, Once);

constexpr float TRAIL_STEPS_PER_SECOND = 50;

// What blinks on the beat holds still with minimum effects.
template <typename Decoration>
Decoration& AddBlinking(BehaviourJob& job) {
    // The component is added and then disabled rather than left out, so the caller can fill it in
    // and the line is checked the same with effects on or off.
    job.RequireSprite();
    auto& decoration = job.body.Add<Decoration>();
    decoration.SetEnabled(VisualEffectsAreOn());
    return decoration;
}

// loud= and quiet= are the multipliers wanted at the two ends, while the tracker works from a
// lesser one and the difference between two.
template <typename Tracker>
void ReadTracker(BehaviourJob& job, Tracker& tracker, float usualLoud, float usualQuiet) {
    tracker.freq = job.arguments.Integer("bin", 4, 0, scrConductor::SPECTRUM_BINS - 1);
    const float loud = job.arguments.Number("loud", usualLoud, 0, 10);
    // Silence takes the whole difference between the two multipliers off the lesser.
    tracker.minmultiplier = loud;
    // With loud 1.2 and quiet 0.7 the greater is 2.4 - 0.7 = 1.7. The difference is 0.5, and
    // silence gives 1.2 - 0.5 = 0.7, which is quiet= again.
    tracker.maxmultiplier = 2 * loud - job.arguments.Number("quiet", usualQuiet, 0, 10);
}

}  // namespace

void DecorationKinds::Pulse(BehaviourJob& job) {
    auto& pulse = job.body.Add<scrPulseOnBeat>();
    // to= is a factor on the height the body has at this moment: a body scaled to 2 swells to 2.3
    // with the usual 1.15. The scale must therefore be final before this runs.
    pulse.pulsewidth = job.body.localScale().y * job.arguments.Number("to", 1.15f, 0, 10);
    pulse.time = job.Seconds(0.5f);
}

// of= is required, so the empty fallback is never used.
void DecorationKinds::Colours(BehaviourJob& job) {
    job.arguments.Require("of");
    auto& changer = AddBlinking<scrColorChangeOnBeat>(job);
    changer.arrcolors = job.arguments.Colours("of", {});
    changer.currcolor = job.random.Integer(0, static_cast<int>(changer.arrcolors.size()));
    // Shows the starting colour at once instead of on the first change. With minimum effects the
    // changer is disabled, and this is the colour that stays.
    job.RequireSprite().color = changer.arrcolors[changer.currcolor];
}

void DecorationKinds::Opacities(BehaviourJob& job) {
    auto& changer = AddBlinking<scrOpacityChangeOnBeat>(job);
    changer.arrOpacity = job.arguments.Numbers("of", {1, 0.4f});
    const int steps = static_cast<int>(changer.arrOpacity.size());
    // A position in the list, so it must stay below its length. The random start leaves out the
    // upper end: two opacities give 0 or 1.
    changer.counter = job.arguments.Integer("first", job.random.Integer(0, steps), 0, steps - 1);
}

void DecorationKinds::Frames(BehaviourJob& job) {
    job.RequireSprite();
    // Read before the component is added, so a missing picture fails without leaving a component
    // that has no sprites.
    const std::vector<Sprite> pictures = job.arguments.Pictures("art");
    job.body.Add<scrFlipOnBeat>().sprites = pictures;
}

// One component handles one beat of the bar, so on=1,3 adds two with the same turn, length and
// ease. The list is read as floats, hence the rounding.
void DecorationKinds::Gear(BehaviourJob& job) {
    for (const float beat : job.arguments.Numbers("on", {1, 2, 3, 4})) {
        auto& gear = job.body.Add<scrACGear>();
        gear.beatInBar = RoundToInt(beat);
        gear.targetRot = job.arguments.Number("degrees", 30);
        gear.dur = job.Seconds(0.4f);
        gear.animCurve = job.arguments.Choice("ease", Ease::OutBack);
    }
}

void DecorationKinds::Swell(BehaviourJob& job) {
    ReadTracker(job, job.body.Add<scrVolumeTrackerScale>(), 1.2f, 0.7f);
}

// Unlike Swell, this goes through AddBlinking: it needs a sprite, and it is disabled with minimum
// effects.
void DecorationKinds::Flare(BehaviourJob& job) {
    ReadTracker(job, AddBlinking<scrVolumeTrackerFade>(job), 1.2f, 0.1f);
}

void DecorationKinds::Lantern(BehaviourJob& job) {
    job.body.Add<scrLanternShake>();
}

void DecorationKinds::Float(BehaviourJob& job) {
    auto& floating = job.body.Add<scrGfxFloat>();
    floating.amplitude = job.arguments.Number("by", 0.2f);
    floating.useLocalPos = true;
}

void DecorationKinds::Flipbook(BehaviourJob& job) {
    job.RequireSprite();
    const std::vector<Sprite> pictures = job.arguments.Pictures("art");
    auto& animator = job.body.Add<scrSpriteAnimator>();
    animator.sprites = pictures;
    // beats= is the length of one whole round, not of one picture: 8 pictures in half a second
    // make 16 per second.
    animator.fps = pictures.size() / job.Seconds(1);
}

void DecorationKinds::Tremble(BehaviourJob& job) {
    job.body.Add<ConstantShake>().strength = Vec3(job.arguments.Pair("by", Vec2(0.03f)), 0);
}

void DecorationKinds::Path(BehaviourJob& job) {
    const std::vector<float> numbers = job.arguments.Numbers("via", {});
    // Also covers a missing via=, which reads as an empty list. An odd count would make the loop
    // below read past the end.
    if (numbers.empty() || numbers.size() % 2 != 0) job.arguments.Fail("via= is a list of x,y,x,y...");
    const PathRepeat repeat = job.arguments.Choice("repeat", PathRepeat::Restart);

    auto& path = job.body.Add<PathAnimation>();
    // via=1,0,1,2 gives the two waypoints (1, 0) and (1, 2).
    for (size_t i = 0; i < numbers.size(); i += 2) path.waypoints.emplace_back(numbers[i], numbers[i + 1]);
    path.duration = job.Seconds(8);
    path.ease = job.arguments.Choice("ease", Ease::Linear);
    // Only Once ends. Return and Restart both run forever and differ in the loop mode alone.
    path.loops = repeat == PathRepeat::Once ? 1 : Tween::FOREVER;
    path.loopMode = repeat == PathRepeat::Return ? LoopMode::BackAndForth : LoopMode::Restart;
    path.playsAtOnce = !job.arguments.Flag("wait");
}

// The place moves rather than the body, so that a place that repeats brings it round again.
void DecorationKinds::Sail(BehaviourJob& job) {
    // Whatever else hangs from the same parent is carried along.
    auto& mover = job.body.parent()->Add<scrMove>();
    mover.velocity = job.arguments.Pair("velocity", {0.5f, 0});
    mover.waitTillSongStarts = job.arguments.Flag("wait");
    mover.decelerateOnFail = true;
}

void DecorationKinds::Steer(BehaviourJob& job) {
    auto& mover = job.body.Add<TrailSampleMovement>();
    // Get and not RequireSprite: this kind accepts a body without a sprite.
    mover.spriteRenderer = job.body.Get<SpriteRenderer>();
    mover.moveSpeed = job.arguments.Number("speed", 3);
}

void DecorationKinds::Trail(BehaviourJob& job) {
    // Tinted by the colour the sprite has now, so later changes to the sprite do not reach the
    // trail. After `with hidden` the alpha is already 0, and the trail would be invisible too.
    const Color colour = job.RequireSprite().color * job.arguments.Colour("colour", Colors::White.WithAlpha(0.4f));
    auto& trail = job.body.Add<SpriteTrail>();
    trail.setTrailLength(job.arguments.Integer("length", 8, 1, 60));
    trail.colorOverTime = {{0, colour}, {1, job.arguments.Colour("to", colour.WithAlpha(0))}};
    // wind= is in units per second, but the trail moves once per fixed step: wind=1,0 becomes 0.02
    // a step. This goes together with the FixedStep cycle set below.
    trail.velocity = Vec3(job.arguments.Pair("wind", Vec2(0)) / TRAIL_STEPS_PER_SECOND, 0);
    trail.updateCycle = SpriteTrail::UpdateCycle::FixedStep;
    // Each copy is one step further back, and none may end up behind what lies at the same depth.
    job.RequireSprite().sortingOrder += trail.TrailLength();
}

void DecorationKinds::Drops(BehaviourJob& job) {
    SpriteRenderer& owner = job.RequireSprite();
    auto& dropper = job.body.Add<SpriteInstantiater>();
    dropper.mySprite = job.arguments.Picture("art", "effects/spark");
    dropper.color = job.arguments.Colour("colour", Colors::White);
    // every= is the gap between drops and beats= how long each one lives, so together they set how
    // many are visible at once.
    dropper.delay = job.set.Seconds(job.arguments.Number("every", 0.25f, 0.05f, 64));
    dropper.spriteAliveTime = job.Seconds(2);
    dropper.sortingLayer = owner.sortingLayer;
    // The drops take the old order and the owner moves up by one, so it is drawn in front of them:
    // from 3, the drops get 3 and the owner 4.
    dropper.sortingOrder = owner.sortingOrder++;
}

// Only the alpha changes. The renderer stays, so other behaviours that need a sprite still find
// one.
void DecorationKinds::Hidden(BehaviourJob& job) {
    job.RequireSprite().color.a = 0;
}

}  // namespace twofold
