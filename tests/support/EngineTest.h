// A fixture with a running engine on the simulated device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/math/Color.h"

namespace twofold::test {

// A drawn frame. Like the mouse, it counts pixels from the bottom left.
struct Picture {
    IVec2 size{0};
    std::vector<std::uint8_t> rgba;  // top row first

    Color At(int x, int y) const {
        const auto channel = [&](int c) { return rgba.at(((size.y - 1 - y) * size.x + x) * 4 + c) / 255.0f; };
        return {channel(0), channel(1), channel(2), channel(3)};
    }
};

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const SimulatedDevice::Options& options = {})
        : engine(std::make_unique<SimulatedDevice>(options)), device(static_cast<SimulatedDevice&>(Device::Get())) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.RunFrame();
    }

    // Runs one frame and returns what it drew.
    Picture Draw() {
        device.RequestPicture();
        Step();
        return {Screen::size(), device.ReadPixels()};
    }

    // The next frame sees these.
    void Press(Key key) { device.Post(KeyEvent{key, true}); }
    void Release(Key key) { device.Post(KeyEvent{key, false}); }
    void MoveMouse(Vec2 position) { device.Post(PointerEvent{position}); }
    void Type(std::string text) { device.Post(TextEvent{std::move(text)}); }

    // A frame down and a frame up.
    void Tap(Key key) {
        Press(key);
        Step();
        Release(key);
        Step();
    }

    void Click(Vec2 position) {
        MoveMouse(position);
        Tap(Key::MouseLeft);
    }

    Engine engine;
    SimulatedDevice& device;
};

}  // namespace twofold::test
