/*
 * Feeds Input hand-made device events, one batch per frame, and checks what it reports after each
 * batch. Input is used through static calls, so held keys, the composition and touches carry over
 * from one Frame to the next. Within a batch the order of events matters too, for modifiers, typed
 * text and fingers.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"

namespace twofold {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Action = FingerEvent::Action;

void Frame(std::vector<DeviceEvent> events = {}) {
    Input::BeginFrame(events);
}

// Joins the three answers into one string, so one comparison also proves which of them are false:
// a tap inside one frame gives "down held-up", an idle key an empty string.
std::string StateOf(Key key) {
    return fmt::format("{}{}{}", Input::WentDown(key) ? "down " : "", Input::Held(key) ? "held" : "",
                       Input::WentUp(key) ? "-up" : "");
}

std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
    return phases;
}

TEST(Input, AHeldKeyGoesDownOnceHoweverOftenItRepeats) {
    Frame({KeyEvent{Key::Space, true}});
    EXPECT_EQ(StateOf(Key::Space), "down held");
    Frame({KeyEvent{Key::Space, true, true}, KeyEvent{Key::Space, true}});
    EXPECT_EQ(StateOf(Key::Space), "held");
    EXPECT_FALSE(Input::AnyWentDown());
    EXPECT_EQ(Input::keystrokes().size(), 1u);
    Frame({KeyEvent{Key::Space, false}});
    EXPECT_EQ(StateOf(Key::Space), "-up");
    Frame();
    EXPECT_EQ(StateOf(Key::Space), "");
    EXPECT_FALSE(Input::AnyHeld());
}

TEST(Input, EveryPressInsideOneFrameCounts) {
    Frame({KeyEvent{Key::J, true}, KeyEvent{Key::J, false}, KeyEvent{Key::Pad3, true}, KeyEvent{Key::J, true},
           KeyEvent{Key::J, false}, KeyEvent{Key::MouseRight, true}});
    // J is up again by the end of the batch but still counts as held for this frame, so code that
    // asks only Held does not miss a tap.
    EXPECT_EQ(StateOf(Key::J), "down held-up");
    EXPECT_EQ(Input::PressCount(KeyKind::Keyboard), 2);
    EXPECT_EQ(Input::PressCount(KeyKind::Pad), 1);
    EXPECT_EQ(Input::PressCount(KeyKind::Mouse), 1);
    Frame();
    EXPECT_EQ(StateOf(Key::J), "");
}

TEST(Input, AShortcutKeepsAModifierThatWasLetGoInTheSameFrame) {
    Frame({KeyEvent{Key::LeftCtrl, true}});
    Frame({KeyEvent{Key::S, true}, KeyEvent{Key::LeftCtrl, false}});
    // S went down before Ctrl came up, so the shortcut still sees Ctrl; below, Ctrl comes up
    // before D goes down and no longer counts.
    EXPECT_TRUE(Input::CtrlHeld());

    Frame({KeyEvent{Key::LeftCtrl, true}});
    Frame({KeyEvent{Key::LeftCtrl, false}, KeyEvent{Key::D, true}});
    EXPECT_FALSE(Input::CtrlHeld());
}

TEST(Input, TypingKeepsItsOrderAndEndsAComposition) {
    Frame({CompositionEvent{"にほ"}});
    Frame();
    EXPECT_EQ(Input::composition(), "にほ");

    Frame({TextEvent{"日本\n"}, KeyEvent{Key::Backspace, true}, TextEvent{"x"}});
    EXPECT_EQ(Input::composition(), "");
    // The line break is dropped, and Backspace keeps its place among the keystrokes without
    // erasing anything from typedText.
    EXPECT_EQ(Input::typedText(), "日本x");
    EXPECT_THAT(Input::keystrokes(), ElementsAre(Field(&Keystroke::text, "日本"),
                                                 Field(&Keystroke::key, Key::Backspace), Field(&Keystroke::text, "x")));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
    Input::SetMouseIsTouch(true);
    Frame({KeyEvent{Key::LeftAlt, true}, KeyEvent{Key::MouseLeft, true}, AxisEvent{PadAxis::DPadX, 1}});
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), 1);
    // No release events are sent here, so this one event must lift the key, zero the axis and end
    // the mouse's touch.
    Frame({FocusEvent{false}});
    EXPECT_EQ(StateOf(Key::LeftAlt), "-up");
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), 0);
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Ended));
}

TEST(Input, TheMouseIsAFingerOnlyWhenAskedToBe) {
    Frame({KeyEvent{Key::MouseLeft, true}, KeyEvent{Key::MouseLeft, false}});
    EXPECT_THAT(Phases(), IsEmpty());

    Input::SetMouseIsTouch(true);
    Frame({PointerEvent{{10, 20}}, KeyEvent{Key::MouseLeft, true}, KeyEvent{Key::MouseRight, true}});
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began));
    Frame();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Resting));
    Frame({PointerEvent{{12, 20}}, PointerEvent{{15, 19}}});
    ASSERT_THAT(Phases(), ElementsAre(TouchPhase::Moved));
    // Both moves add up: from (10, 20) to (15, 19) is (5, -1).
    EXPECT_EQ(Input::touches()[0].delta, Vec2(5, -1));
    Frame({KeyEvent{Key::MouseLeft, false}});
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Ended));
    Frame({PointerEvent{{0, 0}}});
    EXPECT_THAT(Phases(), IsEmpty());
}

TEST(Input, AFlickInsideOneFrameBeginsWhereItLandedAndEndsInTheNext) {
    Frame({FingerEvent{7, Action::Down, {10, 10}}, FingerEvent{7, Action::Up, {90, 10}}});
    // A touch has one phase per frame, so the Up shows a frame later, and the landing point is
    // seen before (90, 10) replaces it.
    ASSERT_THAT(Phases(), ElementsAre(TouchPhase::Began));
    EXPECT_EQ(Input::touches()[0].position, Vec2(10, 10));

    Frame({FingerEvent{7, Action::Down, {50, 50}}});
    ASSERT_THAT(Phases(), ElementsAre(TouchPhase::Ended, TouchPhase::Began));
    EXPECT_EQ(Input::touches()[0].position, Vec2(90, 10));
    EXPECT_NE(Input::touches()[0].id, Input::touches()[1].id);
}

TEST(Input, TheFirstFingerWorksTheMouseWithoutBecomingASecondTouch) {
    Input::SetMouseIsTouch(true);
    Frame({FingerEvent{1, Action::Down, {10, 10}}, FingerEvent{2, Action::Down, {99, 99}}});
    // Two fingers give two touches, not three: the mouse press that finger 1 causes must not
    // become a touch again, though SetMouseIsTouch is on.
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_EQ(Input::PressCount(KeyKind::Mouse), 1);
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

    Frame({FingerEvent{2, Action::Up, {99, 99}}});
    EXPECT_EQ(StateOf(Key::MouseLeft), "held");
    Frame({FingerEvent{1, Action::Up, {10, 10}}});
    EXPECT_EQ(StateOf(Key::MouseLeft), "-up");
}

}  // namespace
}  // namespace twofold
