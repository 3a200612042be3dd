/*
 * Compares pictures before and after the screen filters and the bloom. Some tests apply an effect
 * straight to a generated test card, while others draw a small scene through the camera that
 * carries the filters. Most judgements are mean pixel differences with a margin, not exact images.
 * The last test plays a level with filter events past a checkpoint, loads it again and expects the
 * same filters to be on.
 */
#include "effects/filters/ScreenBloom.h"
#include "effects/filters/ScreenFilters.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/RenderTest.h"
#include "scenes/level/DressedLevel.h"

namespace twofold {
namespace {

using test::LooksLike;

// The mean over all pixels and channels, from 0 to 255.
double Difference(const Image& a, const Image& b) {
    // The loop runs over the pixels of the first image, so the second must be at least as large.
    // Alpha is left out, and a difference of 1 means one step of 255 on average.
    double sum = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel p = a.pixels()[i];
        const Pixel q = b.pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * a.pixels().size());
}

class Filters : public test::RenderTest {
protected:
    Filters() { ScreenFilters::AddAll(camera.object()); }

    ScreenFilter& Of(Filter kind) { return *ScreenFilters::Find(camera.object(), kind); }

    // Applies the effect directly to the card, so it works whether or not the effect is enabled
    // and does not involve the camera's drawing.
    Image Through(ScreenEffect& effect) {
        const RenderTexturePtr source = RenderTexture::Create(card.size());
        const RenderTexturePtr result = RenderTexture::Create(card.size());
        Device::Get().RequireGraphics();
        Blit(*Texture::FromImage(card), *source);
        effect.Apply(*source, *result);
        return result->ReadPixels();
    }

    Image Through(Filter kind, float intensity) {
        Of(kind).SetIntensity(intensity);
        return Through(Of(kind));
    }

    // Blocks of 37 by 29 pixels give edges in both directions, and the dark ones carry a slow
    // green ramp from 0 to 79. Filters that shift, blur or recolour thus have something to change.
    static Image TestCard() {
        Image image({640, 360});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool lit = (x / 37 + y / 29) % 3 == 0;
                image.at(x, y) = lit ? Pixel{240, 200, 90, 255} : Pixel{20, static_cast<std::uint8_t>(x / 8), 110, 255};
            }
        }
        return image;
    }

    const Image card = TestCard();
};

TEST_F(Filters, EachChangesThePictureInItsOwnWay) {
    // The untouched card comes first in the list, so a filter that does nothing fails as surely as
    // one that looks like an earlier filter.
    std::vector<Image> seen{card};
    for (const Filter kind : EnumValues<Filter>()) {
        EXPECT_FALSE(Of(kind).enabled());
        // Motion blur needs a moving camera, so a still card cannot show it. It has a test of its
        // own.
        if (kind == Filter::MotionBlur) continue;
        const Image picture = Through(kind, 1);
        for (const Image& other : seen) EXPECT_GT(Difference(picture, other), 1) << EnumName(kind);
        seen.push_back(picture);
    }
}

TEST_F(Filters, MoreIntensityShowsMore) {
    using enum Filter;
    for (const Filter kind :
         {VHS, LED, Rain, PixelSnow, Compression, Pixelate, Waves, Static, Grain, Fisheye, Drawing}) {
        EXPECT_GT(Difference(Through(kind, 1), card), Difference(Through(kind, 0.3f), card) + 0.2) << EnumName(kind);
        // VHS is exempt: the others must leave the card practically unchanged at zero intensity,
        // but this is not asked of it.
        if (kind != VHS) {
            EXPECT_LT(Difference(Through(kind, 0), card), 0.1) << EnumName(kind);
        }
    }
    // Aberration shows nothing at 0.5, so it would not fit the comparison with 0.3 above.
    EXPECT_LT(Difference(Through(Aberration, 0.5f), card), 0.1);
    Of(LED).SetIntensity(0.5f);
    EXPECT_EQ(Of(LED).parameter(), 2);
}

TEST_F(Filters, HostileIntensitiesStillGiveAnOpaquePicture) {
    const Image black(card.size(), {0, 0, 0, 255});
    for (const Filter kind : EnumValues<Filter>()) {
        // Huge, infinite and undefined intensities must be brought to a finite parameter before
        // they reach the picture. The distance from black rules out a blanked screen, and the
        // alpha check rules out holes in it.
        for (const float intensity : {-2e7f, 2e7f, INFINITY, NAN}) {
            const Image picture = Through(kind, intensity);
            EXPECT_TRUE(std::isfinite(Of(kind).parameter()));
            EXPECT_GT(Difference(picture, black), 10) << EnumName(kind) << " at " << intensity;
            EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](Pixel pixel) { return pixel.a == 255; }));
        }
    }
}

