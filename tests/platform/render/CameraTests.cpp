/*
 * Draws small scenes through one or two cameras and compares single pixels of the result with
 * colours worked out by hand. Tests set up squares, cameras, effects and overlays first, then call
 * Draw or Centre, which render the scene as it stands at that moment. Arithmetic stands in for a
 * screen effect and counts its runs, and Badge for an overlay that is drawn from its construction
 * until its destruction. The one world unit per pixel of the fixture lets positions double as
 * pixel coordinates.
 */
#include "platform/render/RenderTest.h"
#include "platform/render/Rendering.h"
#include "platform/render/ScreenEffect.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

using namespace Colors;
using Cameras = RenderTest;

// Pass 0 adds to the picture and pass 1 multiplies it, so that their order shows.
class Arithmetic : public ScreenEffect {
public:
    Arithmetic(int pass, float amount) : pass_(pass) { material_.SetFloat("_Amount", amount); }

    void Apply(const RenderTexture& source, RenderTexture& destination) override {
        ++applied;
        if (fails) throw std::runtime_error("out of order");
        Blit(source, destination, material_, pass_);
    }
    bool needsEveryFrame() const override { return insists; }

    int applied = 0;
    bool insists = false;
    bool fails = false;

private:
    // Goes to Blit with each run; the shader sees the chosen pass as PASS.
    int pass_;
    Shader shader_{"arithmetic", R"(uniform float _Amount;
        void main() {
            vec3 picture = texture(_MainTex, vUv).rgb;
            fragColor = vec4(PASS == 0 ? picture + _Amount : picture * _Amount, 1.0);
        })"};
    // Must stay declared after shader_, because members are initialised in the order of their
    // declaration and this one is built from the shader.
    Material material_{shader_};
};

struct Badge : Overlay {
    Badge(Color fill, int place) : color(fill), order(place) {}

    int overlayOrder() const override { return order; }
    void DrawOverlay(Batcher& batcher) override {
        batcher.SetClip(clip);
        batcher.AddRect(nullptr, Material(), Mat4(1), {{0, 0}, {8, 8}}, {}, color);
    }

    Color color;
    int order;
    std::optional<Rect> clip;
};

// The background has the lower depth, so it draws first and the main camera, which clears nothing,
// adds to it. Red covers 28 to 36 and green 24 to 40, so x = 38 shows green beside the red.
TEST_F(Cameras, StackByDepthAndSeeOnlyTheirLayers) {
    Square(Red, {32, 32}, 8).object().layer = 7;
    Square(Green).object().layer = 9;
    camera.clearMode = ClearMode::Nothing;
    camera.cullingMask = 1 << 7;
    Camera& background = AddCamera();
    background.depth = -1;
    background.cullingMask = 1 << 9;
    background.backgroundColor = Blue.WithAlpha(0);

    const Picture picture = Draw();
    EXPECT_EQ(picture.At(32, 32), Red);
    EXPECT_EQ(picture.At(38, 32), Green);
    EXPECT_EQ(picture.At(2, 2), Blue);
    EXPECT_EQ(Camera::Main(), &camera);
}

// The world's picture persists between frames, but effects and overlays must not feed back into
// it. Had the added 0.25 piled up over three draws, the trail at (16, 32) would be far lighter
// than {1, 0.25, 0.25}, and the badge would have left green at (2, 2).
TEST_F(Cameras, LeaveTrailsOfTheWorldAloneWhileNoneClears) {
    camera.clearMode = ClearMode::Nothing;
    camera.object().Add<Arithmetic>(0, 0.25f);
    Camera& background = AddCamera();
    background.depth = -1;
    background.cullingMask = 0;
    background.backgroundColor = Blue;
    SpriteRenderer& square = Square(Red, {16, 32});
    std::optional<Badge> badge(std::in_place, Green, 0);
    Draw();

    background.SetEnabled(false);
    Draw();
    square.transform().SetPosition(Vec2(48, 32));
    badge.reset();
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(16, 32), LooksLike(Color{1, 0.25f, 0.25f}));
    EXPECT_THAT(picture.At(48, 32), LooksLike(Color{1, 0.25f, 0.25f}));
    EXPECT_THAT(picture.At(2, 2), LooksLike(Color{0.25f, 0.25f, 1}));

    background.SetEnabled(true);
    EXPECT_THAT(Draw().At(16, 32), LooksLike(Color{0.25f, 0.25f, 1}));
}

