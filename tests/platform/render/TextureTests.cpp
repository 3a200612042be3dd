/*
 * Checks textures and SVG drawings from their creation to their release: updates, pooling, shader
 * properties, rasterising at the needed size and sharing an atlas. Most tests place a sprite, draw
 * and read pixels back. Others hold a weak pointer to see whether a pool or cache still keeps a
 * texture. Both fixture names stand for RenderTest and merely group the tests.
 */
#include "platform/render/RenderTest.h"

namespace twofold::test {
namespace {

using namespace Colors;
using Textures = RenderTest;
using Drawings = RenderTest;

TEST_F(Textures, ShowUpdatesMadeBeforeAndAfterTheyWereDrawn) {
    // Rows of one byte per pixel and odd width are not multiples of the 4 bytes to which OpenGL
    // aligns rows by default, so a wrong alignment would show here.
    const TexturePtr texture = Texture::Create({5, 3}, TextureFormat::Coverage, {.smooth = false});
    Show(Sprite::FromTexture(texture, {.pivot = {0, 0}, .pixelsPerUnit = 1}), {0, 0}).color = Red;
    const std::vector<std::uint8_t> column{255, 128};
    // Row 0 is the top, so the column's 255 lands at y = 2 on screen and its 128 at y = 1.
    texture->Update({1, 0}, {1, 2}, column);
    Draw();
    texture->Update({4, 1}, {1, 2}, column);
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(1, 2), Red);
    EXPECT_THAT(picture.At(1, 1), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_EQ(picture.At(4, 1), Red);
    EXPECT_EQ(picture.At(4, 2), Black);

    // Rows 2 and 3 are asked for, but the texture has 3 rows.
    EXPECT_THROW(texture->Update({4, 2}, {1, 2}, column), std::invalid_argument);
    // Four pixels need four bytes, and the column has two.
    EXPECT_THROW(texture->Update({0, 0}, {2, 2}, column), std::invalid_argument);
}

TEST_F(Textures, ThatStopBeingOpaqueAreBlended) {
    camera.backgroundColor = Blue;
    const TexturePtr texture = Texture::FromImage(Image({3, 3}, Pixel::FromColor(Red)));
    Show(Sprite::FromTexture(texture, {.pivot = {0, 0}, .pixelsPerUnit = 1}), {31, 31});
    EXPECT_EQ(Centre(), Red);
    // The texture covers 31 to 34 on screen, so its middle pixel is the one that Centre reads.
    // Drawn as opaque still, it would hide the blue.
    texture->Update({1, 1}, Image({1, 1}));
    EXPECT_THAT(Centre(), LooksLike(Blue));
}

TEST_F(Textures, AreLentToOneHolderAtATime) {
    RenderTexturePtr first = RenderTexture::Temporary({8, 8});
    const RenderTexturePtr second = RenderTexture::Temporary({8, 8});
    EXPECT_NE(first, second);
    // The last strong pointer goes at the end of this statement. The pool keeps the texture alive,
    // so the weak pointer can show that it is the one lent next.
    const std::weak_ptr<RenderTexture> returned = std::exchange(first, nullptr);
    const RenderTexturePtr third = RenderTexture::Temporary({8, 8});
    EXPECT_EQ(third, returned.lock());

    const std::weak_ptr<RenderTexture> unused = RenderTexture::Temporary({4, 4});
    // Unused textures survive for a while; 200 trims are enough to let this one go.
    for (int i = 0; i < 200; ++i) RenderTexture::TrimPool();
    EXPECT_TRUE(unused.expired());
}

TEST_F(Textures, ReachShadersAsNamedProperties) {
    const Shader shader("mix", R"(uniform sampler2D _Other; uniform vec4 _Tint;
        void main() { fragColor = mainTexel(vUv) + texture(_Other, vUv) + _Tint; })");
    const TexturePtr red = Texture::FromImage(Image({1, 1}, Pixel::FromColor(Red)));
    const RenderTexturePtr result = RenderTexture::Create({2, 2});
    Material material(shader);
    material.SetTexture("_Other", Texture::FromImage(Image({1, 1}, Pixel::FromColor(Green))));
    material.SetColor("_Tint", Blue);
    Blit(*red, *result, material);
    // Red, green and blue from three different sources add up to white, so a missing one would
    // show in the colour.
    EXPECT_EQ(result->ReadPixels().at(1, 1).ToColor(), White);

    // Nothing is left over from the material before.
    Blit(*red, *result, Material(shader));
    EXPECT_EQ(result->ReadPixels().at(1, 1).ToColor(), Red);
}

// The texture exists before either engine and has to work in both, so its pixels must be uploaded
// again for the second context. The result is declared after the engine and so is destroyed before
// it.
TEST(Texture, OutlivesItsGraphicsContext) {
    const TexturePtr red = Texture::FromImage(Image({1, 1}, Pixel::FromColor(Red)));
    for (int run = 0; run < 2; ++run) {
        const Engine engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
        const RenderTexturePtr result = RenderTexture::Temporary({1, 1});
        Blit(*red, *result);
        EXPECT_EQ(result->ReadPixels().at(0, 0).ToColor(), Red);
    }
}

TEST_F(Drawings, TakeTheirShapeFromTheRootTag) {
    const Sprite sprite = Art::FromSvg(R"(<svg width="200" height="50" data-pivot="0.25 1" data-border="8"/>)");
    // At 100 pixels per unit the drawing measures 2 by 0.5. A pivot at a quarter of the width
    // leaves 0.5 to its left, and one at the top puts everything below 0.
    EXPECT_EQ(sprite.bounds(), (Rect{{-0.5f, -0.5f}, {1.5f, 0}}));
    EXPECT_EQ(sprite.shape().borders, (Borders{8, 8, 8, 8}));
    EXPECT_FALSE(Art::Find("no/such"));
    EXPECT_THROW(Art::Get("no/such"), std::runtime_error);
}

TEST_F(Drawings, StaySharpAsTheyGrow) {
    SpriteRenderer& sprite = Show(Drawing(R"(<rect width="8" height="16" fill="white"/>)"), {32, 32});
    // The edge stays at x = 32 at all scales. A texture of 16 pixels enlarged 60 times would blur
    // it far beyond the two pixels tested beside it.
    for (const float scale : {1, 12, 60}) {
        sprite.transform().SetLocalScale(scale);
        const Picture picture = Draw();
        EXPECT_THAT(picture.At(30, 32), LooksLike(White)) << scale;
        EXPECT_THAT(picture.At(33, 32), LooksLike(Black)) << scale;
    }
}

TEST_F(Drawings, HaveNoDarkFringe) {
    camera.backgroundColor = White;
    SpriteRenderer& ball = Show(Drawing(R"(<circle cx="8" cy="8" r="7" fill="white"/>)"), {32.3f, 32.3f});
    for (const float scale : {3.3f, 0.4f}) {
        ball.transform().SetLocalScale(scale);
        // White on white must stay white. Darker bytes at the rim would mean that the colour of
        // transparent texels was mixed in.
        EXPECT_GE(std::ranges::min(Draw().rgba), 254);
    }
}

TEST_F(Drawings, AddedToAnAtlasLaterShrinkSmoothlyAndApartFromTheirNeighbours) {
    const std::string red = R"(<rect width="16" height="16" fill="red"/>)";
    Show(Drawing(red), {8, 8});
    // Draws the atlas once, so that the next drawings join one already in use.
    Draw();
    const Sprite stripes =
        Drawing(R"(<path d="M0.25 0v16" stroke="lime" stroke-width="32" stroke-dasharray="0.25 0.75"/>)");
    Show(stripes, {32, 32}, Vec2(0.25f));
    Show(Drawing(red), {56, 56});
    const Picture picture = Draw();
    // A quarter of each unit is lime and a pixel spans four units, so smooth shrinking gives 0.25
    // and not a pattern of bars.
    EXPECT_THAT(picture.At(31, 31), LooksLike(Color{0, 0.25f, 0}));
    EXPECT_THAT(picture.At(32, 32), LooksLike(Color{0, 0.25f, 0}));
    // The red squares are far away on screen, so red in these 4 by 4 pixels could come only from
    // neighbours in the atlas.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(picture.At(30 + i % 4, 30 + i / 4).r, 0);
}

TEST_F(Drawings, AreRasterisedOnceForASteadySizeAndFreedWhenLongUnseen) {
    const Sprite sky = Drawing("");
    const std::weak_ptr<Texture> texture = sky.View({1280, 720}).texture;
    EXPECT_EQ(texture.lock()->size(), IVec2(1280, 720));
    // However seldom the frames come: a minute of them, shown in each, then half a minute without it.
    double seconds = 0;
    for (const double frameSeconds : {1.0 / 240, 2.0}) {
        for (const double shownUntil = seconds + 60; seconds < shownUntil; seconds += frameSeconds) {
            // Close enough to the first size to reuse its texture. Had a new one been made, the
            // first would go unseen and be freed.
            sky.View({1300, 700});
            Art::Trim(seconds);
        }
        for (const double unseenUntil = seconds + 29; seconds < unseenUntil; seconds += frameSeconds) {
            Art::Trim(seconds);
        }
        EXPECT_FALSE(texture.expired()) << frameSeconds;
    }
    // Brings the time unseen to about 31 seconds, where 29 were still too few.
    Art::Trim(seconds + 2);
    EXPECT_TRUE(texture.expired());

    // Twice the 16 pixels of the drawing is the limit, however much is asked for.
    EXPECT_EQ(Drawing("", R"(data-max-scale="2")").ViewAlone({900, 900}).texture->size(), IVec2(32));
    EXPECT_LE(sky.View({INFINITY, NAN}).texture->width(), 2048);
}

}  // namespace
}  // namespace twofold::test
