// The effects of a landing and the decorations, placed by world files and played.
#include <regex>

#include "effects/filters/ScreenFilters.h"
#include "effects/landing/CameraEffects.h"
#include "effects/landing/FloorEffects.h"
#include "effects/scenery/scrBackgroundBars.h"
#include "effects/screen/scrFlash.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/control/scrFailBar.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/scrLevelMaker.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"
#include "scenes/level/DressedLevel.h"

namespace twofold {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::NotNull;

// The checkpoint lands on floor 11, which is where a second load of the same level puts the
// player.
const std::string WITH_CHECKPOINT = "1*11 checkpoint 1*13";

// Loads the level afresh on every call, so a second call on the same level plays a restart. A
// failed ASSERT_TRUE returns from this helper alone, and the calling test goes on.
void Play(DressedLevel& level, int floor) {
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(floor));
}

std::vector<int> GoneFloors() {
    std::vector<int> gone;
    for (const Handle<scrFloor>& floor : KRVBase::lm().listFloors) {
        // Either sign is enough, and both are compared with exactly 0, so a floor that is still
        // shrinking or fading does not count as gone yet.
        if (floor->transform().localScale().x == 0 || floor->floorsprite->material.alpha == 0)
            gone.push_back(floor->seqID);
    }
    return gone;
}

// The object that carries the first renderer of a piece. The piece must have at least one, since
// front() of an empty list is undefined.
SceneObject& Body(std::string_view kind) {
    return DressedLevel::Piece(kind).renderers.front()->object();
}

TEST(SetPieces, FloorTakersPassOverTheEndsOfThePathAndARestartRepeatsTheirWork) {
    DressedLevel level(R"(scenery rat name=rat on=start
                          effect gnaw at=2,8 target=rat count=3
                          effect bridge at=3 ahead=6 count=2
                          effect bridge at=20 ahead=4 count=9)",
                       WITH_CHECKPOINT);
    level.Load();
    // Straight after loading, the bridge at 3 has taken 3 + 6 = 9 and the next floor, 10. The one
    // at 20 starts at 24 and asks for nine floors, but gets only 24 and 25, where the path ends.
    EXPECT_THAT(GoneFloors(), ElementsAre(9, 10, 24, 25));
    Play(level, 13);
    // The gnaw at 8 took the three floors before it, 5 to 7. The one at 2 would reach back to -1,
    // so it took only 0 and 1. Floors 9 and 10 are back, because the bridge at 3 has been played.
    EXPECT_THAT(GoneFloors(), ElementsAre(0, 1, 5, 6, 7, 24, 25));
    // Only loaded, not begun: the floors must already be right before the first step from the
    // checkpoint.
    level.Load();
    EXPECT_EQ(KRVBase::controller().currFloor()->seqID, 11);
    EXPECT_THAT(GoneFloors(), ElementsAre(0, 1, 5, 6, 7, 24, 25));
}

// The floors among `seqIDs` that the saucer drew up whole and now holds where its beam starts.
std::vector<int> LiftedFloors(std::initializer_list<int> seqIDs) {
    std::vector<int> lifted;
    for (const int seqID : seqIDs) {
        const SceneObject& floor = KRVBase::lm().listFloors.at(seqID)->object();
        const auto* beam = floor.Get<ffxTractorbeamFloors>();
        // The null check comes first, since a floor that no saucer takes has no beam. The unit
        // scale tells a floor that was drawn up from one that was shrunk.
        if (beam && floor.parent() == beam->tractorbeamSource.get() && glm::length(floor.localPosition()) < 0.01f &&
            floor.localScale() == Vec3(1))
            lifted.push_back(seqID);
    }
    return lifted;
}

// The parts of the floor that would leave a mark on the screen.
std::vector<std::string> ShownParts(int seqID) {
    std::vector<std::string> shown;
    for (const Renderer* part : KRVBase::lm().listFloors.at(seqID)->object().GetAllBelow<Renderer>()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(part);
        // Alpha is the product of the material's tint and, for a sprite, its own colour, so either
        // one at 0 hides the part. Other renderers count with the tint alone.
        if (part->enabled() && part->material.tint().a * (sprite ? sprite->color.a : 1) > 0)
            shown.push_back(part->name());
    }
    return shown;
}

