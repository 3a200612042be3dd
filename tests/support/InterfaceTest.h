// A fixture with an overlay canvas on which a unit is a pixel.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/device/Screen.h"
#include "platform/text/VisibleTexts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "support/EngineTest.h"

namespace twofold::test {

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "which spans " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    // The tolerance is shared by all four edges: two that are off by 0.03 give 0.042 and pass, two
    // off by 0.04 give 0.057 and fail.
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.05f;
}

class InterfaceTest : public EngineTest {
protected:
    ui::Box& NewBox(Vec2 corner, Vec2 size) { return root.CreateChild("Box").Pin(ui::At::BottomLeft, corner, size); }

    // In screen pixels, so it can go straight to Click, Drag or TurnWheel. The component's object
    // must have a Box.
    static Vec2 CentreOf(const Component& component) {
        return component.object().Require<ui::Box>().ScreenRect().centre();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& visible : VisibleTexts()) texts.push_back(visible.text);
        return texts;
    }

    // Comes to rest before it lets go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to) {
        MoveMouse(from);
        Press(Key::MouseLeft);
        Step();
        MoveMouse(to);
        // Forty frames with the button held still, so that the speed of the move has died down.
        Step(40);
        Release(Key::MouseLeft);
        Step();
    }

    void TurnWheel(Vec2 at, float notches) {
        MoveMouse(at);
        device.Post(WheelEvent{{0, notches}});
        Step(40);
    }

    // Members are built after the base class, so the engine already runs here. The canvas must
    // stay declared before root, which refers into it.
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Canvas");
    ui::Box& root = canvas.box();
};

}  // namespace twofold::test
