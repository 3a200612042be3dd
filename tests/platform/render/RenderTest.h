// A small screen with a camera to which one world unit is one pixel, counted from the bottom left.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace twofold {

// GoogleTest finds PrintTo through the namespace of the argument's type, so this stands in twofold
// and not in test. It makes failed colour comparisons readable.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

namespace test {

// Allows each channel to be off by just under 0.02, about 5 steps of 255, for filtering and
// rounding. Alpha is not compared.
MATCHER_P(LooksLike, expected, "") {
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

class RenderTest : public EngineTest {
protected:
    static constexpr int SIDE = 64;

    // The base starts the engine before the member camera is initialised, which needs a running
    // scene.
    RenderTest() : EngineTest({.size = {SIDE, SIDE}}) {}

    static Camera& AddCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition(Vec3(SIDE / 2, SIDE / 2, -10));
        Camera& added = object.Add<Camera>();
        // This is half of the visible height, so 32 shows 64 units on 64 pixels.
        added.orthographicSize = SIDE / 2.0f;
        return added;
    }

    template <typename T = SpriteRenderer>
    static T& Show(const Sprite& sprite, Vec2 position, Vec2 scale = Vec2(1)) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return object.Add<T>(sprite);
    }

    static SpriteRenderer& Square(Color color, Vec2 centre = Vec2(SIDE / 2.0f), float side = 16) {
        // The scale serves as the side length, so the default square covers 24 to 40 on both axes.
        SpriteRenderer& square = Show(Sprite::White(), centre, Vec2(side));
        square.color = color;
        return square;
    }

    // Sixteen world units across.
    static Sprite Drawing(std::string_view body, std::string_view attributes = "") {
        return Art::FromSvg(fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" data-pixels-per-unit="1" {}>{}</svg>)",
            attributes, body));
    }

    // Draws anew at each call, so changes made between two calls show.
    Color Centre() { return Draw().At(SIDE / 2, SIDE / 2); }

    Camera& camera = AddCamera();
};

}  // namespace test
}  // namespace twofold
