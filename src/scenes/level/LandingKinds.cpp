/*
 * Turns the arguments of an `effect` line into effect components, added through the job and filled
 * in while the level is built, to act later when a landing or the song sets them off. The
 * functions for scenery find their objects through TargetPieces or TargetBodies, so the pieces
 * must already have been built and named. Kinds that minimum effects leave out pass through
 * OnlyWithFullEffects. StopTime, Quake and Kick work differently: they put callbacks into an
 * ffxCallFunction, and these drive a component that several lines can share.
 */
#include "scenes/level/LandingKinds.h"

#include "effects/EffectGates.h"
#include "effects/backdrop/SceneryPiece.h"
#include "effects/decoration/Jolts.h"
#include "effects/decoration/Travellers.h"
#include "effects/landing/Bursts.h"
#include "effects/landing/CameraEffects.h"
#include "effects/landing/FloorEffects.h"
#include "effects/landing/ScreenEffects.h"
#include "effects/landing/SpriteEffects.h"
#include "effects/landing/SwitchEffects.h"
#include "gameplay/camera/scrCamera.h"
#include "scenes/level/EffectJob.h"

namespace twofold {
namespace {

TWOFOLD_NAMED_ENUM(BurstShape, Diamond, Double, Circle, Heart);
TWOFOLD_NAMED_ENUM(ButterflyColours, Plain, Random, Planets);

constexpr float USUAL_CAMERA_SIZE = 5;
constexpr int MOST_FLOORS = 1000;
const Color SNOW_VEIL = Color::Rgb(0xB8CCEB, 0.25f);

// A checkpoint's replay fires effects whatever the settings, so with minimum effects this kind is taken off again.
template <typename Effect>
Effect& OnlyWithFullEffects(Effect& effect) {
    effect.disableIfMinFx = true;
    // Callers go on filling in fields through the returned reference, so the component has to
    // outlive this call even when it is taken off.
    if (!VisualEffectsAreOn()) effect.Remove();
    return effect;
}

// `view` is a factor on the usual size, not a size: Jerk's usual 0.75 gives 0.75 * 5 = 3.75, and
// the bounds 0.2 and 10 stand for sizes 1 and 50.
float CameraSize(EffectJob& job, float usualView) {
    return USUAL_CAMERA_SIZE * job.arguments.Number("view", usualView, 0.2f, 10);
}

// Gives the one object that holds each whole piece, for effects that treat a piece as a unit. A
// scatter counts once here, however many bodies it has.
std::vector<SceneObject*> TargetPieces(EffectJob& job) {
    std::vector<SceneObject*> objects;
    for (const BuiltPiece& built : job.set.Pieces(job.arguments, "target")) objects.push_back(&built.piece->object());
    return objects;
}

// Gives every body of the named pieces in one list, so a scatter of twelve yields twelve entries
// and the caller adds twelve effects.
std::vector<SceneObject*> TargetBodies(EffectJob& job) {
    std::vector<SceneObject*> bodies;
    for (const BuiltPiece& built : job.set.Pieces(job.arguments, "target")) {
        bodies.insert(bodies.end(), built.bodies.begin(), built.bodies.end());
    }
    return bodies;
}

// Lines on many floors share one, so that a new jolt takes over from the last.
template <typename Kind>
Handle<Kind> SharedJolt(SceneObject& object) {
    Kind* existing = object.Get<Kind>();
    return existing ? *existing : object.Add<Kind>();
}

// These move the object that holds the piece, which leaves the piece itself to `effect move`.
SceneObject& JoltMount(SceneObject& piece) {
    // The mount is recognised by its name alone, so Quake and Kick lines on the same piece all end
    // up with one mount instead of nesting a new one each time. Renaming it in one place only
    // would break that.
    if (piece.parent()->name == "Jolt") return *piece.parent();
    SceneObject& mount = piece.parent()->CreateChild("Jolt");
    piece.SetParent(&mount);
    return mount;
}

// With `delay=` the song starts it, and without, the landing does.
template <typename Landing, typename Timed, typename Configure>
void AddLandingOrTimed(EffectJob& job, Configure configure) {
    // Just the chosen branch adds a component. `configure` has to be a generic lambda, since it is
    // called with either of two types, and both must have the fields it sets.
    job.arguments.Has("delay") ? configure(job.AddTimed<Timed>()) : configure(job.Add<Landing>());
}

}  // namespace

void LandingKinds::Jerk(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxJerkCam>());
    effect.size = CameraSize(job, 0.75f);
    effect.shouldSkewAngle = job.arguments.Flag("skew", true);
}

