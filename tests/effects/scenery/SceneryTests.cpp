/*
 * Runs scenery components inside the real level scene 1-1, with a driver that steps frames and a
 * player that can hit the beats. The fixture waits for the start prompt, and each test then adds
 * components to a fresh object or to boxes on an overlay canvas. Effects are triggered directly,
 * by the controller's menu phase, or by starting the song and letting the player fail. Results are
 * read from positions, colours and texts after a counted time.
 */
#include <gmock/gmock.h>

#include "drive/TestPlayer.h"
#include "effects/scenery/Faders.h"
#include "effects/scenery/Movers.h"
#include "effects/scenery/Painters.h"
#include "effects/scenery/Shakes.h"
#include "effects/scenery/scrBlur.h"
#include "effects/scenery/scrParallax.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

using namespace testing;

class Scenery : public Test {
protected:
    Scenery() { player.WaitForPrompt(); }

    static SceneObject& NewBox() { return ui::Canvas::CreateOverlay("Canvas").box().CreateChild("Box").object(); }

    // Members are built in this order: the player needs the running driver, and the object has to
    // be created in the scene the driver has loaded.
    Driver game{{.scene = "1-1"}};
    TestPlayer player{game};
    SceneObject& thing = SceneObject::Create("Thing");
};

TEST_F(Scenery, AJitterIsReplacedOnlyByAStrongerOneAndEndsWhereItBegan) {
    const Vec3 rest(3, 4, 5);
    thing.SetPosition(rest);
    const Component& sprite = thing.Add<SpriteRenderer>();
    // Stopping a jitter that was never started must not move the object.
    JXExtensions::StopShake(sprite);
    EXPECT_EQ(thing.position(), rest);

    // Time stands still from here on, so the jitter has to run on frames or unscaled time to end
    // at all.
    Time::SetScale(0);
    for (const int second : {2, 3}) {
        JXExtensions::Shake(sprite, 30, 2);
        game.Step(20);
        EXPECT_NE(thing.position(), rest);
        JXExtensions::Shake(sprite, 30, second);
        game.Step(12);
        // Of two equal jitters the first keeps running and is over by step 32. A stronger one
        // replaces it at step 20 and is still going 12 steps later.
        EXPECT_EQ(thing.position() == rest, second == 2);
    }
    game.Step(20);
    EXPECT_EQ(thing.position(), rest);
}

TEST_F(Scenery, FadersComeBackToTheirOwnAlphaAndParticlesWaitFirst) {
    auto& sprite = thing.Add<SpriteRenderer>();
    sprite.color.a = 0.6f;
    auto& fader = thing.Add<scrSpriteFade>();
    SceneObject& child = thing.CreateChild("Sparks");
    // This is a reference to the live colour, so the checks below see later changes to it.
    const Color& sparks = child.Add<ParticleSystem>(ParticleSettings{}).material.color;
    fader.fadeTime = child.Add<scrSpriteFade>().fadeTime = 0.2f;

    fader.FadeOut(true);
    game.StepSeconds(0.25);
    EXPECT_TRUE(fader.isFadedOut);
    EXPECT_EQ(sprite.color.a + sparks.a, 0);

    // Switching the object off and on while it is faded out must not make it take 0 for its own
    // alpha. The fade in still has to reach 0.6.
    thing.SetActive(false);
    thing.SetActive(true);
    fader.FadeIn(true);
    game.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.6f);
    // The sprite is back after 0.25 seconds, while the particles are still at 0 and follow only in
    // the next 0.3.
    EXPECT_EQ(sparks.a, 0);
    game.StepSeconds(0.3);
    EXPECT_EQ(sparks.a, 1);
}

