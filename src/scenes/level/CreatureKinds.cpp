/*
 * Builds the creatures out of sprites on nested objects, and sets up the floor effects that later
 * drive them. The two halves are tied together by names: TargetCreature compares the name of a
 * piece with the kind it expects, and Stare looks up the children that Goat created. A creature
 * therefore has to be built before an effect that targets it is placed, and renaming a part means
 * changing both sides.
 */
#include "scenes/level/CreatureKinds.h"

#include <fmt/format.h>

#include "effects/backdrop/SceneryPiece.h"
#include "effects/decoration/Travellers.h"
#include "effects/landing/Creatures.h"
#include "effects/landing/FloorEffects.h"
#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/EffectJob.h"

namespace twofold {
namespace {

// Each counts from the pivot of the picture that it sits on.
constexpr Vec2 GOAT_NECK{-0.84f, 3.8f};
constexpr Vec2 GOAT_EYE{-0.31f, 0.22f};
constexpr Vec2 RAT_EYE{-0.53f, 0.5f};
constexpr Vec2 SAUCER_HATCH{0, -0.5f};

// Where these two stand, relative to the parent of their piece, when the line has no at=.
constexpr Vec2 RAT_PLACE{-3.2f, -0.6f};
constexpr Vec2 SAUCER_PLACE{-3, 3};
const Color RAT_EYE_COLOUR = Color::Rgb(0xFFD166);

// The position is local to parent, so a part follows whatever its parent does. Returning the
// renderer lets callers set a colour or reach the new object to hang further parts on it.
SpriteRenderer& AddPart(SceneObject& parent, std::string name, std::string_view art, Vec2 position) {
    SceneObject& part = parent.CreateChild(std::move(name));
    part.SetLocalPosition(position);
    return part.Add<SpriteRenderer>(Art::Get(art));
}

// Floors become its children, so it has to live in the track's own space.
SceneObject& AddBodyByTrack(SceneryJob& job, Vec2 usualPlace) {
    job.arguments.Require("on");
    SceneObject& piece = job.built.piece->object();
    // The place goes on the piece, not on the body, so anything that moves the body later works
    // from that place.
    piece.SetLocalPosition(job.arguments.Pair("at", usualPlace));
    // The escort sits on the parent, so the piece keeps its own offset while its parent is moved.
    // follow= turns it off.
    if (job.arguments.Flag("follow", true)) piece.parent()->Add<CameraEscort>();
    return job.AddBody();
}

// Of the copies made for the two qualities, the one that will be shown.
SceneObject& TargetCreature(EffectJob& job, std::string_view kind) {
    // The quality is read while the effect is placed, and the effect then keeps the body found
    // here. A piece that lies under neither background matches nothing, and the first of the list
    // is taken instead; the list must not be empty.
    const scrController& controller = job.set.rig.controller;
    const bool high = Persistence::GetVisualQuality() == VisualQuality::High;
    const std::vector<BuiltPiece> pieces = job.set.Pieces(job.arguments, "target");
    const auto shown = std::ranges::find_if(pieces, [&](const BuiltPiece& built) {
        return built.piece->object().IsWithin(high ? *controller.background : *controller.lofiBackground);
    });
    const BuiltPiece& built = shown != pieces.end() ? *shown : pieces.front();
    // Callers go on to use parts that only their own kind of creature has, so a wrong target has
    // to stop here with a message.
    if (built.piece->name() != kind) job.arguments.Fail(fmt::format("target= must name a {}", kind));
    return *built.bodies.front();
}

}  // namespace

// The light and the eyes are children of the head, so they turn with it. Both start fully
// transparent; Stare hands them to the effect.
void CreatureKinds::Goat(SceneryJob& job) {
    SceneObject& body = job.AddBody();
    body.Add<SpriteRenderer>(Art::Get("effects/goat-body"));
    SceneObject& head = AddPart(body, "Head", "effects/goat-head", GOAT_NECK).object();
    AddPart(head, "Light", "effects/goat-light", GOAT_EYE).color.a = 0;
    AddPart(head, "Eyes", "effects/goat-eyes", GOAT_EYE).color.a = 0;
}

void CreatureKinds::Rat(SceneryJob& job) {
    SceneObject& body = AddBodyByTrack(job, RAT_PLACE);
    // Replaces the body's usual name with the constant that belongs to ffxDamageRat, so both sides
    // share one spelling.
    body.name = std::string(ffxDamageRat::CREATURE_NAME);
    body.Add<SpriteRenderer>(Art::Get("effects/rat"));
    AddPart(body, "Eye", "effects/rat-eye", RAT_EYE).color = RAT_EYE_COLOUR;
}

// The body carries no picture of its own: beam, hull and mask are children, and moving the body
// moves them together.
void CreatureKinds::Saucer(SceneryJob& job) {
    SceneObject& body = AddBodyByTrack(job, SAUCER_PLACE);
    if (job.arguments.Flag("beam", true)) AddPart(body, "Beam", "effects/saucer-beam", SAUCER_HATCH);
    AddPart(body, "Hull", "effects/saucer", Vec2(0));
    // The floors that it takes in vanish behind this.
    body.CreateChild("Hold").Add<SpriteMask>(Art::Get("effects/saucer"));

    // Moves the body and leaves the piece alone, so the hovering starts from the place given by
    // at=.
    auto& hover = body.Add<PathAnimation>();
    hover.waypoints = {{0.7f, 0.2f}};
    hover.duration = job.set.Seconds(4);
    hover.ease = Ease::InOutSine;
    hover.loopMode = LoopMode::BackAndForth;
}

// The children are used without a check, which holds because TargetCreature has made sure of a
// goat and Goat always creates all three.
void CreatureKinds::Stare(EffectJob& job) {
    SceneObject& head = *TargetCreature(job, "goat").FindChild("Head");
    auto& effect = job.Add<ffxActivateGoat>();
    effect.goatTrans = head;
    effect.goatEyes = head.FindChild("Eyes")->Require<SpriteRenderer>();
    effect.goatLight = head.FindChild("Light")->Require<SpriteRenderer>();
    effect.targetAngle = job.arguments.Number("turn", -20);
}

void CreatureKinds::Gnaw(EffectJob& job) {
    SceneObject& rat = TargetCreature(job, "rat");
    // Shared by all effects of this type rather than kept in each, so the line placed last decides
    // its value.
    ffxDamageRat::ratObj = rat.Require<SpriteRenderer>();
    auto& effect = job.Add<ffxDamageRat>();
    effect.target = rat;
    // One less than count=: the usual 4 is stored as 3.
    effect.floorCount = job.arguments.Integer("count", 4, 1, 64) - 1;
    effect.durationBeats = job.LastingFloorBeats(1);
}

void CreatureKinds::Mood(EffectJob& job) {
    SceneObject& rat = TargetCreature(job, "rat");
    auto& effect = job.Add<ffxRatPhase>();
    effect.target = rat.Require<SpriteRenderer>();
    effect.newSprite = job.arguments.Picture("art", "effects/rat-angry");
    effect.newEyeColor = job.arguments.Colour("eye", Color::Rgb(0xFF4040));
}

// Takes in count= floors, beginning with its own. On floor 10 with count=8 those are floors 10 to
// 17: a checkpoint on 17 is refused, one on 18 is not, and tileRange becomes 7. The check comes
// before the effect is added, so a refused line leaves none on the floor.
void CreatureKinds::Abduct(EffectJob& job) {
    SceneObject& saucer = TargetCreature(job, "saucer");
    const int first = job.floor.seqID;
    const int count = job.arguments.Integer("count", 8, 1, 1000);
    for (const int checkpoint : job.set.level.checkpoints) {
        if (checkpoint < first || checkpoint >= first + count) continue;
        job.arguments.Fail(
            fmt::format("floor {} is a checkpoint, and would be gone when a run restarts on it", checkpoint));
    }
    auto& effect = job.Add<ffxTractorbeamFloors>();
    effect.tractorbeamSource = saucer;
    effect.tileRange = count - 1;
    // A setting of the controller, switched on while the level is built and not when the floor is
    // reached, so it holds for the whole level.
    job.set.rig.controller.stickToFloor = true;
}

}  // namespace twofold