// The floors among `seqIDs` that the hull of the saucer that takes them hides wherever the two overlap.
std::vector<int> BehindTheHull(std::initializer_list<int> seqIDs) {
    std::vector<int> hidden;
    for (const int seqID : seqIDs) {
        const SceneObject& floor = KRVBase::lm().listFloors.at(seqID)->object();
        const auto* beam = floor.Get<ffxTractorbeamFloors>();
        if (!beam) continue;
        const SpriteRenderer& hull = beam->tractorbeamSource->FindChild("Hull")->Require<SpriteRenderer>();
        // The same sprite under the same matrix makes the mask cover exactly what the hull covers,
        // so no edge of a floor can show beside it.
        const auto coversHull = [&](const SpriteMask* mask) {
            return mask->enabled() && mask->sprite() == hull.sprite() &&
                   mask->transform().localToWorld() == hull.transform().localToWorld();
        };
        // A part with this setting is drawn only where no mask lies over it.
        const auto cutOut = [](const Renderer* part) {
            return part->maskInteraction == MaskInteraction::VisibleOutsideMask;
        };
        // One matching mask is enough, but every renderer of the floor must heed it, or that part
        // would still show over the hull.
        if (std::ranges::any_of(beam->tractorbeamSource->GetAllBelow<SpriteMask>(), coversHull) &&
            std::ranges::all_of(floor.GetAllBelow<Renderer>(), cutOut))
            hidden.push_back(seqID);
    }
    return hidden;
}

TEST(SetPieces, TheSaucerTakesItsFloorsAndAPlanetThatIsLostOnOne) {
    // Three floors from 2 are 2, 3 and 4, which leaves 5 as the floor that must stay untouched. In
    // the same way the second abduction covers floor 23, on which the run is left to fail.
    DressedLevel level("scenery saucer name=ufo on=start\neffect abduct at=2,22 target=ufo count=3");
    Play(level, 16);
    EXPECT_THAT(LiftedFloors({2, 3, 4, 5}), ElementsAre(2, 3, 4));
    // Inside, whole but out of sight: nothing of them over the dome or under the rim.
    for (const int seqID : {2, 3, 4}) EXPECT_THAT(ShownParts(seqID), ElementsAre()) << "floor " << seqID;
    EXPECT_THAT(ShownParts(5), Not(ElementsAre()));
    EXPECT_THAT(BehindTheHull({2, 3, 4, 5}), ElementsAre(2, 3, 4));
    ASSERT_TRUE(level.player.PlayTo(23));
    // The game runs on without the player, so the planet is lost on floor 23 and has time to be
    // drawn upwards.
    level.game.StepSeconds(8);
    EXPECT_GT(KRVBase::controller().chosenplanet->yGlobal(), 15);
}

TEST(SetPieces, AtLowQualityTheSaucerShrinksItsFloorsWhereTheyLie) {
    Persistence::SetVisualQuality(VisualQuality::Low);
    DressedLevel level("scenery saucer name=ufo on=start\neffect abduct at=2 target=ufo count=3");
    Play(level, 16);
    // The same three floors as at the higher quality, but here they count as gone, and none of
    // them hangs at the beam's source.
    EXPECT_THAT(GoneFloors(), ElementsAre(2, 3, 4));
    EXPECT_THAT(LiftedFloors({2, 3, 4}), ElementsAre());
}

TEST(SetPieces, AShortShakeLeavesTheLongerShakeOfAnotherFloorRunning) {
    DressedLevel level("effect rattle at=2 beats=8\neffect rattle at=3 beats=0.5");
    Play(level, 3);
    level.game.StepSeconds(0.5);
    // The shake swings about, and a single frame may catch it near zero, so the widest of ten
    // frames is what counts.
    float widest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        level.game.Step();
        widest = std::max(widest, glm::length(scrCamera::instance->shake));
    }
    EXPECT_GT(widest, 0.05f);
}

