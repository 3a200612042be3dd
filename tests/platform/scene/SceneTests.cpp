/*
 * Drives the scene system without any rendering and checks the order of callbacks. Witness and the
 * coroutines write into the shared list events, and Run plays whole frames of 0.1 seconds, then
 * hands over the list and leaves it empty. A test therefore sees what happened since the last Run,
 * including what its own calls caused in between. Actor runs a function that the test can replace,
 * for misbehaving in the middle of a frame.
 */
#include <gmock/gmock.h>

#include "platform/scene/Collider.h"
#include "platform/scene/Stage.h"
#include "platform/scene/StateMachine.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

struct Witness : Behaviour {
    void Note(const char* what) { events.push_back(name() + " " + what); }

    void OnWake() override { Note("wakes"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("starts"); }
    void OnUpdate() override { Note("updates"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("ends"); }
    int updateOrder() const override { return order; }

    int order = 0;
};

struct Actor : Behaviour {
    void OnUpdate() override { act(); }

    std::function<void()> act = [] {};
};

class SceneTest : public testing::Test {
public:
    // The stage is shared by all tests of the process, so each one has to leave it empty for the
    // next.
    ~SceneTest() override { stage.Clear(); }

protected:
    std::vector<std::string> Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stage.BeginFrame(0.1);
            stage.Update();
            stage.LateUpdate();
            stage.EndFrame();
        }
        return std::exchange(events, {});
    }

    Stage& stage = Stage::Get();
};

TEST_F(SceneTest, BuildersFinishBeforeAnythingWakesAndOrderRulesUpdates) {
    stage.RegisterScene("level", [] {
        SceneObject::Create("late").Add<Witness>();
        SceneObject::Create("early").Add<Witness>().order = -1;
        SceneObject& hidden = SceneObject::Create("hidden");
        hidden.Add<Witness>();
        hidden.SetActive(false);
        events.push_back("built");
    });
    stage.LoadScene("level");
    // Waking follows the order of creation, and starting and updating follow updateOrder, so
    // "early" with -1 overtakes there. The hidden object does not wake at all.
    EXPECT_THAT(Run(), ElementsAre("built", "late wakes", "late on", "early wakes", "early on", "early starts",
                                   "late starts", "early updates", "late updates"));
    EXPECT_EQ(stage.FindAll<Behaviour>().size(), 2u);
    EXPECT_EQ(stage.Find("hidden"), nullptr);
}

TEST_F(SceneTest, SwitchingOffAndOnNeverDoublesAnUpdate) {
    SceneObject& parent = SceneObject::Create("parent");
    Witness& witness = parent.CreateChild("child").Add<Witness>();
    Run();
    parent.SetActive(false);
    parent.SetActive(true);
    // Off and on between two frames must not enlist the witness twice, so there is one update and
    // no second start.
    EXPECT_THAT(Run(), ElementsAre("child off", "child on", "child updates"));
    witness.SetEnabled(false);
    EXPECT_THAT(Run(2), ElementsAre("child off"));
    witness.SetEnabled(true);
    EXPECT_THAT(Run(), ElementsAre("child on", "child updates"));
}

TEST_F(SceneTest, HandlesEmptyAtOnceAndAFailingCallbackSparesTheOthers) {
    test::ExpectLoggedError("\"culprit\": Used a missing or destroyed");
    SceneObject& parent = SceneObject::Create("parent");
    Actor& culprit = SceneObject::Create("culprit").Add<Actor>();
    const Handle<Witness> child = parent.CreateChild("child").Add<Witness>();
    SceneObject::Create("bystander").Add<Witness>();
    Run();

    culprit.act = [&] {
        parent.Destroy();
        culprit.object().Destroy();
        // New objects may take over the storage just freed. The handle must stay empty all the
        // same and not lead to the newcomer.
        SceneObject::Create("tenant of the vacated slots").Add<Actor>();
        // Using the empty handle throws, so nothing is noted. The error is logged under the
        // culprit's name and the bystander still gets its update.
        child->Note("is used");
    };
    EXPECT_THAT(Run(), ElementsAre("child off", "child ends", "bystander updates"));
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, LoadsReplaceOrAddAndSpareWhatIsKept) {
    test::ExpectLoggedError("no scene named \"nowhere\"");
    // Copies the name into the builder, which runs after the loop variable is gone.
    for (const std::string name : {"a", "b"}) stage.RegisterScene(name, [name] { SceneObject::Create(name); });
    SceneObject::Create("kept").KeepAcrossLoads();
    SceneObject::Create("old");
    stage.LoadScene("a");
    stage.LoadSceneAdditive("b");
    // An unknown name is logged and leaves the loaded scenes alone.
    stage.LoadScene("nowhere");
    Run();
    EXPECT_THAT(stage.loadedScenes(), ElementsAre("a", "b"));
    EXPECT_TRUE(stage.Find("kept") && stage.Find("a") && stage.Find("b"));
    // The kept object, "a" and "b"; loading "a" removed "old".
    EXPECT_EQ(stage.objectCount(), 3u);
}

