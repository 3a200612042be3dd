/*
 * Draws small interfaces into a picture and checks single pixels, or the list of texts that show.
 * Tests build boxes, add graphics to them, and call Draw again after each change, since a picture
 * keeps what was drawn at that moment. Pixels count from the bottom left of the screen, where
 * undrawn places are black and a plain image is white.
 */
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Panel.h"
#include "platform/ui/graphics/Text.h"
#include "support/InterfaceTest.h"

namespace twofold::ui {
namespace {

using testing::ElementsAre;
using Graphics = test::InterfaceTest;

TEST_F(Graphics, APanelHasRoundCornersAndSharpEdgesBetweenPixels) {
    Panel& panel = NewBox({100.3f, 100.3f}, {100, 60}).Add<Panel>(Colors::Red, 16);
    panel.borderWidth = 1;
    panel.borderColor = Colors::Green;
    const test::Picture picture = Draw();
    // The edge at 100.3 lands on pixel 100, which is fully green. Drawn where it was asked for, it
    // would mix with the black beside it.
    EXPECT_EQ(picture.At(99, 130), Colors::Black);
    EXPECT_EQ(picture.At(100, 130), Colors::Green);
    EXPECT_EQ(picture.At(101, 130), Colors::Red);
    EXPECT_EQ(picture.At(150, 130), Colors::Red);
    EXPECT_EQ(picture.At(150, 159), Colors::Green);
    // Inside the box but outside its rounding: the corner circle has its centre at 116, and this
    // pixel is about 19 away from it, more than the radius of 16.
    EXPECT_EQ(picture.At(102, 102), Colors::Black);
}

TEST_F(Graphics, FillsCutTheImage) {
    Image& image = NewBox({0, 0}, {100, 100}).Add<Image>();
    // Which quadrants show: top right, bottom right, bottom left, top left.
    const struct {
        FillMode mode;
        float amount;
        float start;
        std::string shown;
    } cases[] = {{FillMode::FromLeft, 0.5f, 0, "..##"},          {FillMode::FromTop, 0.5f, 0, "#..#"},
                 {FillMode::Clockwise, 0.75f, 0, "###."},        {FillMode::Clockwise, 0.5f, 270, "#..#"},
                 {FillMode::CounterClockwise, 0.25f, 0, "...#"}, {FillMode::Clockwise, 0, 0, "...."}};
    // Turning fills start at the top. Clockwise from 270 degrees begins at the left, so half a
    // turn covers the top left and then the top right: "#..#".
    for (const auto& [mode, amount, start, expected] : cases) {
        image.fillMode = mode;
        image.fillAmount = amount;
        image.fillStartDegrees = start;
        const test::Picture picture = Draw();
        std::string shown;
        // The cuts run through the middle of the image, so points 5 pixels from its corners are
        // well clear of them.
        for (const IVec2 at : {IVec2(95, 95), IVec2(95, 5), IVec2(5, 5), IVec2(5, 95)}) {
            shown += picture.At(at.x, at.y) == Colors::White ? '#' : '.';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Graphics, GroupsFadeAndClipsCutOnlyTheirOwnBranch) {
    Box& window = NewBox({0, 0}, {100, 100});
    window.clipsChildren = true;
    window.Add<Group>().alpha = 0.5f;
    window.CreateChild("Wide").SetWidth(400).Add<Image>();
    NewBox({200, 0}, {20, 100}).Add<Image>();
    const test::Picture picture = Draw();
    // White at half alpha over black.
    EXPECT_NEAR(picture.At(50, 50).r, 0.5f, 0.01f);
    // The wide child would reach this pixel if its window did not cut it at 100.
    EXPECT_EQ(picture.At(150, 50), Colors::Black);
    EXPECT_EQ(picture.At(210, 50), Colors::White);
}

TEST_F(Graphics, AWorldCanvasSortsAmongSprites) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition(Vec3(0, 0, -10));
    SceneObject::Create("Sprite").Add<SpriteRenderer>().SetSprite(Sprite::White());
    Canvas& sign = Canvas::CreateInWorld("Sign", {200, 200});
    sign.box().Add<Panel>(Colors::Red);

    sign.sortingOrder = -1;
    const test::Picture behind = Draw();
    EXPECT_EQ(behind.At(640, 360), Colors::White);
    // This pixel is 60 to the right of the centre, still on the sign but past the edge of the
    // sprite.
    EXPECT_EQ(behind.At(700, 360), Colors::Red);
    sign.sortingOrder = 1;
    EXPECT_EQ(Draw().At(640, 360), Colors::Red);
}

TEST_F(Graphics, AControlShowsItsStateWhileTimeStandsStill) {
    Time::SetScale(0);
    Button& button = NewBox({100, 100}, {100, 100}).Add<Button>();
    button.background = button.box().Add<Image>();
    button.colors = {Colors::White, Colors::Red, Colors::Green, Colors::Blue};
    // Gives a colour change thirty frames to finish. With the time scale at 0, a change that ran
    // on scaled time would never arrive.
    const auto settled = [this] {
        Step(30);
        return Draw().At(150, 150);
    };
    EXPECT_EQ(settled(), Colors::White);
    MoveMouse({150, 150});
    EXPECT_EQ(settled(), Colors::Red);
    Press(Key::MouseLeft);
    EXPECT_EQ(settled(), Colors::Green);
    // The mouse button is still held here, so being disabled has to win over being pressed.
    button.interactable = false;
    EXPECT_EQ(settled(), Colors::Blue);
}

TEST_F(Graphics, OnlyTextsThatShowAreListed) {
    Box& window = NewBox({0, 0}, {200, 100});
    window.clipsChildren = true;
    Group& group = window.Add<Group>();
    window.CreateChild("In").Add<Text>("<b>In</b>");
    window.CreateChild("Out").SetAnchoredY(200).Add<Text>("Clipped");
    NewBox({-500, 0}, {100, 100}).Add<Text>("Away");
    // Listed without its markup. "Clipped" was moved 200 up, out of a window 100 high, and "Away"
    // lies left of the screen.
    EXPECT_THAT(Texts(), ElementsAre("In"));
    EXPECT_LT(glm::distance(VisibleTexts().at(0).centre, Vec2(100, 50)), 1);

    group.alpha = 0;
    EXPECT_THAT(Texts(), ElementsAre());
    // Made visible again first, so that the next empty list can come from the disabled canvas
    // alone.
    group.alpha = 1;
    canvas.SetEnabled(false);
    EXPECT_THAT(Texts(), ElementsAre());
}

}  // namespace
}  // namespace twofold::ui
