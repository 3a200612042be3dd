// Turns the `scenery` and `with` lines of a level into objects: what all kinds share.
#include "effects/backdrop/EndlessRenderers.h"
#include "effects/backdrop/SceneryLayer.h"
#include "effects/backdrop/SceneryPiece.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "scenes/level/LevelSet.h"

namespace twofold {
namespace {

TWOFOLD_NAMED_ENUM(SceneryBlend, Normal, Add, Multiply);
TWOFOLD_NAMED_ENUM(LevelsShown, All, Short, Boss);

// Nearer things draw later; the gaps leave room for what a piece puts behind itself.
constexpr int ORDERS_PER_DEPTH = 10'000;
// Serves both as the upper bound of `climb` and as the value for kinds that follow every climb.
constexpr float ANY_CLIMB = 10'000;

Blend BlendOf(SceneryBlend blend) {
    if (blend == SceneryBlend::Add) return Blend::Additive;
    return blend == SceneryBlend::Multiply ? Blend::Multiply : Blend::Normal;
}

// From the line's own words, so that editing one line does not reshuffle the others.
std::uint64_t SeedOf(const Statement& line) {
    // A running hash in base 131, where overflow simply wraps: "ab" gives 97 * 131 + 98 = 12805.
    // Lines that agree in these four words get the same seed, and a different `seed` sets them
    // apart.
    std::uint64_t seed = 0;
    for (const char letter : line.Word(0) + line.Text("art") + line.Text("count") + line.Text("seed")) {
        // The cast keeps bytes above 127 positive, so the seed does not depend on whether `char`
        // is signed.
        seed = seed * 131 + static_cast<unsigned char>(letter);
    }
    return seed;
}

// Works through the lines in order, since `with` applies to the scenery line before it and `in` to
// pieces named earlier. Objects go under one of three roots, which stay inactive until the end.
// The builder itself is temporary: what remains is the objects and the names in the set.
class SceneryBuilder {
public:
    explicit SceneryBuilder(LevelSet& set)
        : set_(set), full_(Root("BG")), low_(Root("Low BG")), unused_(Root("Unused BG")) {}

    void Build() {
        for (const Placement& line : set_.level.scenery) {
            try {
                Arguments arguments(line);
                line.keyword == "with" ? AddBehaviours(arguments) : AddPieces(arguments);
                // Comes last because a key counts as known once something has asked for it. Pieces
                // built by then stay, even if this check fails.
                arguments.FailOnUnknownKeys();
            } catch (const StatementError& mistake) {
                Log::Error("{}", mistake.what());
            }
        }
        // Runs even when lines have failed, so the controller gets its backgrounds in any case.
        HandOver();
    }

private:
    // Where one copy of a line goes.
    struct Site {
        SceneObject* parent;
        // Set only for a piece placed inside another, and null for one on a floor or in a layer.
        SceneryPiece* outer = nullptr;
        int sortingOrder = 0;
        bool inFront = false;
    };

    static SceneObject& Root(std::string name) {
        SceneObject& root = SceneObject::Create(std::move(name));
        root.layer = Layers::STATIC_BACKGROUND;
        root.SetActive(false);
        root.Add<SceneryPreloader>();
        return root;
    }

    // "secret-X" ends this way too, so it counts as a boss scene here.
    bool isBossScene() const { return set_.level.name.ends_with("-X"); }

    // The controller shows one of the two in a boss level, and neither in a short one.
    void HandOver() {
        set_.rig.controller.background = full_;
        set_.rig.controller.lofiBackground = low_;
        if (!isBossScene()) (Persistence::GetVisualQuality() == VisualQuality::High ? full_ : low_).SetActive(true);
    }

    void AddPieces(Arguments& arguments) {
        latest_.clear();
        // Assumed until the end of the function, so that an exception on the way leaves `latest_`
        // empty and the `with` lines below report the real cause.
        latestFailed_ = true;
        const SceneryKind& kind = FindSceneryKind(arguments.statement());
        // The value is not needed here, as SeedOf reads it from the statement. Asking for it keeps
        // FailOnUnknownKeys from rejecting the key.
        arguments.Text("seed");
        std::vector<BuiltPiece> pieces;
        for (const Site& site : arguments.Has("in") ? SitesInside(arguments) : SitesOfItsOwn(arguments, kind)) {
            pieces.push_back(AddPiece(arguments, kind, site));
        }
        // Names are given only once all copies exist, so a line cannot place pieces inside itself,
        // and one that fails while building leaves no names behind.
        for (const std::string& name : arguments.Words("name")) {
            for (const BuiltPiece& piece : pieces) set_.named.emplace(name, piece);
        }
        latest_ = std::move(pieces);
        latestFailed_ = false;
    }

    std::vector<Site> SitesInside(Arguments& arguments) const {
        // One step behind the outer piece is enough: an outer order of 5000 gives 4999, still far
        // above a layer whose depth is 0.1 less.
        const int step = arguments.Flag("behind") ? -1 : 0;
        std::vector<Site> sites;
        for (const BuiltPiece& outer : set_.Pieces(arguments, "in")) {
            // One copy goes into each body, so a line inside a scatter of three is built three
            // times.
            for (SceneObject* body : outer.bodies) {
                sites.push_back({body, outer.piece, outer.sortingOrder + step, outer.inFront});
            }
        }
        return sites;
    }

