// The kinds of `effect`. To add one, write its function, list it in KINDS and describe it in docs/scenery.md.
#include "effects/EffectGates.h"
#include "effects/backdrop/EndlessRenderers.h"
#include "effects/backdrop/ffxSceneryPlus.h"
#include "effects/ffxSetHitsound.h"
#include "effects/filters/ffxBloomPlus.h"
#include "effects/filters/ffxSetFilterPlus.h"
#include "effects/screen/ffxCameraPlus.h"
#include "effects/screen/ffxFlashPlus.h"
#include "effects/screen/ffxHallOfMirrorsPlus.h"
#include "effects/screen/ffxShakeScreenPlus.h"
#include "effects/track/ffxChangeTrack.h"
#include "effects/track/ffxMoveFloorPlus.h"
#include "effects/track/ffxRecolorFloorPlus.h"
#include "gameplay/camera/scrCamera.h"
#include "levels/scrLevelMaker.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "scenes/level/CreatureKinds.h"
#include "scenes/level/EffectJob.h"
#include "scenes/level/LandingKinds.h"

namespace twofold {
namespace {

// "+3" and "-3" count from the effect's floor; anything else is a floor as in at=, the first from there on.
int FloorNamed(EffectJob& job, std::string_view key, int usual) {
    // A missing key gives the usual floor as it is, without clamping.
    if (!job.arguments.Has(key)) return usual;
    const std::string text = job.arguments.Text(key);
    if (text.starts_with('+') || text.starts_with('-')) {
        const std::optional<int> step = Strings::ParseInt(text);
        if (!step) job.arguments.Fail(text + " is not a number of floors");
        const int last = static_cast<int>(job.set.rig.levelMaker.listFloors.size()) - 1;
        // A step past either end stops at that end. On floor 5 of a track whose last floor is 20,
        // "-8" is cut to -5 and gives floor 0, and "+30" is cut to 15 and gives floor 20.
        return job.floor.seqID + std::clamp(*step, -job.floor.seqID, last - job.floor.seqID);
    }
    const std::vector<int> floors = job.set.Floors(job.arguments, key);
    // The search needs the floors in ascending order and at least one of them. With 4, 12 and 20
    // named, an effect on floor 12 gets 12, one on 13 gets 20, and one on 21, with nothing left
    // ahead, gets the last, 20.
    const auto next = std::ranges::lower_bound(floors, job.floor.seqID);
    return next == floors.end() ? floors.back() : *next;
}

// Without from= and to= the range is the whole track, from floor 0 to the last one.
template <typename Effect>
void ReadFloorRange(EffectJob& job, Effect& effect) {
    effect.start = FloorNamed(job, "from", 0);
    effect.end = FloorNamed(job, "to", static_cast<int>(job.set.rig.levelMaker.listFloors.size()) - 1);
}

// The two colours fall back to those of the level's own track, but the pattern falls back to
// Single whatever the level uses.
template <typename Effect>
void ReadTrackColours(EffectJob& job, Effect& effect) {
    effect.color1 = job.arguments.Colour("colour", job.set.level.track.colour);
    effect.color2 = job.arguments.Colour("second", job.set.level.track.secondColour);
    effect.colorType = job.arguments.Choice("pattern", TrackColorType::Single);
}

// Keys left out take the neutral values, not those of the camera line before: a line without turn=
// turns the view back to 0, and one without view= sets a zoom of 1.
void MoveCamera(EffectJob& job) {
    auto& effect = job.AddLasting<ffxCameraPlus>(4, Ease::InOutSine);
    const Vec2 offset = job.arguments.Pair("offset", Vec2(0));
    effect.targetX = offset.x;
    effect.targetY = offset.y;
    effect.targetRot = job.arguments.Number("turn", 0);
    effect.targetZoom = job.arguments.Number("view", 1, 0.2f, 10);
    effect.movementType = job.arguments.Choice("follow", CamMovementType::Player);
    effect.dontDisable = job.arguments.Flag("always");
    // always= keeps the move when minimum effects take the others out, for a level that cannot be
    // played without it.
    effect.disableIfMinFx = !effect.dontDisable;
    // The camera's own rotation would otherwise undo the turn in every frame.
    if (effect.targetRot != 0) job.set.rig.camera.editorRotation = true;
}

void Flash(EffectJob& job) {
    auto& effect = job.AddLasting<ffxFlashPlus>(1, Ease::Linear);
    effect.startColor = job.arguments.Colour("colour", Colors::White.WithAlpha(0.3f));
    // Reads startColor, so it must follow the line above. By default the flash fades to the same
    // colour with no alpha, which keeps it from shifting towards another hue.
    effect.endColor = job.arguments.Colour("to", effect.startColor.WithAlpha(0));
    effect.FG = job.arguments.Flag("front");
    effect.disableIfMinFx = true;
}

void Shake(EffectJob& job) {
    auto& effect = job.AddLasting<ffxShakeScreenPlus>(1, Ease::Linear);
    effect.strength = job.arguments.Number("strength", 0.15f, 0, 5);
    effect.intensity = job.arguments.Number("pace", 1, 0, 10);
    effect.fadeOut = job.arguments.Flag("fade", true);
    effect.disableIfMinFx = true;
}

void SetFilter(EffectJob& job) {
    job.arguments.Require("name");
    auto& effect = job.AddTimed<ffxSetFilterPlus>();
    // name= is required above, so Grayscale is never chosen by default; it only tells Choice which
    // enum to look in.
    effect.filter = job.arguments.Choice("name", Filter::Grayscale);
    effect.enableFilter = job.arguments.Flag("on", true);
    effect.intensity = job.arguments.Number("strength", 1);
    effect.disableOthers = job.arguments.Flag("alone");
    effect.disableIfMinFx = true;
}

void Bloom(EffectJob& job) {
    auto& effect = job.AddTimed<ffxBloomPlus>();
    effect.enableBloom = job.arguments.Flag("on", true);
    effect.threshold = job.arguments.Number("threshold", 0.6f, 0, 1);
    effect.intensity = job.arguments.Number("strength", 0.5f, 0, 10);
    effect.color = job.arguments.Colour("colour", Colors::White);
    effect.hifiEffect = effect.disableIfMinFx = true;
}

void Mirrors(EffectJob& job) {
    auto& effect = job.AddTimed<ffxHallOfMirrorsPlus>();
    effect.enableHOM = job.arguments.Flag("on", true);
    effect.disableIfMinFx = true;
}

void Recolour(EffectJob& job) {
    auto& effect = job.AddTimed<ffxRecolorFloorPlus>();
    ReadFloorRange(job, effect);
    ReadTrackColours(job, effect);
    // Counted in beats of the music and turned straight into seconds, so unlike the lengths read
    // through AddLasting it does not depend on the speed of the floor.
    effect.colorAnimDuration = job.set.Seconds(job.arguments.Number("cycle", 4, 0.1f, 1000));
    effect.pulseType = job.arguments.Choice("wave", TrackColorPulse::None);
    effect.pulseLength = job.arguments.Integer("length", effect.pulseLength, 1, 1000);
    // Without style= the recoloured floors get the style that the level maker already uses.
    effect.style = job.arguments.Choice("style", static_cast<TrackStyle>(job.set.rig.levelMaker.lm2->styleNum));
}

// Several keys may be left out: the defaults describe a floor with no offset or turn, at full size
// and fully opaque.
void MoveFloors(EffectJob& job) {
    auto& effect = job.AddLasting<ffxMoveFloorPlus>(1, Ease::OutSine);
    ReadFloorRange(job, effect);
    const Vec2 offset = job.arguments.Pair("offset", Vec2(0));
    effect.targetX = offset.x;
    effect.targetY = offset.y;
    effect.targetRot = job.arguments.Number("turn", 0);
    effect.targetScale = job.arguments.Number("scale", 1);
    effect.targetOpacity = job.arguments.Number("opacity", 1, 0, 1);
}

void ChangeTrack(EffectJob& job) {
    auto& effect = job.Add<ffxChangeTrack>();
    ReadTrackColours(job, effect);
    // Lets through only the two patterns that stand still and points to the other effect for the
    // rest.
    if (effect.colorType != TrackColorType::Single && effect.colorType != TrackColorType::Stripes) {
        job.arguments.Fail("a track is Single or Stripes; \"effect recolour\" has the moving patterns");
    }
    effect.animationType = job.arguments.Choice("appear", TrackAnimationType::None);
    effect.animationType2 = job.arguments.Choice("disappear", TrackAnimationType2::None);
}

void SetHitsound(EffectJob& job) {
    auto& effect = job.Add<ffxSetHitsound>();
    effect.hitSound = job.arguments.Choice("sound", job.set.level.hitSound);
    effect.volume = job.arguments.Number("volume", job.set.level.hitSoundVolume, 0, 1);
}

// The common part of the scenery kinds: finds the targets while the level is built, and stores one
// function that applies change to each of them when the effect plays. The result is returned for
// kinds such as Glint that set further fields.
ffxSceneryPlus& ChangeScenery(EffectJob& job, std::function<void(SceneryPiece&, Transition)> change) {
    std::vector<Handle<SceneryPiece>> targets;
    for (const BuiltPiece& built : job.set.Pieces(job.arguments, "target")) targets.emplace_back(built.piece);
    auto& effect = job.AddLasting<ffxSceneryPlus>(2, Ease::InOutSine);
    // The stored function outlives the job, so it owns its list of targets. For the same reason
    // the callers capture their numbers by value and nothing of the job.
    effect.change = [targets = std::move(targets), change = std::move(change)](Transition transition) {
        for (const Handle<SceneryPiece>& target : targets) change(*target, transition);
    };
    return effect;
}

void Fade(EffectJob& job) {
    const float opacity = job.arguments.Number("to", 1, 0, 1);
    ChangeScenery(job, [opacity](SceneryPiece& piece, Transition t) { piece.FadeTo(opacity, t); });
}

// Jumps to the peak and then fades to nothing, so the opacity the piece had before does not matter
// and it always ends invisible.
void Glint(EffectJob& job) {
    const float peak = job.arguments.Number("from", 1, 0, 1);
    auto& effect = ChangeScenery(job, [peak](SceneryPiece& piece, Transition t) {
        piece.SetOpacity(peak);
        piece.FadeTo(0, t);
    });
    effect.passing = effect.disableIfMinFx = true;
}

void Tint(EffectJob& job) {
    const Color colour = job.arguments.Colour("to", Colors::White);
    ChangeScenery(job, [colour](SceneryPiece& piece, Transition t) { piece.TintTo(colour, t); });
}

void Move(EffectJob& job) {
    const Vec2 offset = job.arguments.Pair("to", Vec2(0));
    ChangeScenery(job, [offset](SceneryPiece& piece, Transition t) { piece.MoveTo(offset, t); });
}

void Turn(EffectJob& job) {
    const float degrees = job.arguments.Number("to", 0);
    ChangeScenery(job, [degrees](SceneryPiece& piece, Transition t) { piece.TurnTo(degrees, t); });
}

// A factor of 1 is the default, so a line without to= brings the piece to its plain size.
void Scale(EffectJob& job) {
    const Vec2 factor = job.arguments.Pair("to", Vec2(1));
    ChangeScenery(job, [factor](SceneryPiece& piece, Transition t) { piece.ScaleTo(factor, t); });
}

void BlendSky(EffectJob& job) {
    const WorldPalette& palette = job.set.level.palette;
    // The default is the level's own palette, so a line without colours= blends back to the sky
    // the level began with.
    const std::vector<Color> colours = job.arguments.Colours("colours", {palette.sky, palette.horizon});
    for (const BuiltPiece& built : job.set.Pieces(job.arguments, "target")) {
        // Checks all targets while the level is built, so a wrong one is reported with its line
        // instead of going wrong in the middle of the song.
        if (!built.bodies.at(0)->Get<SkyGradient>()) job.arguments.Fail("target= must name a sky");
    }
    ChangeScenery(job, [colours](SceneryPiece& piece, Transition t) {
        piece.renderers.front()->object().Require<SkyGradient>().BlendTo(colours, t);
    });
}

// name must keep its name for FindKind, which compares it with the first word of the line.
struct EffectKind {
    std::string_view name;
    void (*place)(EffectJob&);
};

// The first match wins, so a name may stand here only once. This table is separate from that of
// `with`: "pulse" is in both and means a different function in each.
constexpr EffectKind KINDS[] = {
    // The view.
    {"camera", MoveCamera},
    {"flash", Flash},
    {"shake", Shake},
    {"filter", SetFilter},
    {"bloom", Bloom},
    {"mirrors", Mirrors},
    // The track.
    {"recolour", Recolour},
    {"floors", MoveFloors},
    {"track", ChangeTrack},
    {"hitsound", SetHitsound},
    // The scenery.
    {"fade", Fade},
    {"glint", Glint},
    {"tint", Tint},
    {"move", Move},
    {"turn", Turn},
    {"scale", Scale},
    {"sky", BlendSky},
    // On landing.
    {"jerk", LandingKinds::Jerk},
    {"restore", LandingKinds::Restore},
    {"snap", LandingKinds::Snap},
    {"follow", LandingKinds::Follow},
    {"zoom", LandingKinds::Zoom},
    {"lead", LandingKinds::Lead},
    {"pulse", LandingKinds::Pulse},
    {"rattle", LandingKinds::Rattle},
    {"veil", LandingKinds::Veil},
    {"backdrop", LandingKinds::Backdrop},
    {"glitch", LandingKinds::Glitch},
    {"blizzard", LandingKinds::Blizzard},
    {"hitstop", LandingKinds::StopTime},
    {"reveal", LandingKinds::Reveal},
    {"blink", LandingKinds::Blink},
    {"dye", LandingKinds::Dye},
    {"slide", LandingKinds::Slide},
    {"twist", LandingKinds::Twist},
    {"crank", LandingKinds::Crank},
    {"grow", LandingKinds::Grow},
    {"quake", LandingKinds::Quake},
    {"kick", LandingKinds::Kick},
    {"travel", LandingKinds::Travel},
    {"pace", LandingKinds::Pace},
    {"burst", LandingKinds::Burst},
    {"butterflies", LandingKinds::Butterflies},
    {"farewell", LandingKinds::Farewell},
    {"bridge", LandingKinds::Bridge},
    // The creatures.
    {"stare", CreatureKinds::Stare},
    {"gnaw", CreatureKinds::Gnaw},
    {"mood", CreatureKinds::Mood},
    {"abduct", CreatureKinds::Abduct},
};

// A restart would rebuild them even so, and nothing would then take a turned camera or a filter back.
void RemoveWhatMinimumEffectsLeaveOut(const LevelSet& set) {
    for (const Handle<scrFloor>& floor : set.rig.levelMaker.listFloors) {
        for (ffxPlusBase* effect : floor->object().GetAll<ffxPlusBase>()) {
            // Only what its kind has marked is removed. A fade or a camera move with always=
            // stays.
            if (effect->disableIfMinFx) effect->Remove();
        }
    }
}

}  // namespace

// Converts through the tempo that the music has at this floor. With a level of 120 bpm, a change
// to 60 before the floor and a floor speed of 0.5, 2 beats give 2 * 0.5 * 120 / 60 = 2 half turns.
// With no change and a speed of 2 they give 4, since the planets turn twice as fast as the beat.
float EffectJob::FloorBeats(float musicBeats) const {
    double musicBpm = set.level.bpm;
    for (const WorldLevel::TempoChange& change : set.level.tempoChanges) {
        // There is no early exit, so the last matching entry counts. The changes must be listed in
        // the order of their floors for that to be the one in force.
        if (change.floor <= floor.seqID) musicBpm = change.bpm;
    }
    return static_cast<float>(musicBeats * floor.speed * set.level.bpm / musicBpm);
}

// A line arrives as one placement for each of its floors. A mistake in it is logged and the rest
// of the level is still built; exceptions of other types are not caught here.
void PlaceEffects(LevelSet& set) {
    // A line on many floors is reported once.
    std::set<std::string> faultyLines;
    for (const Placement& line : set.level.effects) {
        // Once a line has failed, its remaining floors are skipped: if it names 4, 8 and 12 and
        // fails on 8, the effect on 4 stays and 12 is not tried.
        if (faultyLines.contains(line.origin)) continue;
        try {
            Arguments arguments(line);
            // The floor itself comes from the placement. Asking for at= here also notes it as
            // known, without which FailOnUnknownKeys would reject it.
            arguments.Require("at");
            EffectJob job{arguments, set, set.floor(line.floor)};
            FindKind(KINDS, line).place(job);
            // Has to follow place, since it is the reading done there that makes the keys known.
            arguments.FailOnUnknownKeys();
        } catch (const StatementError& mistake) {
            faultyLines.insert(line.origin);
            Log::Error("{}", mistake.what());
        }
    }
    // Done after the loop, so every line is read and its mistakes reported even when the effects
    // are turned off.
    if (!VisualEffectsAreOn()) RemoveWhatMinimumEffectsLeaveOut(set);
}

}  // namespace twofold
