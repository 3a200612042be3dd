/*
 * Draws sprites, masks, lines and meshes and checks pixels, draw calls and logged errors. Many
 * tests keep one scene and change one property at a time, calling Centre after each change, so
 * their steps build on one another and cannot be reordered freely. Marked supplies a sprite whose
 * red corner tells apart up and down, left and right.
 */
#include <epoxy/gl.h>

#include "platform/render/FrameAnimator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTest.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

using namespace Colors;
using Renderers = RenderTest;

// Red at the top left, blue elsewhere.
Sprite Marked(SpriteShape shape = {.pixelsPerUnit = 1}) {
    Image image({8, 8}, Pixel::FromColor(Blue));
    // Fills a block of 4 by 4 pixels. Row 0 of an image is its top row.
    for (int i = 0; i < 16; ++i) image.at(i % 4, i / 4) = Pixel::FromColor(Red);
    return Sprite::FromTexture(Texture::FromImage(image), shape);
}

TEST_F(Renderers, ShowASpriteUprightAndFlipItAboutItsPivot) {
    // With its pivot at the bottom left the sprite covers 32 to 40. The flip mirrors it about x =
    // 32, so it moves to 24 to 32 and the red block ends up next to the pivot.
    SpriteRenderer& sprite = Show(Marked({.pivot = {0, 0}, .pixelsPerUnit = 1}), {32, 32});
    Picture picture = Draw();
    EXPECT_EQ(picture.At(33, 38), Red);
    EXPECT_EQ(picture.At(33, 33), Blue);
    EXPECT_EQ(picture.At(31, 38), Black);

    sprite.SetFlip(true, false);
    picture = Draw();
    EXPECT_EQ(picture.At(30, 38), Red);
    EXPECT_EQ(picture.At(33, 38), Black);
    EXPECT_EQ(sprite.bounds(), (Rect{{24, 32}, {32, 40}}));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// Each change has to outrank everything set before it, so the visible colour swaps at each step.
// At first the two are equal and the younger green lies on top.
TEST_F(Renderers, SortByLayerThenOrderThenQueueThenDistanceThenAge) {
    SpriteRenderer& red = Square(Red);
    SpriteRenderer& green = Square(Green);
    EXPECT_EQ(Centre(), Green);
    red.transform().SetPosition(Vec3(32, 32, -1));
    EXPECT_EQ(Centre(), Red);
    red.material.renderQueue = 2001;
    EXPECT_EQ(Centre(), Green);
    // Both orders exceed 16 bits. Cut down to that size, 100000 would become 34464, or -31072 with
    // a sign, and in both cases fall below green's.
    red.sortingOrder = 100'000;
    green.sortingOrder = 40'000;
    EXPECT_EQ(Centre(), Red);
    red.sortingLayer = SortingLayer::Bg;
    EXPECT_EQ(Centre(), Green);
}

TEST_F(Renderers, BlendAsTheirMaterialSays) {
    camera.backgroundColor = {0, 0.5f, 1};
    Material& material = Square({1, 0.5f, 0}).material;
    material.SetColor("_Color", {0.5f, 1, 1, 1});
    EXPECT_THAT(Centre(), LooksLike(Color{0.5f, 0.5f, 0}));
    material.SetFloat("_Alpha", 0.5f);
    // Half of {0.5, 0.5, 0} over half of the background {0, 0.5, 1}.
    EXPECT_THAT(Centre(), LooksLike(Color{0.25f, 0.5f, 0.5f}));
    material.blend = Blend::Additive;
    // The same half of the square is now added to the whole background.
    EXPECT_THAT(Centre(), LooksLike(Color{0.25f, 0.75f, 1}));
    // A new material drops _Color and _Alpha, so the square's own {1, 0.5, 0} is multiplied with
    // the background.
    material = Material(Blend::Multiply);
    EXPECT_THAT(Centre(), LooksLike(Color{0, 0.25f, 0}));
    material = Material();
    material.SetFloat("_Flash", 0.5f);
    // Half a flash moves the colour halfway to white.
    EXPECT_THAT(Centre(), LooksLike(Color{1, 0.75f, 0.5f}));
}

TEST_F(Renderers, OfOneAtlasAreOneDrawCallWhateverTheirColours) {
    const Sprite kinds[] = {Drawing(R"(<circle r="8"/>)"), Drawing(R"(<rect width="8" height="8"/>)")};
    for (int i = 0; i < 500; ++i) {
        SpriteRenderer& sprite = Show(kinds[i % 2], Vec2(i % 64, i / 8));
        // In sorting order the two drawings alternate, so a single draw call needs both in one
        // texture and must not break at a change of colour or alpha.
        sprite.sortingOrder = -i;
        sprite.material.SetColor("_Color", {i / 500.0f, 0, 0});
        sprite.material.SetFloat("_Alpha", 1 - i / 1000.0f);
    }
    Step(3);
    // Steps alone draw nothing; the Draw that follows does.
    EXPECT_EQ(Batcher::DrawCalls(), 0);
    Draw();
    EXPECT_EQ(Batcher::DrawCalls(), 1);
}

TEST_F(Renderers, ThatRestedAreFoundAgainAfterEveryKindOfChange) {
    SceneObject& parent = SceneObject::Create("Parent");
    SpriteRenderer& sprite = Show(Marked(), {532, 32});
    sprite.object().SetParent(&parent);
    // Thirteen pictures in a row give the renderer time to count as resting, so the next change
    // has to reach one that has stopped moving.
    const auto centreAfterRest = [&] {
        const Color first = Centre();
        for (int i = 0; i < 12; ++i) EXPECT_EQ(Centre(), first);
        return first;
    };
    EXPECT_EQ(centreAfterRest(), Black);
    parent.SetPosition(Vec2(-500, 0));
    EXPECT_EQ(centreAfterRest(), Blue);
    parent.SetActive(false);
    EXPECT_EQ(centreAfterRest(), Black);
    parent.SetPosition(Vec2(0, 0));
    parent.SetActive(true);
    sprite.SetDrawMode(DrawMode::Sliced);
    EXPECT_EQ(centreAfterRest(), Black);
    // Centred on x = 532, a width of 2000 reaches back to -468 and so covers the screen again. The
    // flip takes the red half to the right, which leaves blue in the centre.
    sprite.SetSize({2000, 20});
    sprite.SetFlip(true, false);
    EXPECT_EQ(centreAfterRest(), Blue);
    parent.Destroy();
    EXPECT_EQ(centreAfterRest(), Black);
}

TEST_F(Renderers, TileFromTheBottomLeftInOneQuad) {
    SpriteRenderer& sprite = Show(Marked(), {32, 32});
    sprite.SetDrawMode(DrawMode::Tiled);
    // The width puts the left edge at 32 - 8032 = -8000, exactly 1000 tiles of 8 before the
    // screen, so tiles still begin at multiples of 8 there.
    sprite.SetSize({64 + 16 * 1000, 64});
    const Picture picture = Draw();
    for (const int tile : {0, 8, 56}) {
        EXPECT_THAT(picture.At(tile + 1, tile + 6), LooksLike(Red));
        EXPECT_THAT(picture.At(tile + 6, tile + 6), LooksLike(Blue));
    }
}

TEST_F(Renderers, SliceWithBordersOfTheirOwnSize) {
    // The border lists left, bottom, right and top, which match the red margins of 2, 4, 4 and 6
    // around the blue. Sliced to 64 by 64 the margins keep these widths. Plain stretching would
    // multiply them by 4 and turn x = 4 red.
    SpriteRenderer& panel = Show(Drawing(R"(<rect width="16" height="16" fill="red"/>
        <rect x="2" y="6" width="10" height="6" fill="blue"/>)",
                                         R"(data-border="2 4 4 6")"),
                                 {32, 32});
    panel.SetDrawMode(DrawMode::Sliced);
    panel.SetSize({64, 64});
    const Picture picture = Draw();
    for (const IVec2 p : {IVec2(0, 32), IVec2(61, 32), IVec2(32, 2), IVec2(32, 59)}) {
        EXPECT_THAT(picture.At(p.x, p.y), LooksLike(Red));
    }
    for (const IVec2 p : {IVec2(4, 32), IVec2(57, 32), IVec2(32, 6), IVec2(32, 55)}) {
        EXPECT_THAT(picture.At(p.x, p.y), LooksLike(Blue));
    }
}