TEST_F(Scenery, TextsAndImagesShowDuringTheirMenuPhaseOnly) {
    auto& typed = NewBox().Add<ui::Text>("<b>ab</b>cdéf");
    auto& faded = NewBox().Add<ui::Text>("Hello");
    auto& image = NewBox().Add<ui::Image>();
    typed.object().Add<scrTextFader>().activephase = 2;
    image.object().Add<scrImageFader>().activephase = 2;
    auto& fader = faded.object().Add<scrTextFader>();
    fader.activephase = 2;
    fader.typing = false;
    game.Step();
    EXPECT_EQ(typed.text + faded.text, "");
    EXPECT_FALSE(image.enabled());

    KRVBase::controller().menuPhase = 2;
    game.StepSeconds(0.42);
    // Three visible letters have been typed. The markup is kept whole and does not count as
    // letters, so no broken tag is ever shown at this point.
    EXPECT_EQ(typed.text, "<b>ab</b>c");
    EXPECT_EQ(faded.text, "Hello");
    EXPECT_TRUE(image.enabled());
    // The product is 1 when both alphas are 1. The sum further down is 0 when both are 0.
    EXPECT_EQ(faded.color.a * image.color.a, 1);

    KRVBase::controller().menuPhase = 3;
    game.StepSeconds(1);
    EXPECT_EQ(typed.text, "");
    EXPECT_EQ(faded.color.a + image.color.a, 0);
}

TEST_F(Scenery, LayersFollowThisFramesCamera) {
    auto& layer = thing.Add<scrParallax>();
    layer.SetNewStartPosition({1, 2, 3});
    layer.posCamAtStart = {4, 0, 0};
    layer.multiplier_x = 0.5f;
    layer.dontalter_y = true;
    auto& scroller = SceneObject::Create("Clouds").Add<scrScroller>();
    scroller.jumpOffset = 1;
    scroller.scrollspeed = -3;

    player.Begin();
    ASSERT_TRUE(player.PlayTo(3));
    game.Step(5);
    const Vec3 camera = scrCamera::instance->transform().position();
    // Half the camera's way from x = 4 is added to the start at 1, so a camera at 10 would put the
    // layer at 4. The y stays at the object's own 0, not the 2 of the start position, because it
    // is not to be altered. Exact equality also catches a layer that lags a frame behind.
    EXPECT_EQ(thing.position(), Vec3(1 + (camera.x - 4) / 2, 0, 3));
    // The scroller moves left and jumps forward by 1, so relative to the camera it stays between
    // -1 and 0.
    EXPECT_THAT(scroller.xGlobal() - camera.x, AllOf(Ge(-1.001f), Le(0)));
}

TEST_F(Scenery, AWalkerWaitsForTheSongAndTurnsBackAfterAFailure) {
    // The velocity points along the object's own x axis. Turned by 90 degrees, it becomes a climb
    // along y, which is what climbIn measures.
    thing.SetRotation(90);
    auto& legs = thing.Add<scrSpriteAnimator>();
    auto& walker = thing.Add<scrMove>();
    walker.velocity = {2, 0};
    walker.waitTillSongStarts = walker.decelerateOnFail = true;
    const auto climbIn = [&](double seconds) {
        const float before = thing.position().y;
        game.StepSeconds(seconds);
        return thing.position().y - before;
    };
    EXPECT_EQ(climbIn(0.5), 0);

    player.Begin();
    ASSERT_TRUE(player.PlayTo(1));
    EXPECT_NEAR(climbIn(0.25), 0.5, 0.001);
    // Nobody plays on, so the run fails. The legs stop first and start again later. Waiting for
    // the stop first is needed, since the second condition would otherwise hold at once.
    ASSERT_TRUE(game.StepUntil([&] { return !legs.enabled(); }));
    ASSERT_TRUE(game.StepUntil([&] { return legs.enabled(); }));
    EXPECT_LT(climbIn(0.25), 0);
}

TEST_F(Scenery, ABlurSoftensAnEdgeAndTintsWhatIsLight) {
    Image halves({256, 4}, {0, 0, 0, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 128; x < 256; ++x) halves.at(x, y) = {255, 255, 255, 255};
    }
    auto& picture = NewBox().Add<ui::RawImage>();
    picture.texture = Texture::FromImage(halves);
    auto& blur = picture.object().Add<scrBlur>();
    blur.baseTint = Colors::Red;
    blur.UpdateTexture();

    const Image blurred = picture.texture->ReadPixels();
    EXPECT_EQ(blurred.at(10, 1).r, 0);
    // This pixel lies six to the left of the edge, on the dark side, so it gets some light but
    // less than half.
    EXPECT_THAT(blurred.at(122, 1).r, AllOf(Gt(30), Lt(120)));
    EXPECT_EQ(blurred.at(245, 1).r, 255);
    // The red tint takes 40 percent of the green from white, as 0.6 times 255 is 153. Black stays
    // black.
    EXPECT_NEAR(blurred.at(245, 1).g, 153, 2);
}

}  // namespace
}  // namespace twofold
