// The extra worlds share one portal. Their choosers line the road to it, with the speed trials on the lower side.
#include "foundation/GCNS.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/floors/scrFloor.h"
#include "menus/portals/WorldPictures.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "menus/portals/scrPortal.h"
#include "menus/portals/scrSetPortalToLevel.h"
#include "menus/widgets/ShowAndHide.h"
#include "menus/world/ChooserGuide.h"
#include "menus/world/Gems.h"
#include "platform/render/Art.h"
#include "platform/scene/Stage.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Portal.h"
#include "scenes/world/WorldParts.h"
#include "scenes/world/WorldScenes.h"

namespace twofold {
namespace {

// One entry per chooser pair on the island. `earnedBy` names the world that opens this one, by
// completion or, with a multiplier above 0, by its speed trial.
struct ExtraWorld {
    std::string_view key;
    std::string_view earnedBy;
    // Of that world's speed trial; 0 when completing it is enough.
    float multiplier = 0;
};

constexpr ExtraWorld EXTRA_WORLDS[] = {{"XF", ""}, {"XC", "XF"}, {"XH", "XF"}, {"XO", "XC"}, {"S", "XF", 1.1f}};

constexpr int ROAD_Y = 11;
constexpr int FIRST_CHOOSER_X = -5;
constexpr Vec2 PORTAL_CENTRE{4.1f, 12};
constexpr float PORTAL_SCALE = 0.8f;
constexpr float PADLOCK_SCALE = 0.4f;

// What every chooser on the island shares: the parent, the floor that leads into the chosen world,
// and the caption below the road. It holds references only, so it is passed around while building
// and not kept.
struct Island {
    SceneObject& object;
    scrFloor& portalFloor;
    ui::Text& caption;
};

// The pier is one floor above home's road, at (0, 1), and the gem waits next to it at (0, 2). The
// two captions have opposite conditions and nearly the same place, so they must not both show.
void BuildFerry() {
    SceneObject& pier = SceneObject::Create("Pier");
    pier.Add<scrDisableIfOverallProgressStage>(ISLAND_STAGE);
    LayRoad(pier, {0, 1}, {0, 1}, MenuView::Home);
    // Wide enough that a long word of one language is not broken before its last letter.
    AddCaption(pier, {1.8f, 1.5f}, JXString::Get("levelSelect.extraWorlds"), {18, look::TEXT, true}, 2.7f)
        .object()
        .Add<scrDisableIfNotUnlockedXtra>();
    AddCaption(pier, {2.1f, 1.5f}, JXString::Get("levelSelect.rideTheGem"), {18, look::ACCENT, true}, 2.9f)
        .object()
        .Add<scrDisableIfUnlockedXtra>();

    // It wakes under water, and rises.
    SceneObject& gem = pier.CreateChild("MovingGem_Hop");
    gem.SetPosition(Vec2(0, 2));
    // Reads the position just set, so the gem must be placed before this line.
    MakeMovingGem(gem).entranceToXtraIsland = gem.position();
    // So that it comes up from behind the pier.
    gem.Require<scrFloor>().MoveBackBy(1);
    gem.Add<GemFerry>();
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Sprite sprite, int order) {
    auto& picture = parent.CreateChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite));
    picture.sortingOrder = order;
    return picture;
}

// All that is seen of it hangs on its decoration, which is shown only while the world is chosen.
void AddPortal(SceneObject& frame, std::string_view world) {
    scrPortal& portal = BuildPortal(world, frame);
    portal.button->object().SetActive(false);
    portal.sprPortal->SetEnabled(false);
    // Takes over the picture's sprite and sorting order, so the decoration looks the same and can
    // be shown without the picture.
    portal.xtraDecoration =
        AddPicture(portal.object(), "Decoration", portal.sprPortal->sprite(), portal.sprPortal->sortingOrder);
    SceneObject& texts = *portal.worldName->object().parent();
    // Sign, lanterns and texts move over before the picture's object is switched off below, which
    // would hide whatever still hung on it.
    for (SceneObject* part : {&portal.sign->object(), &LanternsOf(portal), &texts}) {
        part->SetParent(&portal.xtraDecoration->object());
    }
    portal.sprPortal->object().SetActive(false);
    // Each lantern keeps the place that it has among all three.
    portal.UpdateLanternStates(true, true, true, true);
    // Dividing by MENU_UNIT turns 4.9 world units into the units of the canvas.
    ui::Box::Of(portal.stats->object()).SetAnchoredY(-4.9f / MENU_UNIT);
}