TEST_F(Renderers, AreCutByMasksOnScreenAndInTextures) {
    auto& mask = Show<SpriteMask>(Drawing(R"(<circle cx="8" cy="8" r="8" fill="white"/>)"), {32, 32});
    Square(Red, {32, 32}, 32).maskInteraction = MaskInteraction::VisibleInsideMask;
    Square(Green, {32, 32}, 32).maskInteraction = MaskInteraction::VisibleOutsideMask;
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(32, 32), Red);
    // This pixel is inside the mask's square but about 9 from its centre, beyond the radius of 8,
    // so the mask must follow the drawn shape.
    EXPECT_EQ(picture.At(25, 25), Green);

    Camera& offscreen = AddCamera();
    offscreen.targetTexture = RenderTexture::Create({SIDE, SIDE});
    offscreen.Render();
    EXPECT_EQ(offscreen.targetTexture->ReadPixels().at(32, 32).ToColor(), Red);

    mask.SetEnabled(false);
    // Without a mask nothing counts as inside, so red vanishes and green shows everywhere in its
    // square.
    EXPECT_EQ(Centre(), Green);
}

TEST_F(Renderers, DrawLinesWithFullCornersAndAGradient) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.SetPoints({{0, 32, 0}, {32, 32, 0}, {32, 64, 0}});
    line.SetWidths(8, 8);
    line.startColor = Red;
    line.endColor = Blue;
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(0, 35), LooksLike(Red));
    // The line is 8 wide and so ends 4 above y = 32.
    EXPECT_EQ(picture.At(0, 36), Black);
    // The outer corner of the bend, which two plain segments would leave empty. It is halfway
    // along the line, hence the even mix of colours.
    EXPECT_THAT(picture.At(35, 28), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(32, 63), LooksLike(Blue));
}