TEST_F(Cameras, ChainEffectsInComponentOrderWithNoSpareCopy) {
    Square(Red, {8, 56});
    auto& add = camera.object().Add<Arithmetic>(0, 0.5f);
    auto& multiply = camera.object().Add<Arithmetic>(1, 0.5f);
    const Picture picture = Draw();
    // Red plus 0.5 is clamped to {1, 0.5, 0.5} and then halved. The other order would give {1,
    // 0.5, 0.5}.
    EXPECT_THAT(picture.At(8, 56), LooksLike(Color{0.5f, 0.25f, 0.25f}));
    EXPECT_THAT(picture.At(8, 8), LooksLike(Color{0.25f, 0.25f, 0.25f}));
    // One call for the square and one for each effect, which leaves none for a copy to the screen.
    EXPECT_EQ(Batcher::DrawCalls(), 3);

    add.SetEnabled(false);
    multiply.fails = true;
    ExpectLoggedError("out of order");
    // An effect that throws is passed over, so the picture arrives as it was before the effect.
    EXPECT_EQ(Draw().At(8, 56), Red);
}

TEST_F(Cameras, DrawUnseenFramesOnlyForAnEffectThatInsists) {
    auto& effect = camera.object().Add<Arithmetic>(0, 0);
    Step(2);
    EXPECT_EQ(effect.applied, 0);
    effect.insists = true;
    Step(2);
    EXPECT_EQ(effect.applied, 2);
}

TEST_F(Cameras, HaveOverlaysDrawnOverThemInOrderAndClipped) {
    Badge top(Red, 1);
    top.clip = Rect{{0, 0}, {4, 8}};
    const Badge bottom(Green, 0);
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(3, 7), Red);
    EXPECT_EQ(picture.At(4, 7), Green);
    EXPECT_EQ(picture.At(4, 8), Black);
    camera.backgroundColor = Blue;
    EXPECT_EQ(Centre(), Blue);
}

// The texture is 16 pixels high for 64 units, so a pixel is 4 units and the square fills columns
// 14 to 17 of the top four rows. Image rows count from the top, hence row 1. Red stays at 255
// beside half alpha, so the colour read back is not multiplied by alpha.
TEST_F(Cameras, RenderOnceIntoATextureThatKeepsTransparency) {
    Square(Red.WithAlpha(0.5f), {32, 56});
    camera.SetEnabled(false);
    camera.backgroundColor = Clear;
    for (const Precision precision : {Precision::Byte, Precision::HalfFloat}) {
        camera.targetTexture = RenderTexture::Create({32, 16}, precision);
        camera.Render();
        const Image image = camera.targetTexture->ReadPixels();
        EXPECT_EQ(image.at(16, 1).r, 255);
        EXPECT_NEAR(image.at(16, 1).a, 128, 1);
        EXPECT_EQ(image.at(16, 14).a, 0);
    }
}

TEST_F(Cameras, ConvertPointsAsTheyDrawThem) {
    const Vec3 point(40, 44, 5);
    // The square takes a flat position, so the depth of 5 has to be set afterwards.
    Square(Red, point, 4).transform().SetPosition(point);
    for (const bool perspective : {false, true}) {
        camera.perspective = perspective;
        camera.transform().SetPosition(Vec3(32, 32, -50));
        camera.transform().SetLocalAngles({perspective ? -10 : 0, 0, 90});
        const Vec2 pixel = camera.WorldToScreen(point);
        if (!perspective) {
            // The point lies (8, 12) from the camera's centre. A roll of 90 degrees turns that
            // into (12, -8) on screen, and 32 + 12 and 32 - 8 give (44, 24).
            EXPECT_LT(glm::distance(pixel, Vec2(44, 24)), 0.001f);
        }
        EXPECT_EQ(Draw().At(pixel.x, pixel.y), Red);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(pixel, point.z), point), 0.001f);
    }
}

}  // namespace
}  // namespace twofold::test