// The filters that a jerk of the camera warms up, and a restore switches off.
std::vector<ScreenFilter*> BackgroundFilters() {
    // The order matters: Enabled keeps it, and the expectations below name the filters by position
    // alone.
    const scrCamera& camera = *scrCamera::instance;
    return {ScreenFilters::Find(camera.BGcam->object(), Filter::Grayscale),
            ScreenFilters::Find(camera.BGcam->object(), Filter::MotionBlur),
            ScreenFilters::Find(camera.Bgcamstatic->object(), Filter::Grayscale)};
}

std::vector<bool> Enabled(const std::vector<ScreenFilter*>& filters) {
    std::vector<bool> enabled;
    enabled.reserve(filters.size());
    // A filter that does not exist counts as switched off.
    for (const ScreenFilter* filter : filters) enabled.push_back(filter && filter->enabled());
    return enabled;
}

TEST(SetPieces, AJerkWarmsTheBackgroundFiltersForAFrameAndARestoreSwitchesThemOff) {
    DressedLevel level("effect jerk at=2\neffect restore at=4");
    Play(level, 1);
    // Added by hand while the player is still on floor 1, so the warm-up is seen before any jerk
    // of the level has been played.
    KRVBase::lm().listFloors.at(6)->object().Add<ffxJerkCam>();
    // Enabled reads a missing filter as off, so without this check the later expectations of false
    // could hold for filters that were never made.
    ASSERT_THAT(BackgroundFilters(), Each(NotNull()));
    EXPECT_THAT(Enabled(BackgroundFilters()), ElementsAre(true, true, true));
    level.game.Step();
    EXPECT_THAT(Enabled(BackgroundFilters()), ElementsAre(false, false, false));

    ASSERT_TRUE(level.player.PlayTo(3));
    // The jerk at floor 2 has now been played, and of the three it leaves only the first, the
    // grayscale of BGcam, switched on.
    EXPECT_THAT(Enabled(BackgroundFilters()), ElementsAre(true, false, false));
    // The jerk left two of them off already. Switching all three on makes the restore at floor 4
    // prove that it turns off each one.
    for (ScreenFilter* filter : BackgroundFilters()) filter->SetEnabled(true);
    ASSERT_TRUE(level.player.PlayTo(4));
    EXPECT_THAT(Enabled(BackgroundFilters()), ElementsAre(false, false, false));
}

TEST(SetPieces, SceneryAndCameraStandAfterARestartAsTheyDidInPlay) {
    DressedLevel level(R"(scenery sprite art=effects/spark name=thing
                          with hidden
                          scenery goat name=goat
                          effect dye at=1 target=thing to=FF000000
                          effect reveal at=3 target=thing beats=4 delay=0
                          effect reveal at=8 target=thing to=0.5 delay=0
                          effect crank at=2,4 target=thing by=30
                          effect slide at=2 target=thing to=5,5 delay=1
                          effect slide at=6 target=thing to=1,2
                          effect grow at=3 target=thing to=2
                          effect quake at=4 target=thing
                          effect kick at=5 target=thing
                          effect hitstop at=5
                          effect stare at=2 target=goat turn=-15
                          effect blizzard at=2 beats=6
                          effect blizzard at=9 to=0.25 beats=1
                          effect jerk at=3
                          effect restore at=5
                          effect zoom at=6 view=1.2
                          effect lead at=6 to=2,1
                          effect pulse at=7 by=1
                          effect rattle at=7,8 beats=2
                          effect backdrop at=2 to=00FF00
                          effect burst at=2 shape=Double
                          effect burst at=2 shape=Heart
                          effect butterflies at=2)",
                       WITH_CHECKPOINT);
    // All effects sit on floors 1 to 9, before the checkpoint at 11. The second run therefore
    // never lands on them, and must get the same end state from loading.
    for (const char* run : {"played through", "restarted"}) {
        SCOPED_TRACE(run);
        Play(level, 17);
        const SceneObject& thing = Body("sprite");
        // The dye gives red with alpha 0, and the last reveal, at floor 8, raises the alpha to 0.5
        // without touching the colour.
        EXPECT_EQ(thing.Require<SpriteRenderer>().color, Colors::Red.WithAlpha(0.5f));
        // Cranks add up: 30 degrees at floor 2 and 30 more at floor 4. Slides do not, so the
        // position below is that of the later one.
        EXPECT_NEAR(thing.localRotation(), 60, 0.01f);
        EXPECT_EQ(Vec2(thing.localPosition()), Vec2(1, 2));
        EXPECT_EQ(Vec2(thing.localScale()), Vec2(2));
        EXPECT_EQ(Body("goat").FindChild("Head")->localRotation(), -15);
        EXPECT_EQ(Body("goat").FindChild("Head/Eyes")->Require<SpriteRenderer>().color.a, 1);

        const scrCamera& camera = *scrCamera::instance;
        EXPECT_EQ(ScreenFilters::Find(camera.object(), Filter::Blizzard)->fade, 0.25f);
        EXPECT_TRUE(ScreenFilters::Find(camera.object(), Filter::Blizzard)->enabled());
        // The jerk at floor 3 switched it on and the restore at floor 5 switched it off, so a
        // restart must apply the two in that order.
        EXPECT_FALSE(ScreenFilters::Find(camera.BGcam->object(), Filter::Grayscale)->enabled());
        EXPECT_EQ(camera.Bgcamstatic->backgroundColor, Colors::Green);
        EXPECT_FLOAT_EQ(camera.camsizenormal, 6);
        EXPECT_FLOAT_EQ(camera.pulsemagnitude, 0.2f);
        EXPECT_EQ(Vec2(camera.offset), Vec2(2, 1));
        // Both rattles and the hitstop have run out by floor 17, and must leave neither a shake
        // nor a slowed clock behind.
        EXPECT_EQ(camera.shake, Vec3(0));
        EXPECT_EQ(Time::scale(), 1);
        // Bursts are passing things: none may linger from floor 2, and none may be set off again
        // by the restart.
        for (const char* burst : {"Diamond", "Heart", "Butterfly"}) EXPECT_FALSE(Stage::Get().Find(burst)) << burst;
    }
}