void LandingKinds::Restore(EffectJob& job) {
    job.Add<ffxCamRestore>();
}

void LandingKinds::Snap(EffectJob& job) {
    OnlyWithFullEffects(job.Add<ffxCamInst>());
}

void LandingKinds::Follow(EffectJob& job) {
    // Left out together with `snap`, without which a camera that stands still would lose the planets.
    OnlyWithFullEffects(job.Add<ffxCamMove>()).follow = job.arguments.Flag("on", true);
}

void LandingKinds::Zoom(EffectJob& job) {
    auto& effect = job.Add<ffxCamSetParams>();
    effect.size = CameraSize(job, 1);
    // Zero unless the line gives a length, and the default of `pulse` below depends on it: an
    // instant zoom keeps pulsing, one of half a second does not.
    effect.tweenDuration = job.Seconds(0);
    // The next pulse would cut a slow zoom short.
    effect.isPulsing = job.arguments.Flag("pulse", effect.tweenDuration == 0);
    effect.isMoving = true;
}

void LandingKinds::Lead(EffectJob& job) {
    auto& effect = job.Add<ffxSetOffset>();
    const Vec2 offset = job.arguments.Pair("to", Vec2(0));
    effect.xoffset = offset.x;
    effect.yoffset = offset.y;
}

void LandingKinds::Pulse(EffectJob& job) {
    auto& effect = job.Add<ffxPulseMag>();
    effect.pulsemag = job.arguments.Number("by", 0.6f, -3, 3);
    effect.justOnce = job.arguments.Flag("once", true);
}

void LandingKinds::Rattle(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxCamShake>());
    effect.strength = job.arguments.Number("strength", 0.3f, 0, 5);
    effect.duration = job.Seconds(1);
}

void LandingKinds::Veil(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxFlash>());
    effect.flashstyle = job.arguments.Choice("style", ffxFlashStyle::FlashEx);
    effect.color = job.arguments.Colour("colour", Colors::White.WithAlpha(0.3f));
    // Read after `colour`, because the default is that same colour at alpha 0: the veil then fades
    // out without shifting in hue.
    effect.secondaryColor = job.arguments.Colour("to", effect.color.WithAlpha(0));
    // One style counts the conductor's beats, the other half turns of the planets.
    const bool countsConductorBeats = effect.flashstyle == ffxFlashStyle::Reverse;
    // Dividing by the length of one beat at the first tempo turns seconds into conductor beats. At
    // 120 bpm a beat is 0.5 seconds, so a veil of 1 second becomes 2.
    effect.timeInCrotchets = countsConductorBeats ? job.Seconds(1) / job.set.Seconds(1) : job.LastingFloorBeats(1);
}

void LandingKinds::Backdrop(EffectJob& job) {
    auto& effect = job.Add<ffxBgColor>();
    effect.color = job.arguments.Colour("to", job.set.level.palette.sky);
    effect.fadeTime = job.Seconds(2);
}

void LandingKinds::Glitch(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxGlitchFilter>());
    effect.enable = job.arguments.Flag("on", true);
}

void LandingKinds::Blizzard(EffectJob& job) {
    auto& snow = job.AddTimed<ffxTweenBlizzardPlus>();
    snow.hifiEffect = true;
    snow.endOpacity = job.arguments.Number("to", 1, 0, 1);
    // The default start is the opposite of the end, so `to` must be read first: to=1 brings snow
    // in from 0, and to=0 clears it away from 1.
    snow.startOpacity = job.arguments.Number("from", snow.endOpacity > 0 ? 0 : 1, 0, 1);
    snow.durationBeats = job.LastingFloorBeats(4);

    auto& veil = job.Add<ffxLowQualityBlizzard>();
    // The veil follows the snow's end opacity: to=0.5 gives alpha 0.25 * 0.5 = 0.125, and to=0 an
    // invisible veil.
    veil.color = SNOW_VEIL.WithAlpha(SNOW_VEIL.a * snow.endOpacity);
    veil.crotchets = job.Seconds(4) / job.set.Seconds(1);
}

