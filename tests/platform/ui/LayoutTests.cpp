/*
 * Checks where boxes end up on the screen, as left, bottom, right and top edges, after anchors,
 * transforms, canvas scaling and layouts have had their say. Many tests change something and read
 * a rectangle or size straight away, without a Step between, so the answer has to be up to date
 * when asked for. Texts and screen changes do get a Step before they are checked.
 */
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "support/InterfaceTest.h"

namespace twofold::ui {
namespace {

using test::Spans;
using Boxes = test::InterfaceTest;
using Layouts = test::InterfaceTest;

TEST_F(Boxes, FollowTheirParentsAnchorsAndPivot) {
    Box& parent = NewBox({100, 100}, {400, 200});
    const Box& pinned = parent.CreateChild("Pinned").Pin(At::TopRight, {-10, -20}, {50, 30});
    const Box& filling = parent.CreateChild("Filling").Fill({1, 2, 3, 4});
    const Box& docked = parent.CreateChild("Docked").Dock(At::Top, 40, {10, 5});
    // The parent spans 100 to 500 across and 100 to 300 up. Its top right corner moved by (-10,
    // -20) is (490, 280), and the box of 50 by 30 hangs from there.
    EXPECT_THAT(pinned.ScreenRect(), Spans(440, 250, 490, 280));
    // The margins go left, top, right, bottom: 300 - 2 = 298 at the top and 100 + 4 = 104 at the
    // bottom.
    EXPECT_THAT(filling.ScreenRect(), Spans(101, 104, 497, 298));
    EXPECT_THAT(docked.ScreenRect(), Spans(110, 255, 490, 295));

    // The position (100, 100) now names the top left corner, so the parent spans 100 to 300 across
    // and 0 to 100 up.
    parent.SetSize({200, 100}).SetPivot({0, 1});
    EXPECT_THAT(pinned.ScreenRect(), Spans(240, 50, 290, 80));
    EXPECT_THAT(docked.ScreenRect(), Spans(110, 55, 290, 95));
}

TEST_F(Boxes, AgreeWithTheirTransform) {
    Box& box = NewBox({100, 100}, {40, 20});
    box.object().SetPosition(Vec2(300, 200));
    EXPECT_EQ(box.anchoredPosition(), Vec2(300, 200));
    Tweens::MoveAnchored(box, Tweens::Axis::Y, 173, 0.1f);
    Step(10);
    EXPECT_THAT(box.ScreenRect(), Spans(300, 173, 340, 193));

    box.object().SetLocalScale(2);
    box.object().SetLocalRotation(90);
    // Twice 40 by 20 is 80 by 40. A quarter turn about the pivot at (300, 173) sends the width up
    // and the height to the left.
    EXPECT_THAT(box.ScreenRect(), Spans(260, 173, 300, 253));
    EXPECT_TRUE(box.ContainsScreenPoint({270, 240}));
    box.object().SetLocalScale(0);
    // A box of no size contains nothing, not even the point its pivot is on.
    EXPECT_FALSE(box.ContainsScreenPoint({300, 173}));
}

TEST_F(Boxes, TheReferenceSizeShowsWholeOnEveryScreen) {
    const Box& corner = root.CreateChild("Corner").Pin(At::TopRight);
    const struct {
        IVec2 screen;
        Vec2 units;
    } cases[] = {{{640, 360}, {1280, 720}},
                 {{3840, 2160}, {1280, 720}},
                 {{1024, 768}, {1280, 960}},
                 {{2520, 1080}, {1680, 720}}};
    // The smaller of the two ratios sets the scale. For 1024 by 768 that is 1024 / 1280 = 0.8, and
    // 768 / 0.8 gives 960 units of height.
    for (const auto& [screen, units] : cases) {
        Screen::SetResolution(screen.x, screen.y, false);
        Step();
        EXPECT_LT(glm::distance(root.size(), units), 0.01f) << screen.x;
        EXPECT_LT(glm::distance(corner.ScreenRect().max, Vec2(screen)), 0.01f) << screen.x;
    }
    // Now the width alone decides, although the last screen is wider in shape than the reference.
    canvas.scaler().match = 0;
    Step();
    EXPECT_NEAR(root.size().x, 1280, 0.01f);
}

TEST_F(Layouts, ARowSharesItsRoomAndNoticesChildrenComeAndGo) {
    Box& box = NewBox({0, 0}, {400, 60});
    auto& row = box.Add<RowLayout>();
    row.padding = 10;
    row.spacing = 5;
    Box& fixed = box.CreateChild("Fixed").SetSize({70, 20});
    const Box& single = box.CreateChild("Single").SetHeight(40).SetGrow(1);
    Box& twice = box.CreateChild("Twice").SetHeight(40).SetGrow(2);
    // Of 400, the padding takes 20, the gaps 10 and the fixed box 70. The remaining 300 is shared
    // 1 to 2, as 100 and 200.
    EXPECT_THAT(fixed.ScreenRect(), Spans(10, 30, 80, 50));
    EXPECT_THAT(single.ScreenRect(), Spans(85, 10, 185, 50));
    EXPECT_THAT(twice.ScreenRect(), Spans(190, 10, 390, 50));

    twice.object().SetActive(false);
    // The hidden box gives up its gap as well as its width: 380 - 70 - 5 = 305.
    EXPECT_THAT(single.ScreenRect(), Spans(85, 10, 390, 50));
    fixed.object().SetSiblingIndex(2);
    EXPECT_THAT(single.ScreenRect(), Spans(10, 10, 315, 50));
    fixed.object().Destroy();
    EXPECT_THAT(single.ScreenRect(), Spans(10, 10, 390, 50));
}

TEST_F(Layouts, AChangedTextReflowsEverythingThatWrapsIt) {
    Box& outer = NewBox({0, 0}, {200, 0}).SetFit(Fit::Height);
    outer.Add<ColumnLayout>();
    Box& inner = outer.CreateChild("Inner").SetFit(Fit::Height);
    inner.Add<RowLayout>();
    Text& text = inner.CreateChild("Text").SetFit(Fit::Height).SetGrow().Add<Text>("One line");
    outer.CreateChild("Footer").SetHeight(10);
    Step();
    // The footer takes 10 of the height, so the rest is one line of text.
    const float line = outer.size().y - 10;
    ASSERT_GT(line, 20);

    text.text = "Enough words to need three lines here";
    Step();
    EXPECT_NEAR(outer.size().y - 10, 3 * line, 2);
    EXPECT_TRUE(text.layout().fits());

    outer.object().SetActive(false);
    // Changed while inactive, so the new height must be there as soon as the box is active again.
    text.text = "One again";
    Step();
    outer.object().SetActive(true);
    EXPECT_EQ(outer.size().y - 10, line);
}

TEST_F(Layouts, AGridTakesTheColumnsThatFit) {
    Box& box = NewBox({0, 0}, {170, 0}).SetFit(Fit::Height);
    auto& grid = box.Add<GridLayout>();
    grid.cellSize = {50, 20};
    grid.spacing = {10, 5};
    Box* last = nullptr;
    for (int i = 0; i < 5; ++i) last = &box.CreateChild("Cell");
    // Three columns need 3 * 50 + 2 * 10 = 170, which just fits. Five cells then make two rows: 2
    // * 20 + 5 = 45.
    EXPECT_EQ(box.size().y, 45);
    EXPECT_THAT(last->ScreenRect(), Spans(60, 0, 110, 20));

    box.SetWidth(169);
    // One unit less leaves two columns and three rows: 3 * 20 + 2 * 5 = 70, with the last cell
    // alone at the bottom.
    EXPECT_EQ(box.size().y, 70);
    EXPECT_THAT(last->ScreenRect(), Spans(0, 0, 50, 20));
}

TEST_F(Layouts, NothingIsArrangedWhileNothingChanges) {
    // Reports no content size and moves no child. The counter is mutable because Arrange is const.
    struct Counting final : Layout {
        float ContentWidth() const override { return 0; }
        float ContentHeight(float) const override { return 0; }
        void Arrange(const Rect&) const override { ++arranged; }
        mutable int arranged = 0;
    };
    Box& box = NewBox({0, 0}, {100, 100});
    const auto& layout = box.Add<Counting>();
    for (int i = 0; i < 20; ++i) box.CreateChild("Text").SetFit(Fit::Both).Add<Text>("Still");
    Step();
    const int afterBuilding = layout.arranged;
    // Twenty texts that size themselves must not cost an arrangement each.
    EXPECT_THAT(afterBuilding, testing::AllOf(testing::Gt(0), testing::Lt(3)));

    // Moving the box changes no size inside it, so its children need no new arrangement.
    box.SetAnchoredX(50);
    Step(5);
    EXPECT_EQ(layout.arranged, afterBuilding);
}

}  // namespace
}  // namespace twofold::ui