TEST(SetPieces, WithMinimumEffectsNothingFlashesEvenAfterARestart) {
    DressedLevel level(R"(scenery sprite art=effects/spark name=thing
                          with opacities of=1,0
                          effect blink at=2 target=thing
                          effect blink at=3 target=thing delay=0
                          effect veil at=2 style=StayBlack
                          effect glitch at=2
                          effect jerk at=2
                          effect bridge at=2)",
                       WITH_CHECKPOINT);
    Persistence::SetVisualEffects(VisualEffects::Minimum);
    // The first round plays from the start through the checkpoint. The second resumes from floor
    // 11, so its target is one floor further on.
    for (const int floor : {13, 14}) {
        Play(level, floor);
        EXPECT_EQ(Body("sprite").Require<SpriteRenderer>().color.a, 1);
        EXPECT_LT(scrFlash::currentColor().a, 0.5f);
        EXPECT_FALSE(ScreenFilters::Find(scrCamera::instance->object(), Filter::Glitch)->enabled());
        // The one flag here that must be true: the jerk at floor 2 may not have stopped the
        // camera's tweened moves.
        EXPECT_TRUE(scrCamera::instance->isMoveTweening);
        EXPECT_THAT(GoneFloors(), ElementsAre());
    }
}

TEST(SetPieces, AGearTurnsOnceABarAndAPathWaitsForItsCue) {
    DressedLevel level(R"(scenery sprite art=effects/gear-8 name=gear
                          with gear degrees=10 on=3
                          with path via=3,0 beats=1 repeat=Once wait=yes
                          effect travel at=6 target=gear)");
    Play(level, 4);
    const float before = Body("sprite").localRotation();
    // The path waits for its cue at floor 6, so at floor 4 the sprite has not moved.
    EXPECT_EQ(Body("sprite").localPosition().x, 0);
    ASSERT_TRUE(level.player.PlayTo(12));
    // Floors 4 to 12 span eight beats, or two bars of four, and each bar adds 10 degrees: 20 in
    // all.
    EXPECT_NEAR(Body("sprite").localRotation() - before, 20, 0.5f);
    EXPECT_EQ(Body("sprite").localPosition().x, 3);
}