TEST_F(SceneTest, TransformsFollowTheirParents) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.CreateChild("child");
    child.SetLocalPosition(Vec2(1, 0));
    EXPECT_EQ(child.position(), Vec3(1, 0, 0));
    parent.SetPosition(Vec2(10, 0));
    parent.SetRotation(90);
    parent.SetLocalScale(2);
    // The local (1, 0) is doubled, turned to (0, 2) and moved by (10, 0).
    EXPECT_LT(glm::distance(child.position(), Vec3(10, 2, 0)), 1e-5);
    child.SetParent(nullptr, SceneObject::Keep::World);
    // Detached, the child keeps its turn and its scale of 2 in the world, so one unit along its
    // own x adds another (0, 2).
    EXPECT_LT(glm::distance(child.ToWorld({1, 0, 0}), Vec3(10, 4, 0)), 1e-5);
}

// Takes the text by value, so that the coroutine owns it across the wait.
Task<std::string> Fetch(std::string text) {
    co_await Seconds{0.3};
    if (text.empty()) throw std::runtime_error("nothing to fetch");
    co_return text;
}

Task<> Report(std::string text) {
    events.push_back("began");
    Task<std::string> fetch = Fetch(std::move(text));
    // An exception in Fetch surfaces here and ends this task too, so with an empty text "ended" is
    // never noted.
    events.push_back(co_await fetch);
    co_await NextFrame{};
    events.push_back("ended");
}

TEST_F(SceneTest, TasksWaitNestAndFail) {
    test::ExpectLoggedError("\"owner\": nothing to fetch");
    Actor& owner = SceneObject::Create("owner").Add<Actor>();
    const Handle<RunningTask> task = owner.StartTask(Report("fetched"));
    owner.StartTask(Report(""));
    // Both begin as soon as they are started; two frames cover 0.2 of the 0.3 seconds to wait.
    EXPECT_THAT(Run(2), ElementsAre("began", "began"));
    Time::SetScale(0);
    // The wait counts scaled time, so it rests while the scale is 0 and completes with one more
    // frame afterwards.
    EXPECT_THAT(Run(5), IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(Run(), ElementsAre("fetched"));
    EXPECT_TRUE(task);
    EXPECT_THAT(Run(), ElementsAre("ended"));
    EXPECT_FALSE(task);
}

TEST_F(SceneTest, TasksEndWithTheirOwnerButNotWhenItIsDisabled) {
    const auto start = [](const char* name) -> Actor& {
        Actor& owner = SceneObject::Create(name).Add<Actor>();
        owner.StartTask(Report(name));
        return owner;
    };
    start("destroyed").object().Destroy();
    start("removed").Remove();
    start("inactive").object().SetActive(false);
    start("stopped").StopAllTasks();
    start("disabled").SetEnabled(false);
    // Drops the "began" of all five. Nine frames are then plenty for the 0.3 seconds, so any task
    // still alive would report.
    events.clear();
    EXPECT_THAT(Run(9), ElementsAre("disabled", "ended"));
}

TEST_F(SceneTest, StateMachineChangesAtOnceEvenFromAHandler) {
    enum class Door { Shut, Opening, Open };
    auto& machine = SceneObject::Create("door").Add<StateMachine<Door>>();
    machine.Define(Door::Shut, {.exit = [] { events.push_back("unlatched"); }});
    machine.Define(Door::Opening, {.enter = [&] { machine.ChangeState(Door::Open); }});
    machine.Define(Door::Open, {.update = [] { events.push_back("open"); }});
    machine.ChangeState(Door::Shut);
    machine.ChangeState(Door::Opening);
    // The nested change from within enter is complete by the time the outer ChangeState returns.
    EXPECT_EQ(machine.state(), Door::Open);
    EXPECT_THAT(Run(), ElementsAre("unlatched", "open"));
}

TEST_F(SceneTest, QueriesHonourShapeTransformAndLayer) {
    SceneObject& corner = SceneObject::Create("corner");
    corner.layer = 3;
    corner.SetPosition(Vec2(10, 0));
    corner.SetRotation(90);
    // An L in local coordinates. Turned by 90 degrees at (10, 0), a local (x, y) lies at (10 - y,
    // x).
    Collider& shape = corner.Add<Collider>().SetPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    Collider& disc = SceneObject::Create("disc").Add<Collider>().SetCircle(1, {9.5f, 0.5f});

    EXPECT_THAT(Collider::AtPoint({9.5f, 0.5f}), ElementsAre(&shape, &disc));
    // Locally this is (1.4, 1.4), in the notch of the L. It is also about 1.27 from the disc's
    // centre, beyond its radius of 1.
    EXPECT_THAT(Collider::AtPoint({8.6f, 1.4f}), IsEmpty());
    // The mask admits layer 3 alone, which leaves out the disc on the same spot.
    EXPECT_THAT(Collider::AlongRay({9.5f, 0.5f, -10}, {0, 0, 1}, 1 << 3), ElementsAre(&shape));
    shape.SetEnabled(false);
    EXPECT_THAT(Collider::AtPoint({9.5f, 0.5f}, 1 << 3), IsEmpty());
}

}  // namespace
}  // namespace twofold
