#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/sdl/SdlInput.h"
#include "platform/device/sdl/SdlPads.h"
#include "platform/device/sdl/SdlSound.h"
#include "platform/input/Input.h"
#include "platform/sound/Mixer.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

TEST(SdlKeys, EveryKeyboardKeyHasTheNameSdlGivesIt) {
    for (Key key = Key::A; key < Key::OtherKey; key = KeyAfter(key, 1)) {
        const std::string name(KeyName(key));
        EXPECT_EQ(KeyOf({SDL_GetScancodeFromName(name.c_str()), SDL_GetKeyFromName(name.c_str())}), key) << name;
    }
}

TEST(SdlKeys, OtherLayoutsKeepTheirLettersAndLoseNoKey) {
    EXPECT_EQ(KeyOf({SDL_SCANCODE_Y, SDLK_z}), Key::Z) << "German";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_S, U'ы'}), Key::S) << "Russian";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_6, SDLK_MINUS}), Key::Digit6) << "French";
    EXPECT_EQ(KeyOf({SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS}), Key::OtherKey);
    EXPECT_EQ(KeyOf({SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP}), Key::None);
}

TEST(Viewport, MapsThePointerThroughBarsAndADenseDisplay) {
    const Viewport viewport{.windowSize = {1000, 500}, .surfaceSize = {2000, 1000}, .screenSize = {400, 250}};
    EXPECT_EQ(viewport.area(), (Rect{{200, 0}, {1800, 1000}}));
    EXPECT_EQ(viewport.ToScreen({100, 0}), Vec2(0, 250));
    EXPECT_EQ(viewport.ToScreen({900, 500}), Vec2(400, 0));
    EXPECT_EQ(viewport.ToWindow({100, 50}), Vec2(300, 400));
}

class SdlPadTest : public testing::Test {
protected:
    void Plug(SDL_JoystickType type, int buttons, int hats) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(type, 0, buttons, hats);
        Frame();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);
    }

    void Frame() {
        std::vector<DeviceEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) pads.Translate(event, events);
        Input::BeginFrame(events);
    }

    SdlPads pads;
    int index = 0;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlPadTest, AKnownPadPressesOnceAndItsDirectionsAreOnlyAxes) {
    Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    Frame();
    EXPECT_THAT(Input::presses(), testing::ElementsAre(Key::Pad1));
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), -1);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::Axis(PadAxis::DPadX), 0);
}

TEST_F(SdlPadTest, ADrumOfUnknownLayoutStillPlays) {
    Plug(SDL_JOYSTICK_TYPE_DRUM_KIT, 30, 1);
    for (const int button : {12, 25}) SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    Frame();
    EXPECT_THAT(Input::presses(), testing::ElementsAre(Key::Pad12));
    EXPECT_EQ(Input::Axis(PadAxis::DPadY), 1);
}

// A busy machine can only make the clock look late, so one reading on time shows the pace.
void ExpectClockToKeepTime() {
    const auto lead = [] {
        Mixer::Get().BeginFrame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
        return Mixer::Get().clock() - wall.count();
    };
    const auto bestLead = [&] {
        double best = lead();
        for (int i = 0; i < 50; ++i, SDL_Delay(10)) best = std::max(best, lead());
        return best;
    };
    const double before = bestLead();
    SDL_Delay(1000);
    EXPECT_NEAR(bestLead(), before, 0.015);
}

TEST(SdlSound, KeepsTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlSound sound;
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
    ExpectClockToKeepTime();
}

TEST(SdlSound, KeepsTimeAfterTheDeviceIsUnplugged) {
    const std::filesystem::path plug = test::WriteFile("socket/output.raw", "");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", plug.c_str(), 1);
    SdlSound sound;
    ASSERT_EQ(test::TimesLogged("no sound device"), 0);

    std::filesystem::remove_all(plug.parent_path());
    // SDL numbers the first device it opens 2.
    sound.Follow({.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = 2}});
    EXPECT_EQ(test::TimesLogged("no sound device"), 1);
    ExpectClockToKeepTime();
}

}  // namespace
}  // namespace twofold