// A floor that turns the shared portal to `world`. It stays disabled when the world's X level has
// no scene, which is looked up through `worldIndex`, so that must be set first. The guide gets the
// shared caption and a padlock of its own.
scrSetPortalToLevel& AddChooser(const Island& island, IVec2 tile, std::string_view world, scrBestMultiplierText& best) {
    SceneObject& object = BuildMenuFloor(tile, &island.object).object();
    auto& chooser = object.Add<scrSetPortalToLevel>();
    chooser.worldIndex = world;
    chooser.levelIcon = WorldPictures::Boss(world);
    chooser.portalFloor = island.portalFloor;
    chooser.bestText = best;
    chooser.SetEnabled(Stage::Get().HasScene(chooser.worldIndex + "-X"));

    auto& guide = object.Add<ChooserGuide>();
    guide.caption = island.caption;
    guide.padlock = AddPicture(object, "Padlock", Art::Get("portals/padlock"), SortingOrders::FLOORS + 1).object();
    guide.padlock->SetLocalScale(PADLOCK_SCALE);
    return chooser;
}

// Two choosers face each other across the road: the world at y 12 and its speed trial at y 10.
// Both write to the same best multiplier text.
void AddChoosers(const Island& island, int x, const ExtraWorld& world) {
    AddCaption(island.object, {x, ROAD_Y + 1.85f}, std::string(world.key), SIGNPOST, 1);
    // Every world's text lies at the same spot, (-3, 7.7), whatever `x` is, so only one of them
    // can be read at a time.
    ui::Text& text = AddCaption(island.object, {-3, ROAD_Y - 3.3f}, "", {18, look::TEXT, true});
    auto& best = text.object().Add<scrBestMultiplierText>();
    best.world = world.key;

    scrSetPortalToLevel& chooser = AddChooser(island, {x, ROAD_Y + 1}, world.key, best);
    chooser.worldToRequireClearing = world.earnedBy;
    chooser.speedTrialCompletionRequirement = world.multiplier;
    // With a multiplier of 0 the chooser keeps its default way of being earned.
    if (world.multiplier > 0) chooser.worldClearType = scrSetPortalToLevel::WorldClearType::SpeedTrialClear;

    scrSetPortalToLevel& trial = AddChooser(island, {x, ROAD_Y - 1}, world.key, best);
    trial.speedTrial = true;
    // The trial asks for this world's own completion, not for that of the world which opened it.
    trial.object().Add<scrDisableIfWorldNotComplete>(GCNS::worldIndex(world.key));
}

}  // namespace

// The jetty climbs from (-8, 10) to (-6, 11), the choosers' road follows from x -5 to 0, and the
// floor into the portal closes it at x 1. The portals of all extra worlds are stacked in one
// frame.
void BuildIsland(SceneObject& portals) {
    BuildFerry();
    SceneObject& object = SceneObject::Create("Xtra");
    LayRoad(object, {-8, ROAD_Y - 1}, {-7, ROAD_Y - 1}, MenuView::Jetty);
    LayRoad(object, {-7, ROAD_Y}, {-6, ROAD_Y}, MenuView::Jetty);
    LayRoad(object, {FIRST_CHOOSER_X, ROAD_Y}, {0, ROAD_Y}, MenuView::Island);
    AddCaption(object, {-3, ROAD_Y + 3.2f}, JXString::Get("levelSelect.extraWorlds"), look::TITLE);
    const Island island{object, BuildMenuFloor({1, ROAD_Y}, &object),
                        AddCaption(object, {-3, ROAD_Y - 2.3f}, JXString::Get("levelSelect.chooseExtra"), NOTE, 7)};

    SceneObject& frame = AddPicture(portals, "Extra portal", WorldPictures::Portal(""), 0).object();
    int x = FIRST_CHOOSER_X;
    for (const ExtraWorld& world : EXTRA_WORLDS) {
        AddPortal(frame, world.key);
        AddChoosers(island, x++, world);
    }
    // Placed and scaled after the portals are in it, so that the stack moves and shrinks as one.
    frame.SetPosition(PORTAL_CENTRE);
    frame.SetLocalScale(PORTAL_SCALE);
}

}  // namespace twofold