    std::vector<Site> SitesOfItsOwn(Arguments& arguments, const SceneryKind& kind) const {
        std::vector<Site> sites;
        // Roots and floors multiply: a line on three floors that is also shown at low quality
        // gives six copies, all under the same name.
        for (SceneObject* root : RootsFor(arguments, kind)) {
            if (arguments.Has("on")) {
                for (const int floor : set_.Floors(arguments, "on")) sites.push_back(OnFloor(arguments, *root, floor));
            } else {
                sites.push_back(InLayer(arguments, kind, *root));
            }
        }
        return sites;
    }

    // What this level does not show is still built, out of sight: later lines may name it.
    std::vector<SceneObject*> RootsFor(Arguments& arguments, const SceneryKind& kind) const {
        const bool atLowQuality = arguments.Flag("low", kind.atLowQuality);
        const LevelsShown levels = arguments.Choice("levels", LevelsShown::All);
        // The test picks the value that excludes this scene: Short in a boss scene, Boss in any
        // other. All matches neither.
        if (levels == (isBossScene() ? LevelsShown::Short : LevelsShown::Boss)) return {&unused_};
        if (atLowQuality) return {&full_, &low_};
        return {&full_};
    }

    Site OnFloor(Arguments& arguments, SceneObject& root, int floor) const {
        SceneObject& spot = root.CreateChild("Spot");
        // The spot stands on the track, so it does not keep the root's background layer.
        spot.layer = 0;
        spot.SetPosition(Vec2(set_.floor(floor).transform().position()));
        const bool inFront = arguments.Flag("front");
        return {&spot, nullptr, inFront ? SortingOrders::ABOVE_PLANETS : 0, inFront};
    }

    Site InLayer(Arguments& arguments, const SceneryKind& kind, SceneObject& root) const {
        SceneObject& object = root.CreateChild("Layer");
        auto& layer = object.Add<SceneryLayer>();
        layer.depth = arguments.Number("depth", kind.depth, 0, 2);
        layer.climbLimit =
            arguments.Number("climb", kind.followsEveryClimb ? ANY_CLIMB : layer.climbLimit, 0, ANY_CLIMB);
        layer.roll = arguments.Number("roll", layer.roll);
        layer.drift = arguments.Pair("drift", layer.drift);
        // Only sideways: all layers must agree on where the ground is.
        if (arguments.Has("near")) layer.anchor.x = set_.floor(set_.Floors(arguments, "near").at(0)).xGlobal();
        // Draw order follows depth unless `order` overrides it, which leaves the layer's movement
        // alone. Depth 0.5 gives 5000, and the largest value, 2, gives 20000.
        return {&object, nullptr, RoundToInt(arguments.Number("order", layer.depth, 0, 2) * ORDERS_PER_DEPTH)};
    }

    BuiltPiece AddPiece(Arguments& arguments, const SceneryKind& kind, const Site& site) {
        SceneObject& object = site.parent->CreateChild(std::string(kind.name));
        object.SetLocalPosition(arguments.Pair("at", Vec2(0)));
        object.SetLocalRotation(arguments.Number("turn", 0));
        object.SetLocalScale(arguments.Pair("scale", Vec2(1)));

        auto& piece = object.Add<SceneryPiece>();
        piece.tint = arguments.Colour("tint", piece.tint);
        piece.opacity = arguments.Number("opacity", piece.opacity, 0, 1);
        piece.outer = site.outer;
        if (site.outer) site.outer->inner.emplace_back(piece);

        BuiltPiece built{&piece, {}, site.sortingOrder, site.inFront};
        // Started afresh from the line's seed for every copy, so the copies on several floors or
        // in both roots come out alike.
        Random random(SeedOf(arguments.statement()));
        SceneryJob job{arguments, set_, built, random};
        // Fills `built.bodies` through the job's reference, so `built` may be copied only after
        // this.
        kind.build(job);

        const Blend blend = BlendOf(arguments.Choice("blend", SceneryBlend::Normal));
        // Has to follow the build, which makes the renderers, and must include inactive ones
        // because the roots are still switched off. Inner pieces come from later lines, so they
        // are not caught here and keep their own order and blend.
        for (Renderer* renderer : object.GetAllBelow<Renderer>(SceneObject::Inactive::Include)) {
            renderer->sortingLayer = site.inFront ? SortingLayer::Default : SortingLayer::Bg;
            renderer->sortingOrder = site.sortingOrder;
            renderer->material.blend = blend;
            piece.renderers.emplace_back(renderer);
        }
        return built;
    }

    void AddBehaviours(Arguments& arguments) {
        if (latest_.empty()) {
            arguments.Fail(latestFailed_ ? "the scenery above was not built" : "\"with\" must follow a scenery line");
        }
        for (const BuiltPiece& piece : latest_) {
            for (SceneObject* body : piece.bodies) {
                BehaviourJob job{arguments, set_, *body, phases_};
                AddBehaviour(job);
            }
        }
    }

    LevelSet& set_;
    SceneObject& full_;
    SceneObject& low_;
    SceneObject& unused_;
    std::vector<BuiltPiece> latest_;
    bool latestFailed_ = false;
    // Shared by all `with` lines, so successive bodies draw different numbers, while the fixed
    // seed repeats the same sequence each time the level is built.
    Random phases_{1};
};

}  // namespace

SceneObject& SceneryJob::AddBody(Vec2 position, float repeatSpan) {
    // The place is an object of its own, so that behaviours can move the body while the place repeats.
    SceneObject& place = built.piece->object().CreateChild("Place");
    place.SetLocalPosition(position);
    // A span of 0, the default, means that the place does not repeat.
    if (repeatSpan > 0) place.Add<SceneryRepeat>(repeatSpan);
    return *built.bodies.emplace_back(&place.CreateChild("Body"));
}

void BuildScenery(LevelSet& set) {
    SceneryBuilder(set).Build();
}

}  // namespace twofold
