/*
 * Loads pictures from disk through the image holder, checking how large ones are scaled down and
 * how results are kept under a key.
 */
#include "levels/custom/media/scrExtImgHolder.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

using ImageCache = EngineTest;

std::filesystem::path Picture(const std::string& name, IVec2 size) {
    return WriteFile(name, Image(size).EncodePng());
}

TEST_F(ImageCache, ShrinksOnlyWhatIsTooLarge) {
    EXPECT_EQ(scrExtImgHolder::LoadTexture(Picture("a.png", {2048, 1024}), 512)->size(), IVec2(512, 256));
    EXPECT_EQ(scrExtImgHolder::LoadTexture(Picture("b.png", {300, 200}), 512)->size(), IVec2(300, 200));
    // Scaling 4000 down to 512 would make the width about 0.13, so it is held at one pixel.
    EXPECT_EQ(scrExtImgHolder::LoadTexture(Picture("c.png", {1, 4000}), 512)->size(), IVec2(1, 512));
}

TEST_F(ImageCache, ReadsEachKeyOnceEvenWhenThatFailed) {
    auto& images = SceneObject::Create("Images").Add<scrExtImgHolder>();
    const Sprite first = images.AddSprite(Picture("a.png", {200, 100}), "key");
    // 200 by 100 pixels become 2 by 1, so 100 pixels make one unit.
    EXPECT_EQ(first.size(), Vec2(2, 1));
    EXPECT_EQ(images.AddSprite(Picture("b.png", {8, 8}), "key"), first);

    // The failure is remembered under the key, so the file written next goes unread until the
    // sprites are cleared.
    EXPECT_FALSE(images.AddSprite(Home() / "late.png", "late"));
    EXPECT_FALSE(images.AddSprite(Picture("late.png", {8, 8}), "late"));
    images.ClearSprites();
    EXPECT_TRUE(images.AddSprite(Home() / "late.png", "late"));
}

}  // namespace
}  // namespace twofold::test