TEST(SetPieces, ASpinTurnsAtItsOwnPaceWhateverTheBeat) {
    DressedLevel level("scenery sprite art=effects/gear-12 name=wheel\nwith spin degrees=-90 beats=2");
    // The run is never begun, yet the wheel must turn.
    level.Load();
    const float before = Body("sprite").localRotation();
    level.game.StepSeconds(2);
    // Two seconds lower the angle by 180 degrees, so the earlier angle comes first to give a
    // positive turn. Wrap folds away any jump of 360 between the two readings.
    EXPECT_NEAR(Wrap(before - Body("sprite").localRotation(), 360), 180, 1);
}

TEST(SetPieces, ASailComesRoundAgainAndDriftsBackOnceTheRunIsLost) {
    // Must match the repeat=26 in the level text.
    constexpr float SPAN = 26;
    DressedLevel level("scenery sprite art=effects/spark name=ship repeat=26\nwith sail velocity=20,0");
    Play(level, 2);
    const SceneObject& place = *Body("sprite").parent();
    // How far it went, less the whole spans by which it came round again.
    auto sailed = [&place, x = place.localPosition().x]() mutable {
        // The exchange stores the new position for the next call and hands back the old one. The
        // remainder then drops whole spans: from 12 to -4 is -16, which becomes 10. It is right
        // only for moves under half a span, 13 units.
        return std::remainder(place.localPosition().x - std::exchange(x, place.localPosition().x), SPAN);
    };
    // At 20 units a second this is 10 units, still below the 13 that sailed() can tell apart.
    level.game.StepSeconds(0.5);
    EXPECT_NEAR(sailed(), 10, 0.5);
    level.game.StepSeconds(1.5);
    // By now 2 seconds at speed 20 make 40 units, more than the span of 26.
    EXPECT_LT(std::abs(place.localPosition().x), SPAN) << "it has sailed further than a span, but comes round";

    ASSERT_TRUE(level.game.StepUntil([] { return KRVBase::controller().CheckStateIs(PlayState::Fail2); }));
    level.game.StepSeconds(1.5);
    // Called only to store the present position, so that the next call measures just the last
    // tenth of a second.
    sailed();
    level.game.StepSeconds(0.1);
    EXPECT_LT(sailed(), -1) << "it turned back";
}

TEST(SetPieces, EveryExampleOfTheGuideIsUnderstoodAndPlays) {
    std::string dress = "scenery sprite art=effects/spark name=windows,birds,gears,flowers,hills,train\n";
    // Matches a table row that opens with a backquoted example. Group 1 is the whole example
    // without its quotes, and group 2 only its first word.
    const std::regex example("^\\| `((with|scenery|effect) [^`]+)`");
    int examples = 0;
    for (const std::string& line : Strings::Split(Files::ReadText(Resources::Path("../docs/set-pieces.md")), '\n')) {
        if (std::smatch match; std::regex_search(line, match, example)) {
            dress += match.str(1) + "\n";
            ++examples;
        }
    }
    // Guards against a guide whose layout no longer fits the pattern: with no examples found, the
    // rest would pass and prove nothing.
    ASSERT_GT(examples, 40);
    DressedLevel level(dress, "1*64");
    Play(level, 62);
    ASSERT_TRUE(level.game.StepUntil([] { return Stage::Get().Find("Butterfly") != nullptr; })) << "the farewell";
    level.game.Screenshot();
}

TEST(SpectrumBars, AFullerFailMeterMakesThemJumpHigher) {
    DressedLevel level("scenery bars");
    // Each call loads the level again, so both meters are measured over the same twenty frames
    // from floor 2.
    const auto tallest = [&](float meter) {
        Play(level, 2);
        float height = 0;
        for (int frame = 0; frame < 20; ++frame) {
            // Set again before every step, so that a change the game makes to the meter cannot
            // build up over the frames.
            KRVBase::controller().failbar->value = meter;
            level.game.Step();
            for (const auto& bar : KRVBase::controller().bgbars->arrBgbars) {
                height = std::max(height, bar->transform().localScale().y);
            }
        }
        return height;
    };
    const float calm = tallest(0);
    // If the bars stood still, five times their height would be 0 and the comparison below would
    // prove little.
    EXPECT_GT(calm, 0.5f);
    EXPECT_GT(tallest(0.9f), calm * 5);
}

}  // namespace
}  // namespace twofold
