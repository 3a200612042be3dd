/*
 * Drives the engine through a real SDL window on a virtual display: xdotool sends keys, clicks and
 * window changes, and the tests read the results back from Input, Application and Screen. Events
 * arrive through the desktop at their own pace, so after sending one a test runs frames until its
 * effect shows. The fixture gives each test its own display and engine.
 */
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/device/SdlDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "support/Programs.h"

namespace twofold {
namespace {

// The engine in a real window that fills a virtual display.
class RealWindow : public testing::Test {
protected:
    static std::unique_ptr<Device> OpenSilentDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return OpenSdlDevice({.title = "Window under test"});
    }

    void SetUp() override {
        Desktop({"search", "--sync", "--name", "Window under test", "windowfocus"});
        ASSERT_TRUE(RunUntil(Application::hasFocus));
    }

    static void Desktop(std::vector<std::string> command) {
        command.insert(command.begin(), "xdotool");
        ASSERT_EQ(test::RunProgram(command).status, 0);
    }

    bool RunUntil(const std::function<bool()>& done) {
        return test::Eventually([&] {
            engine.RunFrame();
            return done();
        });
    }

    std::string TypedUpToEscape() {
        Desktop({"key", "Escape"});
        std::string typed;
        EXPECT_TRUE(RunUntil([&] {
            // Gathers the text of each frame before looking for Escape, so characters that arrive
            // in the same frame as Escape still count.
            typed += Input::typedText();
            return Input::WentDown(Key::Escape);
        }));
        return typed;
    }

    // Must stay declared before engine: members are built in this order and destroyed in reverse,
    // so the display is there before the window opens and outlasts it.
    std::unique_ptr<Process> display = test::StartVirtualDisplay();
    Engine engine{OpenSilentDevice()};
};

TEST_F(RealWindow, HearsKeysAndTheMouse) {
    Desktop({"key", "ctrl+s"});
    ASSERT_TRUE(RunUntil([] { return Input::WentDown(Key::S); }));
    EXPECT_TRUE(Input::CtrlHeld());
    EXPECT_EQ(Input::typedText(), "");

    Desktop({"mousemove", "100", "200", "click", "3"});
    ASSERT_TRUE(RunUntil([] { return Input::WentDown(Key::MouseRight); }));
    // The desktop counts y down from the top, Input up from the bottom: 720 - 200 = 520.
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 520));

    Desktop({"click", "4"});
    ASSERT_TRUE(RunUntil([] { return Input::wheel().y == 1; }));
    EXPECT_FALSE(Input::AnyWentDown());
}

TEST_F(RealWindow, TypesEachCharacterOnceInsideAndOutsideTextFields) {
    Desktop({"type", "Go 1"});
    EXPECT_EQ(TypedUpToEscape(), "Go 1");

    Application::BeginTextEntry(Rect::FromSize({10, 10}, {2, 20}));
    Desktop({"type", "a+B!"});
    EXPECT_EQ(TypedUpToEscape(), "a+B!");

    Application::SetClipboardText("naïve 日本");
    EXPECT_EQ(Application::clipboardText(), "naïve 日本");
}

TEST_F(RealWindow, FollowsTheWindowsSizeAndScalesALowerFullScreenResolution) {
    Desktop({"search", "--name", "Window under test", "windowsize", "900", "500"});
    EXPECT_TRUE(RunUntil([] { return Screen::size() == IVec2(900, 500); }));
    Screen::SetResolution(1280, 720, false);
    EXPECT_TRUE(RunUntil([] { return Screen::size() == IVec2(1280, 720); }));

    SceneObject::Create("Camera").Add<Camera>().backgroundColor = Colors::Red;
    Screen::SetResolution(480, 360, true);
    ASSERT_TRUE(RunUntil([] { return Screen::fullScreen() && Screen::size() == IVec2(480, 360); }));
    EXPECT_EQ(Screen::displaySize(), IVec2(1280, 720));
    EXPECT_TRUE(RunUntil([] {
        // 480 x 360 doubles to 960 x 720, which leaves bars of (1280 - 960) / 2 = 160 pixels: x =
        // 155 and 1125 lie in the bars, 165 and 1115 in the picture.
        const Image shown = test::PhotographVirtualDisplay();
        return shown.at(155, 5).r == 0 && shown.at(165, 5).r == 255 && shown.at(1115, 715).r == 255 &&
               shown.at(1125, 715).r == 0;
    })) << "twice the size, between two bars";
    Desktop({"mousemove", "260", "200"});
    // Taken back through bar and scale: x = (260 - 160) / 2 = 50, y = (720 - 200) / 2 = 260.
    EXPECT_TRUE(RunUntil([] { return Input::mousePosition() == Vec2(50, 260); }));
}

}  // namespace
}  // namespace twofold