void LandingKinds::StopTime(EffectJob& job) {
    const Handle<Hitstop> stop = SharedJolt<Hitstop>(job.set.rig.camera.object());
    const float seconds = job.Seconds(0.25f);
    // The handle and the length are captured by value, since the callback runs long after this
    // function's locals are gone.
    OnlyWithFullEffects(job.Add<ffxCallFunction>()).ue.emplace_back([stop, seconds] { stop->Stop(seconds); });
}

void LandingKinds::Reveal(EffectJob& job) {
    for (SceneObject* piece : TargetPieces(job)) {
        // Capturing by reference holds here because AddLandingOrTimed calls the lambda before it
        // returns.
        AddLandingOrTimed<ffxFadeIn, ffxFadeInPlus>(job, [&](auto& effect) {
            effect.objFade = piece;
            effect.value = job.arguments.Number("to", 1, 0, 1);
            effect.time = job.Seconds(1);
        });
    }
}

void LandingKinds::Blink(EffectJob& job) {
    for (SceneObject* piece : TargetPieces(job)) {
        AddLandingOrTimed<ffxFlashSprite, ffxFlashSpritePlus>(job, [&](auto& effect) {
            // Unlike Reveal, which stays with minimum effects, a blink is dropped.
            OnlyWithFullEffects(effect).objFade = piece;
            effect.time = job.Seconds(1);
        });
    }
}

void LandingKinds::Dye(EffectJob& job) {
    for (SceneObject* piece : TargetPieces(job)) {
        auto& effect = job.Add<ffxHueSpriteTween>();
        effect.spriteObject = piece;
        effect.color = job.arguments.Colour("to", Colors::White);
        effect.time = job.Seconds(1);
    }
}

void LandingKinds::Slide(EffectJob& job) {
    for (SceneObject* body : TargetBodies(job)) {
        auto& effect = job.Add<ffxSpriteMove>();
        effect.targetSprite = body;
        // A body made by SceneryJob::AddBody sits under a place of its own, and this position is
        // local to that place. Sliding a scatter to 0,0 therefore sends each body back to its own
        // spot rather than gathering them all at one point.
        effect.targetLocalPosition = job.arguments.Pair("to", Vec2(0));
        effect.offsetBeats = job.FloorBeats(job.arguments.Number("delay", 0));
        effect.durationBeats = job.LastingFloorBeats(1);
        effect.ease = job.arguments.Choice("ease", Ease::OutCubic);
    }
}

void LandingKinds::Twist(EffectJob& job) {
    for (SceneObject* body : TargetBodies(job)) {
        auto& effect = job.Add<ffxSpriteRotate>();
        effect.spriteObject = body;
        effect.angleDegrees.z = job.arguments.Number("to", 0);
        effect.rotateMode = job.arguments.Choice("way", RotateMode::Whole);
        // Passed as a negated count of floor beats, whereas Dye and Grow give their effects'
        // `time` in positive seconds. Keep the sign when changing the length.
        effect.time = -job.LastingFloorBeats(1);
    }
}

void LandingKinds::Crank(EffectJob& job) {
    for (SceneObject* body : TargetBodies(job)) {
        auto& effect = job.AddLasting<ffxRotateObjPlus>(1, Ease::OutBack);
        effect.objRot = body;
        effect.targetAngle = job.arguments.Number("by", 90);
    }
}

void LandingKinds::Grow(EffectJob& job) {
    for (SceneObject* body : TargetBodies(job)) {
        auto& effect = job.Add<ffxSpriteScale>();
        effect.spriteObject = body;
        // Relative to the scale that the body has while the level is built, not when the effect
        // fires. A body built at 1.5 goes to 3 with to=2,2, and a later line with to=1,1 brings it
        // back to 1.5 instead of leaving it at 3.
        effect.scale = body->localScale() * Vec3(job.arguments.Pair("to", Vec2(1)), 1);
        effect.time = job.Seconds(1);
        effect.ease = job.arguments.Choice("ease", Ease::OutBack);
    }
}