TEST_F(Filters, MotionBlurSmearsOnlyWhileTheCameraMoves) {
    struct Panner : Behaviour {
        void OnUpdate() override { transform().SetPosition(Vec2(transform().position()) + Vec2(1, 0)); }
    };
    // The square is centred on x = 0 and SIDE wide, so its right edge lies at SIDE / 2, and the
    // pixel there is black while the camera rests.
    Square(Colors::White, {0, SIDE / 2}, SIDE);
    Of(Filter::MotionBlur).SetEnabled(true);
    Step();
    EXPECT_THAT(Draw().At(SIDE / 2, SIDE / 2), LooksLike(Colors::Black));
    camera.object().Add<Panner>();
    // Once the camera has moved one unit to the right, the edge has left this pixel. A sharp
    // picture would show black here, so a value between 0.2 and 0.6 is a remainder of the earlier
    // white.
    const float besideTheEdge = Draw().At(SIDE / 2 - 1, SIDE / 2).r;
    EXPECT_GT(besideTheEdge, 0.2f);
    EXPECT_LT(besideTheEdge, 0.6f);
}

TEST_F(Filters, TheFlipMirrorsThePicture) {
    Square(Colors::Red, {8, 8});
    ScreenFilters::Flip(camera.object(), true, true);
    // Mirroring both axes takes the square from (8, 8) to the opposite corner.
    EXPECT_THAT(Draw().At(SIDE - 8, SIDE - 8), LooksLike(Colors::Red));
}

TEST_F(Filters, OnlyWhatIsAboveTheThresholdBloomsInTheTint) {
    Square(Colors::White, {16, 32});
    Square(Colors::Grey, {48, 32});
    ScreenBloom& bloom = camera.object().Require<ScreenBloom>();
    bloom.SetEnabled(true);
    bloom.KernelSize = 10;
    bloom.Tint = Colors::Green;
    bloom.MasterAmount = 2;
    // The point lies outside the square, so its light comes from the bloom alone. The green tint
    // must therefore leave no red at all.
    EXPECT_GT(Draw().At(16, 40).g, 0.2f);
    EXPECT_EQ(Draw().At(16, 40).r, 0);
    EXPECT_THAT(Draw().At(48, 40), LooksLike(Colors::Black));

    // With an amount of 0 the effect must pass the picture through exactly, hence the comparison
    // with no tolerance.
    bloom.MasterAmount = 0;
    EXPECT_EQ(Difference(Through(bloom), card), 0);
    EXPECT_NEAR(ScreenBloom::BlurSteps(18.33), 2.53, 0.01);
    EXPECT_NEAR(ScreenBloom::BlurSteps(55), 5.93, 0.01);
}

TEST(FilterEffects, ARestartRebuildsWhatPlayingThroughLeft) {
    // Rain is set alone and so turns Sepia off, Grain is switched on and off again, and Invert
    // lies beyond the floors played. That leaves Rain and Waves. The second bloom replaces the
    // strength of the first.
    DressedLevel level(R"(effect filter at=2 name=Sepia
                          effect filter at=3 name=Rain strength=3 alone=yes
                          effect filter at=4 name=Waves strength=-1
                          effect filter at=5 name=Grain
                          effect filter at=6 name=Grain on=no
                          effect bloom at=2 strength=3
                          effect bloom at=7 strength=2
                          effect filter at=14 name=Invert)",
                       "1*10 checkpoint 1*14");
    const auto switchedOn = [] {
        std::map<Filter, float> on;
        for (const ScreenFilter* filter : scrCamera::instance->object().GetAll<ScreenFilter>()) {
            if (filter->enabled()) on[filter->kind()] = filter->parameter();
        }
        return on;
    };
    const std::map<Filter, float> expected{{Filter::Rain, 1.5f}, {Filter::Waves, -10}};
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(11));
    EXPECT_EQ(switchedOn(), expected);

    // The first run went past the checkpoint, so this load starts from there. All the events that
    // produced the expected state are then in the past and have to be rebuilt.
    level.Load();
    level.player.Begin();
    ASSERT_TRUE(level.player.PlayTo(12));
    EXPECT_EQ(switchedOn(), expected);
    EXPECT_EQ(scrCamera::instance->object().Require<ScreenBloom>().MasterAmount, 2);
}

}  // namespace
}  // namespace twofold
