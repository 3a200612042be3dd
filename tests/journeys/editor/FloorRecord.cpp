/*
 * Writes the built floors and the level down as flat lists of named values, and finds the first
 * point where two such recordings differ. RecordFloors walks each floor's object and its active
 * children, groups their components by kind and passes each to the functions that know its fields,
 * while a Recorder puts the part's name before each value. Values marked as laid out are compared
 * with a tolerance, the others exactly. The last record belongs to the level and its decorations.
 * Values are matched by position, so both recordings have to list them in the same order.
 */
#include "journeys/editor/FloorRecord.h"

#include <map>
#include <memory>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "audio/scrConductor.h"
#include "effects/ffxCheckpoint.h"
#include "effects/scenery/scrParallax.h"
#include "effects/track/ffxChangeTrack.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold::test {
namespace {

// Sums along a path of a few hundred floors may be worked out in another order, from a floor's old place rather than
// from the start, and keep only about seven digits.
constexpr double LAID_OUT_TOLERANCE = 1e-5;

// Gives the class name without its namespaces, so "twofold::scrFloor" becomes "scrFloor". The name
// sorts the components and appears in messages about differences.
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free and not with delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    // When demangling fails the raw name is used, which still tells kinds apart.
    std::string name = status == 0 ? demangled.get() : mangled;
    for (const std::string_view noise : {"twofold::", "(anonymous namespace)::"}) {
        // Repeated until none is left, because a template's arguments can carry the same prefix
        // again.
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    return name;
}

// Appends to a record that it doesn't own. The reference has to stay valid while the Recorder is
// used, so one made for an element of a vector must be finished with before that vector grows.
class Recorder {
public:
    explicit Recorder(FloorRecord& into) : into_(into) {}

    // Holds for all values added until the next call. Without any call the part is empty and names
    // begin with a dot, which RecordDecorations makes use of.
    void Within(std::string part) { part_ = std::move(part); }

    void Number(std::string_view name, double value) { Add(name, value, false); }
    // For values added up along the path, which Alike compares with a tolerance.
    void Sum(std::string_view name, double value) { Add(name, value, true); }
    void Text(std::string_view name, std::string value) { Add(name, std::move(value), false); }
    // Split into name.x, name.y and name.z, so that a difference names the axis.
    void Vector(std::string_view name, Vec3 value, bool laidOut = false) {
        for (int axis = 0; axis < 3; ++axis) Add(fmt::format("{}.{}", name, "xyz"[axis]), value[axis], laidOut);
    }
    void Place(std::string_view name, Vec3 value) { Vector(name, value, true); }
    void Colour(std::string_view name, Color value) {
        Vector(name, {value.r, value.g, value.b});
        Number(fmt::format("{}.a", name), value.a);
    }
    template <typename Enum>
    void Named(std::string_view name, Enum value) {
        Text(name, std::string(EnumName(value)));
    }
    // Stores the enum's number where Named stores its name.
    template <typename Enum>
    void Numbered(std::string_view name, Enum value) {
        Number(name, static_cast<double>(value));
    }

private:
    void Add(std::string_view name, std::variant<double, std::string> value, bool laidOut) {
        // The part "scrFloor#0" and the name "speed" give "scrFloor#0.speed".
        into_.push_back({fmt::format("{}.{}", part_, name), std::move(value), laidOut});
    }

