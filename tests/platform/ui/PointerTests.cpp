/*
 * Sends mouse, wheel and finger input to buttons and checks who answers, and in what order.
 * Listeners append a word to `events`, and the tests compare that list with the expected one.
 * TakeEvents also empties it, so the next check sees just what has happened since. Where boxes
 * overlap, the order in which they and their canvases are made or sorted decides who is in front.
 */
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "support/InterfaceTest.h"
#include "support/TestSupport.h"

namespace twofold::ui {
namespace {

using testing::ElementsAre;

class Pointing : public test::InterfaceTest {
protected:
    Button& AddButton(Box& box, const std::string& name = "click") {
        Button& button = box.Add<Button>();
        // `root` is passed as the listener's owner, and the name is captured by copy because the
        // argument may be a temporary.
        button.clicked.Connect(root, [this, name] { events.push_back(name); });
        return button;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(Pointing, AClickStartsAndEndsOnItsButton) {
    Button& button = AddButton(NewBox({100, 100}, {100, 40}));
    button.rightClicked.Connect(root, [this] { events.push_back("right"); });
    // Pressed on the button and let go outside, then the other way round: neither is a click.
    Drag({150, 120}, {400, 400});
    Drag({400, 400}, {150, 120});
    EXPECT_THAT(TakeEvents(), ElementsAre());

    // Moving 80 pixels between press and release is still a click, as long as both are on the
    // button.
    Drag({110, 120}, {190, 120});
    Tap(Key::MouseRight);
    // Down and up inside one frame.
    Press(Key::MouseLeft);
    Release(Key::MouseLeft);
    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("click", "right", "click"));
    EXPECT_TRUE(PointerIsOverInterface());
    EXPECT_EQ(Focused(), &button);

    Click({400, 400});
    EXPECT_FALSE(PointerIsOverInterface());
    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(Pointing, GroupsClipsAndFrontCanvasesDecideWhoIsPressed) {
    AddButton(NewBox({0, 0}, {400, 400}), "behind");
    Box& window = NewBox({0, 0}, {100, 100});
    Group& group = window.Add<Group>();
    window.clipsChildren = true;
    AddButton(window.CreateChild("Wide").Pin(At::BottomLeft, {0, 0}, {300, 100}), "inside");
    Click({50, 50});
    // This is on the part of the wide button that its window cuts off, so the press goes to the
    // button behind.
    Click({200, 50});
    EXPECT_THAT(TakeEvents(), ElementsAre("inside", "behind"));

    group.interactable = false;
    // A group that is not interactive still blocks the pointer: nobody is clicked. Once it no
    // longer takes the pointer, the press falls through.
    Click({50, 50});
    EXPECT_THAT(TakeEvents(), ElementsAre());
    group.takesPointer = false;
    Click({50, 50});
    EXPECT_THAT(TakeEvents(), ElementsAre("behind"));

    Canvas& other = Canvas::CreateOverlay("Other", -1);
    AddButton(other.box(), "other");
    Click({50, 50});
    other.sortingOrder = 1;
    Click({50, 50});
    other.SetEnabled(false);
    Click({50, 50});
    EXPECT_THAT(TakeEvents(), ElementsAre("behind", "other", "behind"));
}

TEST_F(Pointing, EventsClimbAndADragTakesThePressAway) {
    Box& outer = NewBox({0, 0}, {400, 400});
    auto& signals = outer.Add<PointerSignals>();
    signals.entered.Connect(root, [this] { events.push_back("enter"); });
    signals.exited.Connect(root, [this] { events.push_back("exit"); });
    signals.dragEnded.Connect(root, [this](const Pointer&) { events.push_back("dragged"); });
    signals.wheeled.Connect(root, [this](Vec2) { events.push_back("wheel"); });
    AddButton(outer.CreateChild("Button"));

    // The 60 pixel drag ends as a drag and gives no click. The next one moves 2 pixels and still
    // counts as a click.
    Drag({170, 200}, {230, 200});
    Drag({200, 200}, {202, 200});
    TurnWheel({200, 200}, 1);
    // The pointer has not moved, but the box under it goes away, which has to send the exit.
    outer.object().SetActive(false);
    Step();
    EXPECT_THAT(events, ElementsAre("enter", "dragged", "click", "wheel", "exit"));
}

TEST_F(Pointing, EveryFingerClicksOnce) {
    AddButton(NewBox({100, 100}, {100, 100}), "first");
    AddButton(NewBox({300, 100}, {100, 100}), "second");
    const auto touch = [this](int finger, FingerEvent::Action action, float x) {
        device.Post(FingerEvent{finger, action, {x, 150}});
        Step(2);
    };
    // The fingers overlap in time, and clicks come in the order of release. Each release must be
    // matched with the press of its own finger.
    touch(1, FingerEvent::Action::Down, 150);
    touch(2, FingerEvent::Action::Down, 350);
    touch(2, FingerEvent::Action::Up, 350);
    touch(1, FingerEvent::Action::Up, 150);
    EXPECT_THAT(TakeEvents(), ElementsAre("second", "first"));

    Input::SetMouseIsTouch(true);
    Click({150, 150});
    Step(2);
    // A mouse that also acts as a finger must not click twice.
    EXPECT_THAT(TakeEvents(), ElementsAre("first"));
}

TEST_F(Pointing, AWorldCanvasIsPressedWhereTheCameraShowsIt) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition(Vec3(10, 0, -10));
    Canvas& sign = Canvas::CreateInWorld("Sign", {200, 100});
    sign.object().SetPosition(Vec2(12, 1));
    AddButton(sign.box());
    // The sign is 2 units right of the camera and 1 above it. At 72 pixels a unit its centre is
    // (640 + 144, 360 + 72), and 200 by 100 canvas units cover 144 by 72 pixels.
    EXPECT_THAT(sign.box().ScreenRect(), test::Spans(712, 396, 856, 468));
    Click({700, 430});
    Click({720, 430});
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(Pointing, AListenerMayDestroyItsButtonOrFail) {
    Button& doomed = AddButton(NewBox({0, 0}, {100, 100}));
    doomed.clicked.Connect(root, [&doomed] { doomed.object().Destroy(); });
    Click({50, 50});
    // The same place again, now empty: no second click is recorded.
    Click({50, 50});
    EXPECT_THAT(events, ElementsAre("click"));

    test::ExpectLoggedError("out of order");
    Button& broken = NewBox({0, 0}, {100, 100}).Add<Button>();
    broken.clicked.Connect(root, [] { throw std::runtime_error("out of order"); });
    Click({50, 50});
    // The exception must not leave the button stuck in its pressed state.
    EXPECT_EQ(broken.state(), ControlState::Hover);
}

}  // namespace
}  // namespace twofold::ui