TEST_F(Renderers, DrawMeshesWithTheirTextureAndCullTheirBacks) {
    auto& quad = SceneObject::Create("Quad").Add<MeshRenderer>();
    quad.transform().SetPosition(Vec2(32));
    quad.transform().SetLocalScale(64);
    quad.material.SetTexture("_MainTex", Marked().View({}).texture);
    quad.material.cullBackFaces = true;
    EXPECT_EQ(Draw().At(8, 56), Red);
    quad.transform().SetLocalAngles({0, 180, 0});
    // Half a turn shows the camera the back, which is culled.
    EXPECT_EQ(Draw().At(8, 56), Black);
}

// The failures are a mesh whose indices exceed its single vertex, a shader that does not compile,
// a malformed drawing and positions that are not finite or far too large. The green square comes
// last and must still be drawn.
TEST_F(Renderers, ThatFailSpareTheRest) {
    SceneObject::Create("Torn").Add<MeshRenderer>(std::make_shared<Mesh>(Mesh{{Vertex{{9, 9, 0}}}, {0, 1, 2}}));
    const Shader broken("broken", "void main() { nonsense; }");
    Square(Red).material.SetShader(broken);
    Show(Drawing("<unclosed>"), {32, 32});
    for (const float wild : {NAN, INFINITY, 1e30f}) Square(Red).transform().SetPosition(Vec3(wild));
    Square(Green);
    for (const char* error : {"Torn", "The shader broken", "Cannot draw the SVG"}) ExpectLoggedError(error);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Centre(), Green);
    // The pictures are drawn 12 times, but a broken shader or drawing is reported once.
    EXPECT_EQ(TimesLogged("The shader broken"), 1);
    EXPECT_EQ(TimesLogged("Cannot draw the SVG"), 1);
}

TEST_F(Renderers, PlayFramesInALoop) {
    SpriteRenderer& sprite = Square(White);
    const auto animation = std::make_shared<FrameAnimation>(FrameAnimation{{Marked(), Marked(), Marked()}, 6});
    sprite.object().Add<FrameAnimator>().SetAnimation(animation);
    // At 6 frames a second each image lasts 10 steps. Starting 5 steps in samples the middle of
    // each image, away from the moments of change.
    Step(5);
    for (const int frame : {0, 1, 2, 0}) {
        EXPECT_EQ(sprite.sprite(), animation->frames[frame]);
        Step(10);
    }
}

}  // namespace
}  // namespace twofold::test