    FloorRecord& into_;
    std::string part_;
};

double SeqIDOf(const Handle<scrFloor>& floor) {
    // -1 keeps a missing floor apart from a link to floor 0. Floors are recorded by number because
    // their addresses differ from one build to the next.
    return floor ? floor->seqID : -1;
}

// Times and places depend on all the floors before this one, so they go through Sum and Place;
// everything else has to match exactly. A field added to scrFloor is compared only once it is
// listed here.
void RecordFloor(Recorder& out, const scrFloor& floor) {
    out.Number("seqID", floor.seqID);
    out.Text("direction", std::string(1, floor.direction));
    out.Number("entryangle", floor.entryangle);
    out.Number("exitangle", floor.exitangle);
    out.Number("angleLength", floor.angleLength);
    out.Number("speed", floor.speed);
    out.Number("isCCW", floor.isCCW);
    out.Number("midSpin", floor.midSpin);
    out.Number("changeDir", floor.changeDir);
    out.Sum("entryTime", floor.entryTime);
    out.Sum("entryTimePitchAdj", floor.entryTimePitchAdj);
    out.Named("floorIcon", floor.floorIcon);
    out.Number("styleNum", floor.styleNum);
    out.Number("hasLit", floor.hasLit);
    out.Number("dontChangeMySprite", floor.dontChangeMySprite);
    out.Colour("bottomGlow0", floor.arrColorsBottomGlow[0]);
    out.Colour("bottomGlow1", floor.arrColorsBottomGlow[1]);
    // Three separate values packed into one vector to keep the list short; the axes have no
    // meaning here. The same is done for the material below.
    out.Vector("litSprites", Vec3(floor.customSpriteRange, floor.minLitSprite, floor.maxLitSprite));
    out.Number("nextfloor", SeqIDOf(floor.nextfloor));
    out.Number("isLandable", floor.isLandable);
    out.Number("isportal", floor.isportal);
    out.Number("levelnumber", floor.levelnumber);
    out.Text("arguments", floor.arguments);
    out.Number("isspecial", floor.isspecial);
    out.Number("sfxnum", floor.sfxnum);
    out.Number("rotatecamera", floor.rotatecamera);
    out.Named("planetEase", floor.planetEase);
    out.Number("planetEaseParts", floor.planetEaseParts);
    out.Place("startPos", floor.startPos);
    out.Vector("startRot", floor.startRot);
    out.Vector("tweenRot", floor.tweenRot);
    out.Place("offsetPos", floor.offsetPos);
    // Only the number of tweens is kept, as with the effect lists below, so a change within an
    // entry doesn't show here.
    out.Number("moveTweens", static_cast<double>(floor.moveTweens.size()));
    out.Number("hasConditionalChange", floor.hasConditionalChange);
    for (const auto& [name, list] : {std::pair{"plusEffects", &floor.plusEffects},
                                     {"perfectEffects", &floor.perfectEffects},
                                     {"hitEffects", &floor.hitEffects},
                                     {"barelyEffects", &floor.barelyEffects},
                                     {"missEffects", &floor.missEffects},
                                     {"lossEffects", &floor.lossEffects}}) {
        out.Number(name, static_cast<double>(list->size()));
    }
    // Only whether it is set.
    out.Number("floorsprite", floor.floorsprite ? 1 : 0);
    out.Number("lm2", floor.lm2 ? 1 : 0);
}

// The part that all effects share. It isn't enough for RecordComponent, which also wants the
// fields of the concrete class.
void RecordEffect(Recorder& out, const ffxBase& effect) {
    out.Number("hifiEffect", effect.hifiEffect);
    out.Number("disableIfMinFx", effect.disableIfMinFx);
    out.Number("usedByFfxPlus", effect.usedByFfxPlus);
    out.Number("timeoffset", effect.timeoffset);
    out.Number("beatDelay", effect.beatDelay);
    out.Number("floor", SeqIDOf(effect.floor));
}

void RecordChangeTrack(Recorder& out, const ffxChangeTrack& change) {
    out.Colour("color1", change.color1);
    out.Colour("color2", change.color2);
    out.Named("colorType", change.colorType);
    out.Number("colorAnimDuration", change.colorAnimDuration);
    out.Named("pulseType", change.pulseType);
    out.Number("pulseLength", change.pulseLength);
    out.Named("animationType", change.animationType);
    out.Named("animationType2", change.animationType2);
    out.Number("tilesAhead", change.tilesAhead);
    out.Number("tilesBehind", change.tilesBehind);
}

void RecordRenderer(Recorder& out, const Renderer& renderer) {
    out.Numbered("sortingLayer", renderer.sortingLayer);
    out.Number("sortingOrder", renderer.sortingOrder);
    out.Numbered("maskInteraction", renderer.maskInteraction);
    out.Colour("material.color", renderer.material.color);
    out.Vector("material.alphaFlashQueue", Vec3(renderer.material.alpha, renderer.material.flash,
                                                static_cast<float>(renderer.material.renderQueue)));
    out.Numbered("material.blend", renderer.material.blend);
    out.Number("material.cullBackFaces", renderer.material.cullBackFaces);
    out.Number("material.mainTexture", renderer.material.mainTexture ? 1 : 0);
    const Rect bounds = renderer.bounds();
    // The bounds move with the object, so they need the same tolerance as its place.
    out.Place("bounds.min", Vec3(bounds.min, 0));
    out.Place("bounds.max", Vec3(bounds.max, 0));
}

// The tile of a selected floor pulses with time. The colour that its pulse is worked out from is its material's.
void RecordSprite(Recorder& out, const SpriteRenderer& sprite, bool pulsing) {
    out.Text("sprite", sprite.sprite() ? sprite.sprite().name() : "none");
    if (!pulsing) out.Colour("color", sprite.color);
    out.Numbered("drawMode", sprite.drawMode());
    out.Vector("size", Vec3(sprite.size(), 0));
    out.Vector("flip", Vec3(sprite.flipX(), sprite.flipY(), 0));
}

// A floor that is used again may keep a renderer that it no longer needs, switched off; to the eye that is none.
bool Unseen(const Component& component) {
    // Only renderers are left out when switched off. Any other disabled component is still
    // recorded, with its enabled value of 0.
    return !component.enabled() && dynamic_cast<const Renderer*>(&component);
}

void RecordComponent(Recorder& out, const Component& component, const Component* pulsing) {
    out.Number("enabled", component.enabled());
    // Set only where a component's own class is covered. A new kind of component, or an effect
    // known only as ffxBase, leaves it false and fails the test instead of going uncompared.
    bool described = false;
    if (const auto* floor = dynamic_cast<const scrFloor*>(&component)) {
        RecordFloor(out, *floor);
        described = true;
    }
    if (const auto* effect = dynamic_cast<const ffxBase*>(&component)) {
        RecordEffect(out, *effect);
        if (const auto* change = dynamic_cast<const ffxChangeTrack*>(effect)) {
            RecordChangeTrack(out, *change);
            described = true;
        } else if (const auto* checkpoint = dynamic_cast<const ffxCheckpoint*>(effect)) {
            out.Number("checkpointTileOffset", checkpoint->checkpointTileOffset);
            out.Number("scrubFourBack", checkpoint->scrubFourBack);
            described = true;
        }
    }
    if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
        RecordRenderer(out, *renderer);
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            // Compared by address, so of a selected floor's sprites only the one that pulses loses
            // its colour.
            RecordSprite(out, *sprite, sprite == pulsing);
        }
        described = true;
    }
    // ADD_FAILURE doesn't stop the test, so the walk goes on and can name further unknown kinds.
    if (!described) ADD_FAILURE() << "A floor carries " << TypeName(component) << ", which the record cannot describe";
}