void LandingKinds::Quake(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxCallFunction>());
    const float strength = job.arguments.Number("strength", 0.2f, 0, 5);
    const float seconds = job.Seconds(0.5f);
    for (SceneObject* piece : TargetPieces(job)) {
        // One component carries a callback for each piece, so a single landing shakes them all.
        effect.ue.emplace_back([shake = SharedJolt<Screenshake>(JoltMount(*piece)), strength, seconds] {
            // Set anew at each landing and before the shake starts, because lines with different
            // lengths share this Screenshake.
            shake->time = seconds;
            shake->Shake(strength);
        });
    }
}

void LandingKinds::Kick(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxCallFunction>());
    const Vec3 push(job.arguments.Pair("by", {0, -0.3f}), 0);
    const float seconds = job.Seconds(0.5f);
    for (SceneObject* piece : TargetPieces(job)) {
        effect.ue.emplace_back([kick = SharedJolt<Kickback>(JoltMount(*piece)), push, seconds] {
            kick->time = seconds;
            // The strength is the length of the push: by=0.3,0.4 gives 0.5, and the default 0,-0.3
            // gives 0.3. The direction goes in separately through the push itself.
            kick->intensity = glm::length(push);
            kick->Kick(push);
        });
    }
}

void LandingKinds::Travel(EffectJob& job) {
    for (SceneObject* body : TargetBodies(job)) {
        // Checked body by body before the effect is added, as the effect switches a path that the
        // body already has and does not create one.
        if (!body->Get<PathAnimation>()) job.arguments.Fail("target= must name scenery that has \"with path\"");
        auto& effect = job.Add<ffxScriptEnable>();
        effect.path = body->Get<PathAnimation>();
        effect.enable = job.arguments.Flag("on", true);
    }
}

void LandingKinds::Pace(EffectJob& job) {
    job.Add<ffxSpeed>().speed = job.arguments.Number("to", 1, 0, 20);
}

void LandingKinds::Burst(EffectJob& job) {
    auto& effect = OnlyWithFullEffects(job.Add<ffxPADiamond>());
    const BurstShape shape = job.arguments.Choice("shape", BurstShape::Diamond);
    // Circle and Heart replace the diamond, so they hide it as well as setting their own flag.
    // Double keeps it and sets only `doubleDiamond`, and Diamond leaves all four flags false.
    effect.hideDiamond = shape == BurstShape::Circle || shape == BurstShape::Heart;
    effect.doubleDiamond = shape == BurstShape::Double;
    effect.circle = shape == BurstShape::Circle;
    effect.heart = shape == BurstShape::Heart;
    effect.color = job.arguments.Colour("colour", job.set.level.palette.accent);
}

void LandingKinds::Butterflies(EffectJob& job) {
    auto& effect = job.Add<ffxButterflyCircle>();
    const ButterflyColours colours = job.arguments.Choice("colours", ButterflyColours::Plain);
    effect.butterflyCount = job.arguments.Integer("count", effect.butterflyCount, 1, 120);
    effect.butterflyColor = job.arguments.Colour("colour", job.set.level.palette.accent);
    // One choice sets both flags, so they are never on together; Plain leaves both off.
    effect.randomColor = colours == ButterflyColours::Random;
    effect.planetColors = colours == ButterflyColours::Planets;
}

void LandingKinds::Farewell(EffectJob& job) {
    job.Add<scrButterfliesOnFail>();
}

void LandingKinds::Bridge(EffectJob& job) {
    auto& effect = job.Add<ffxLightBridge>();
    const int count = job.arguments.Integer("count", 4, 1, MOST_FLOORS);
    effect.turnOff = !job.arguments.Flag("on", true);
    // The default depends on `turnOff`, which must be set first. With count=4, lighting starts 2
    // floors ahead and switching off starts at -4, behind the landing. As `count` stops at
    // MOST_FLOORS, the negated default stays within the bounds too.
    effect.tilesAhead = job.arguments.Integer("ahead", effect.turnOff ? -count : 2, -MOST_FLOORS, MOST_FLOORS);
    // The range leaves out the floor it starts from, so 4 floors give 3 and a single floor gives
    // 0.
    effect.tileRange = count - 1;
    effect.brightness = job.arguments.Number("brightness", 0.25f, 0, 1);
    effect.color = job.arguments.Colour("colour", job.set.level.palette.accent);
}

}  // namespace twofold
