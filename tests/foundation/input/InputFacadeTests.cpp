/*
 * Checks how raw keys, clicks, pad axes and emulated presses turn into the game's own input
 * questions. A helper presses a key, steps a frame, asks and releases, so that answers are taken
 * in the very frame of the press. A fake controller supplies the state of play and the menu
 * buttons where these change the answer.
 */
#include "foundation/FakeController.h"
#include "foundation/input/JXCheatCode.h"
#include "foundation/input/JXInput.h"
#include "foundation/input/KeyCombo.h"
#include "foundation/input/scrDpadInputChecker.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

struct InputFacade : test::EngineTest {
    // What `ask` answers in the frame in which the key goes down.
    template <typename Ask>
    bool OnPressing(Key key, Ask ask) {
        Press(key);
        Step();
        const bool answer = ask();
        // The release gets a frame of its own, so the next call with the same key is a new press
        // and not a held one.
        Release(key);
        Step();
        return answer;
    }
};

TEST_F(InputFacade, ClicksCountOnlyInPlay) {
    // Without a controller there is no play, and a click is not a player's press.
    EXPECT_FALSE(OnPressing(Key::MouseLeft, JXInput::anyPlayerPress));
    test::FakeController& controller = test::FakeController::Create();
    EXPECT_TRUE(OnPressing(Key::MouseLeft, JXInput::anyPlayerPress));
    EXPECT_TRUE(OnPressing(Key::MouseRight, JXInput::anyPlayerPress));
    controller.paused = true;
    // While paused, clicks are left to the menu, but a key such as Return still counts.
    EXPECT_FALSE(OnPressing(Key::MouseLeft, JXInput::anyPlayerPress));
    EXPECT_TRUE(OnPressing(Key::Return, JXInput::anyPlayerPress));

    EXPECT_TRUE(OnPressing(Key::Up, JXInput::upPress));
    // The helper's last step was the frame of the release, so this is still true here without
    // another step.
    EXPECT_TRUE(JXInput::upRelease());
    EXPECT_FALSE(OnPressing(Key::Up, JXInput::downPress));
}

TEST_F(InputFacade, ShortcutsNeedTheirModifiersAndAllowOthers) {
    const auto combo = [&](bool control, bool shift) {
        return OnPressing(Key::S, [=] { return JXEditorUtils::CheckForKeyCombo(control, shift, Key::S); });
    };
    EXPECT_FALSE(combo(false, false));
    // Modifiers are not released, so Control stays down for the checks below and Shift joins it
    // later.
    Press(Key::RightCtrl);
    EXPECT_FALSE(combo(true, true));
    Press(Key::LeftShift);
    EXPECT_TRUE(combo(true, true));
    // Shift is held but not asked for, and the shortcut still matches.
    EXPECT_TRUE(combo(true, false));
}

TEST_F(InputFacade, TheDirectionPadCountsOncePerPush) {
    const auto& pad = SceneObject::Create("Pad").Add<scrDpadInputChecker>();
    // The limit lies between 0.7 and 0.8. Going on from 0.8 to 1.0 is the same push and gives no
    // second press, while a push the other way after falling back to 0.5 does.
    for (const auto& [deflection, pressed] :
         {std::pair{0.7f, false}, {0.8f, true}, {1.0f, false}, {0.5f, false}, {-0.8f, true}}) {
        device.Post(AxisEvent{PadAxis::DPadY, deflection});
        Step();
        EXPECT_EQ(pad.anyDirDown, pressed) << deflection;
    }
}

TEST_F(InputFacade, AnEmulatedPressLastsOneFrameAndIsThenHeld) {
    using JXInput::PlayerEmu;
    JXInput::SetP1Emu(PlayerEmu::Down);
    // Setting the state only requests it. It becomes visible after the late update has taken it
    // over and a frame has passed.
    EXPECT_FALSE(JXInput::GetP1Emu(PlayerEmu::Down));
    JXInput::SetKeyOnLateUpdate();
    Step();
    EXPECT_TRUE(JXInput::GetP1Emu(PlayerEmu::Down));
    Step();
    EXPECT_TRUE(JXInput::GetP1Emu(PlayerEmu::IsDown));
    EXPECT_TRUE(JXInput::GetP2Emu(PlayerEmu::IsUp));
}

TEST_F(InputFacade, KeySequences) {
    using enum Key;
    // The repeated A breaks the sequence and does not start a new one, so A, A, B, C completes
    // nothing. A left click is passed over, while a right click breaks the sequence like a wrong
    // key.
    const std::pair<std::vector<Key>, int> attempts[] = {{{A, B, C, A, B, C}, 2},
                                                         {{A, X, B, C}, 0},
                                                         {{A, A, B, C}, 0},
                                                         {{A, MouseLeft, B, C}, 1},
                                                         {{A, MouseRight, B, C}, 0}};
    for (const auto& [keys, expected] : attempts) {
        // A fresh code for each attempt keeps half-finished progress from leaking into the next.
        JXCheatCode code({A, B, C});
        int completions = 0;
        for (const Key key : keys) completions += OnPressing(key, [&] { return code.CheckCheatCode(); });
        EXPECT_EQ(completions, expected) << "second key: " << KeyName(keys[1]);
    }
}

TEST_F(InputFacade, MenuButtonsStandInForArrowKeys) {
    test::FakeController& menu = test::FakeController::Create();
    JXCheatCode code({Key::Left, Key::Right, Key::Right});
    const auto tap = [&](int button, Key key) {
        // The button must be set before the key goes down, since the code is checked in the frame
        // of the press.
        menu.button = button;
        return OnPressing(key, [&] { return code.CheckCheatCode(); });
    };
    // The click counts as Left because the left menu button is down. Real arrow keys and menu
    // buttons can be mixed within one sequence, as the three taps show.
    EXPECT_FALSE(tap(-1, Key::MouseLeft));
    EXPECT_FALSE(tap(0, Key::Right));
    EXPECT_TRUE(tap(1, Key::MouseLeft));
}

}  // namespace
}  // namespace twofold