// Components of one kind keep their order. Between kinds it tells only when each was first needed: a floor keeps its
// ffxChangeTrack through every pass, so a checkpoint that it gains later comes after it, and before it in a fresh
// build. No effect of one kind waits on one of another.
std::map<std::string, std::vector<const Component*>> ByKind(const SceneObject& object) {
    // The map sorts by type name, which makes the order of kinds the same in both recordings. The
    // pointers are borrowed from the object and serve only while it is being recorded.
    std::map<std::string, std::vector<const Component*>> kinds;
    for (const auto& component : object.components()) {
        if (!Unseen(*component)) kinds[TypeName(*component)].push_back(component.get());
    }
    return kinds;
}

// True when anything below `object` was recorded.
bool RecordObject(FloorRecord& into, const SceneObject& object, const std::string& path, const Component* pulsing) {
    // The size at the start tells at the end whether this object or anything below it added a
    // value.
    const std::size_t start = into.size();
    Recorder out(into);
    for (const auto& [type, components] : ByKind(object)) {
        for (std::size_t place = 0; place < components.size(); ++place) {
            // The second SpriteRenderer of a child named "glow" is recorded under
            // "glow/SpriteRenderer#1".
            out.Within(fmt::format("{}{}#{}", path, type, place));
            RecordComponent(out, *components[place], pulsing);
        }
    }
    for (const SceneObject* child : object.children()) {
        // Inactive children are left out with everything below them. A child writes through a
        // Recorder of its own, so this one's part isn't disturbed.
        if (child->active()) RecordObject(into, *child, fmt::format("{}{}/", path, child->name), pulsing);
    }
    // An object with nothing recorded on it or below it leaves no trace, not even its name, so a
    // leftover empty object doesn't count as a difference.
    if (into.size() == start) return false;
    out.Within(path + "object");
    out.Text("name", object.name);
    // Only the position is laid out along the path; angles and scale have to match exactly.
    out.Place("position", object.position());
    out.Vector("angles", object.angles());
    out.Vector("scale", object.scale());
    return true;
}

