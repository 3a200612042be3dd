#include <algorithm>

#include "gameplay/floors/TileArt.h"
#include "platform/render/RenderTest.h"
#include "platform/scene/Time.h"

namespace twofold::test {
namespace {

class Tiles : public RenderTest {
protected:
    static constexpr float PIXELS_PER_UNIT = 20;
    static constexpr Vec2 LEFT{16, 32};
    static constexpr Vec2 RIGHT{48, 32};

    static SpriteRenderer& Lay(const Sprite& tile, Vec2 where) { return Show(tile, where, Vec2(PIXELS_PER_UNIT)); }

    // As the game draws while nothing moves: a picture now and then.
    void Look(double seconds) {
        constexpr int FRAMES_BETWEEN_PICTURES = 5;
        for (const double until = Time::unscaledNow() + seconds; Time::unscaledNow() < until;) {
            Draw();
            Step(FRAMES_BETWEEN_PICTURES);
        }
    }
};

// An editing session over many odd angles and colours, at its end: the floors of the path are taken away.
TEST_F(Tiles, GoWithTheirPixelsOnceNoFloorShowsThemWhileATileInSightKeepsItsOwn) {
    constexpr int LAID = 60;
    constexpr std::array STYLES{TrackStyle::Standard, TrackStyle::Neon, TrackStyle::NeonLight, TrackStyle::Basic,
                                TrackStyle::Gems};
    const auto tileOf = [&](int i) {
        const auto turn = static_cast<float>(i);
        return TileArt::Get({.exitBearing = 90.3f + 2.9f * turn}, STYLES.at(i % STYLES.size()),
                            {0.1f * static_cast<float>(i % 7), 0.2f, 0.6f, 1});
    };
    const TileShape inSight{.entryBearing = 270, .exitBearing = 131.7f};
    const Color inSightEdge = Color::Rgb(0x11142B);

    const SpriteRenderer& kept = Lay(TileArt::Get(inSight, TrackStyle::Standard, inSightEdge), LEFT);
    std::vector<SceneObject*> floors{&Lay(tileOf(0), RIGHT).object()};
    const Picture firstLaid = Draw();
    for (int i = 1; i < LAID; ++i) floors.push_back(&Lay(tileOf(i), RIGHT).object());
    Look(40);
    std::vector<WeakSprite> laid;
    for (SceneObject* floor : floors) {
        laid.emplace_back(floor->Get<SpriteRenderer>()->sprite());
        floor->Destroy();
    }
    const Picture keptAlone = Draw();
    ASSERT_FALSE(firstLaid.rgba == keptAlone.rgba);

    // A while later a floor of another shape asks for its tile. One shown lately is found again rather than drawn
    // anew.
    Look(20);
    tileOf(LAID);
    EXPECT_TRUE(std::ranges::none_of(laid, &WeakSprite::expired));
    EXPECT_EQ(tileOf(LAID - 1), laid.back().Lock());

    Look(15);
    EXPECT_EQ(TileArt::Get(inSight, TrackStyle::Standard, inSightEdge), kept.sprite());
    EXPECT_EQ(std::ranges::count_if(laid, &WeakSprite::expired), LAID);
    EXPECT_TRUE(Draw().rgba == keptAlone.rgba);

    // Laid again, a tile looks as it did.
    Lay(tileOf(0), RIGHT);
    EXPECT_TRUE(Draw().rgba == firstLaid.rgba);
}

}  // namespace
}  // namespace twofold::test
