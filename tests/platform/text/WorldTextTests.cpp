/*
 * Renders a label through an orthographic camera and examines the pixels, the list of visible
 * texts and the glyph atlas. The fixture builds both objects; a test changes the label, then calls
 * Draw for a picture or VisibleTexts for the list. Positions in the picture have y pointing up and
 * the origin at the lower left. Colours are told apart with InkOf, which counts matching pixels
 * and bounds them.
 */
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/WorldText.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

// The pixels that are clearly of one colour.
struct Ink {
    int count = 0;
    // Starts inside out, so the first pixel's Union replaces it. With a count of 0 the bounds mean
    // nothing.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
};

Ink InkOf(const test::Picture& picture, Color color, float tolerance = 0.3f) {
    Ink ink;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color off = picture.At(x, y) - color;
            // Alpha is ignored; a pixel counts if its red, green and blue are all within the
            // tolerance.
            if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > tolerance) continue;
            ++ink.count;
            ink.bounds = ink.bounds.Union(Rect::FromSize(Vec2(x, y), Vec2(1)));
        }
    }
    return ink;
}

// One text unit is one pixel.
class WorldTextTest : public test::EngineTest {
protected:
    WorldTextTest() : EngineTest({.size = {320, 200}}) {
        camera.transform().SetPosition(Vec3(0, 0, -10));
        camera.orthographicSize = 1;
        label.fontSize = 60;
    }

    // These refer to components that belong to their scene objects, so a reference must not be
    // used after its object is destroyed.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    WorldText& label = SceneObject::Create("Label").Add<WorldText>("H");
};

TEST_F(WorldTextTest, IsListedWithoutBeingDrawnAndOnlyWhileSeen) {
    label.text = "<b>Hello</b>";
    label.transform().SetPosition(Vec2(0.5f, 0.25f));
    Step();
    ASSERT_EQ(VisibleTexts().size(), 1u);
    EXPECT_EQ(VisibleTexts()[0].text, "Hello");
    // The view is 2 units high on 200 pixels, so one unit is 100 pixels: 160 + 50 and 100 + 25.
    EXPECT_LT(glm::distance(VisibleTexts()[0].centre, Vec2(210, 125)), 0.01f);
    EXPECT_TRUE(VisibleTexts()[0].fits);
    // Listing texts must not need their glyphs, so nothing has been rasterised yet.
    EXPECT_EQ(GlyphAtlas::Shared().glyphsRasterised(), 0);

    label.box = Rect::Around({0, 0}, {50, 50});
    label.revealedCharacters = 2;
    EXPECT_EQ(VisibleTexts().at(0).text, "He");
    EXPECT_FALSE(VisibleTexts().at(0).fits);

    // A lambda, so that every check asks for the list anew.
    const auto listed = [] { return !VisibleTexts().empty(); };
    label.color.a = 0;
    EXPECT_FALSE(listed());
    label.color.a = 1;
    camera.cullingMask = 2;
    EXPECT_FALSE(listed());
    camera.cullingMask = 1;
    // Nine units are 900 pixels, far beyond the 160 between the centre and the edge.
    label.transform().SetPosition(Vec2(9, 0));
    EXPECT_FALSE(listed());
    label.transform().SetPosition(Vec2(0, 0));
    EXPECT_TRUE(listed());
    label.object().Destroy();
    EXPECT_FALSE(listed());
}

TEST_F(WorldTextTest, DrawsColoursOutlineShadowAndOnlyWhatIsRevealed) {
    label.text = "L<color=red>L</color>";
    label.outline = {Colors::Green, 3};
    label.shadow = {Colors::Blue, {6, -6}};
    label.revealedCharacters = 1;
    const test::Picture first = Draw();
    const Rect letter = InkOf(first, Colors::White).bounds;
    EXPECT_EQ(InkOf(first, Colors::Red).count, 0);
    EXPECT_NEAR(letter.centre().y, 100, 1);
    // The outline adds 3 pixels at the top and at the bottom.
    EXPECT_NEAR(InkOf(first, Colors::Green).bounds.height(), letter.height() + 6, 1);
    // The shadow is cast by the outlined letter: 6 down for the offset and 3 for the outline.
    EXPECT_NEAR(InkOf(first, Colors::Blue).bounds.min.y, letter.min.y - 9, 1);
    // This point lies in the foot of the L, near its right end. An upside-down or mirrored letter
    // would have no ink there.
    EXPECT_GT(first.At(static_cast<int>(letter.max.x) - 3, static_cast<int>(letter.min.y) + 2).r, 0.9f) << "upright";

    label.revealedCharacters = 2;
    const test::Picture both = Draw();
    // The first letter must not move when the second appears, so the layout has to include hidden
    // characters.
    EXPECT_EQ(InkOf(both, Colors::White).bounds, letter);
    EXPECT_GT(InkOf(both, Colors::Red).bounds.min.x, letter.max.x);
}

TEST_F(WorldTextTest, EdgesStayAboutOnePixelWideWhenZoomedAndTurned) {
    label.text = "I";
    label.fontSize = 10;
    for (const float rotation : {0.0f, 30.0f}) {
        for (const float zoom : {4.0f, 20.0f}) {
            label.transform().SetRotation(rotation);
            camera.orthographicSize = 1 / zoom;
            const test::Picture picture = Draw();
            const float perimeter = 2 * (0.73f + 0.11f) * 10 * zoom;
            EXPECT_GT(InkOf(picture, Colors::White).count, perimeter / 2);
            EXPECT_LT(InkOf(picture, Colors::Grey, 0.4f).count, perimeter * 1.3f) << rotation << " " << zoom;
        }
    }
}

TEST_F(WorldTextTest, GrowingTextReusesItsGlyphs) {
    for (int frame = 0; frame < 60; ++frame) {
        // The scale grows from 1 to almost 2 over 60 frames. At most 6 rasterisations means that
        // nearby sizes share a glyph.
        label.transform().SetLocalScale(1 + static_cast<float>(frame) / 60);
        Draw();
    }
    EXPECT_LE(GlyphAtlas::Shared().glyphsRasterised(), 6);
}

TEST_F(WorldTextTest, DrawsTheSameAfterTheAtlasOverflowed) {
    const test::Picture before = Draw();
    FontFace& face = Font::Default()->FaceFor(U'字', FontStyle::Regular);
    // Glyphs this large fill the atlas up to its last page and push out the label's H.
    for (char32_t c = U'一'; c < U'一' + 120; ++c) GlyphAtlas::Shared().Get(face, face.GlyphOf(c), {.em = 600});
    EXPECT_EQ(GlyphAtlas::Shared().pageCount(), GlyphAtlas::MAX_PAGES);

    const auto rasterised = GlyphAtlas::Shared().glyphsRasterised();
    EXPECT_TRUE(Draw().rgba == before.rgba);
    // Exactly one more glyph: the H had been dropped and is rasterised again, with the same pixels
    // as before.
    EXPECT_EQ(GlyphAtlas::Shared().glyphsRasterised(), rasterised + 1);
}

TEST_F(WorldTextTest, FindsALinkOnATurnedText) {
    label.text = "<link=low>aa</link><link=high>aa</link>";
    // A quarter turn makes the text run upwards, so the second link lies above the centre at y =
    // 100 and the first below it.
    label.transform().SetRotation(90);
    EXPECT_EQ(label.LinkAt(camera, {160, 130}), "high");
    EXPECT_EQ(label.LinkAt(camera, {160, 70}), "low");
    EXPECT_EQ(label.LinkAt(camera, {220, 100}), std::nullopt);
}

}  // namespace
}  // namespace twofold