std::string Shown(const std::variant<double, std::string>& value) {
    return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

// What tells decorations apart, with places rounded well beyond the tolerance of sums.
std::string SortKey(const FloorRecord& decoration) {
    std::string key;
    for (const RecordedValue& value : decoration) {
        // With three decimals, 1.23456 and 1.23457 both become 1.235, so tiny differences in sums
        // seldom change the order. Texts are taken whole.
        key += value.value.index() == 0 ? fmt::format("{:.3f}|", std::get<double>(value.value))
                                        : std::get<std::string>(value.value) + "|";
    }
    return key;
}

// As placed. They are made in the order of their events, which a saved file sorts by floor, so their order is left
// out. Those deeper than one follow the camera, which moves them on the screen but not where they are pinned.
void RecordDecorations(FloorRecord& into) {
    const scrDecorationManager& holder = *KRVBase::customLevel().decHolder;
    std::vector<FloorRecord> decorations;
    for (const SceneObject* object : holder.object().children()) {
        const auto* decoration = object->Get<scrDecoration>();
        if (!decoration) continue;
        // No part is set, so names start with a dot, as in ".startRot". Once the order is known,
        // the number goes in front and gives "decoration 3.startRot".
        Recorder out(decorations.emplace_back());
        out.Place("pivotPosition", Vec3(decoration->pivotPosition(), 0));
        out.Place("startPos", Vec3(decoration->startPos, 0));
        out.Number("startRot", decoration->startRot);
        out.Number("rotAngle", decoration->rotAngle);
        out.Vector("pivotOffset", Vec3(decoration->pivotOffsetVec, 0));
        out.Vector("angles", object->localAngles());
        out.Vector("scale", object->localScale());
        const auto* parallax = object->Get<scrParallax>();
        // The third value tells a decoration without parallax, 0, from one whose two multipliers
        // happen to be 0, where it is 1.
        out.Vector("parallax", parallax ? Vec3(parallax->multiplier_x, parallax->multiplier_y, 1) : Vec3(0));
        const SpriteRenderer& image = *decoration->spriteRenderer;
        out.Text("sprite", image.sprite() ? image.sprite().name() : "none");
        out.Colour("color", image.color);
        out.Numbered("sortingLayer", image.sortingLayer);
        out.Number("sortingOrder", image.sortingOrder);
        out.Number("layer", image.object().layer);
        out.Vector("imageOffset", image.transform().localPosition());
    }
    // Sorting by content pairs up the same decorations in both recordings, in whatever order they
    // were made.
    std::ranges::sort(decorations, {}, SortKey);
    for (std::size_t number = 0; number < decorations.size(); ++number) {
        for (RecordedValue& value : decorations[number]) {
            value.name = fmt::format("decoration {}{}", number, value.name);
            // The values are moved out, but the outer vector keeps its size, which is recorded
            // below as the count.
            into.push_back(std::move(value));
        }
    }
    Recorder out(into);
    out.Within("decorations");
    out.Number("count", static_cast<double>(decorations.size()));
    // For each tag only the number of its decorations is kept.
    for (const auto& [tag, tagged] : holder.decorations) out.Number(tag, static_cast<double>(tagged.size()));
}

// What belongs to no single floor. The decorations are appended to the same record between the
// level's own values and the return.
FloorRecord RecordLevel() {
    FloorRecord record;
    Recorder out(record);
    out.Within("level");
    out.Number("floors", static_cast<double>(CustomLevel::floors().size()));
    out.Number("highBPM", KRVBase::customLevel().highBPM);
    out.Number("usingOutlines", KRVBase::controller().usingOutlines);
    out.Number("countdownTicks", KRVBase::conductor().countdownTicks);
    RecordDecorations(record);
    return record;
}

bool Alike(const RecordedValue& edited, const RecordedValue& fresh) {
    // Exact equality unless the value is marked as laid out and both sides are numbers. The mark
    // is read from the edited side alone.
    if (!edited.laidOut || edited.value.index() != 0 || fresh.value.index() != 0) return edited.value == fresh.value;
    const double a = std::get<double>(edited.value);
    const double b = std::get<double>(fresh.value);
    // The tolerance is relative above 1 and absolute below it: about 0.003 at 300, but 0.00001
    // near zero. NaN equals nothing, not even another NaN, so it always shows as a difference.
    return std::abs(a - b) <= LAID_OUT_TOLERANCE * std::max({1.0, std::abs(a), std::abs(b)});
}

}  // namespace

// Gives one record for each floor, in order, and then one for the level. The selected floors are
// needed because the colour of their pulsing sprite changes with time and can't be compared.
std::vector<FloorRecord> RecordFloors(FloorSpan selected) {
    std::vector<FloorRecord> records;
    for (const Handle<scrFloor>& floor : CustomLevel::floors()) {
        const Component* pulsing = selected.Contains(floor->seqID) ? floor->floorsprite.get() : nullptr;
        RecordObject(records.emplace_back(), floor->object(), "", pulsing);
    }
    records.push_back(RecordLevel());
    return records;
}

std::optional<std::string> FirstDifference(const std::vector<FloorRecord>& edited,
                                           const std::vector<FloorRecord>& fresh) {
    // The last record is the level's and not a floor's, so one is taken off each count. Both
    // arguments are expected to come from RecordFloors, which returns at least that one record.
    if (edited.size() != fresh.size()) {
        return fmt::format("{} floors, against {} in a fresh build", edited.size() - 1, fresh.size() - 1);
    }
    for (std::size_t floor = 0; floor < edited.size(); ++floor) {
        const FloorRecord& mine = edited[floor];
        const FloorRecord& theirs = fresh[floor];
        const std::string where = floor + 1 == edited.size() ? "the level" : fmt::format("floor {}", floor);
        // Runs to the longer of the two, so that a surplus at the end is reported as well: with 3
        // values against 5, the one at index 3 is missing.
        for (std::size_t at = 0; at < std::max(mine.size(), theirs.size()); ++at) {
            if (at >= mine.size()) return fmt::format("{}: {} is missing", where, theirs[at].name);
            if (at >= theirs.size()) return fmt::format("{}: {} is too many", where, mine[at].name);
            // Names are compared before values. An extra or lost component shifts all that
            // follows, and is then reported as such instead of as a wrong value of some unrelated
            // field.
            if (mine[at].name != theirs[at].name) {
                return fmt::format("{}: {} where a fresh build has {}", where, mine[at].name, theirs[at].name);
            }
            if (!Alike(mine[at], theirs[at])) {
                return fmt::format("{}: {} is {}, against {}", where, mine[at].name, Shown(mine[at].value),
                                   Shown(theirs[at].value));
            }
        }
    }
    return std::nullopt;
}

}  // namespace twofold::test
