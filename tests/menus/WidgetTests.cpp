// The menu's reusable behaviours, in a scene that has a play controller but no phone menu.
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "foundation/GCS.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/portals/scrPortal.h"
#include "menus/widgets/ShowAndHide.h"
#include "menus/widgets/SmallWidgets.h"
#include "menus/widgets/TextWidgets.h"
#include "menus/widgets/scrShowOnlyInPhase.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/parts/Portal.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

// Runs the widgets inside a real level, so that they find the controller, the planets and the
// saved progress they ask about.
class MenuWidgets : public testing::Test {
protected:
    ui::Text& NewText(std::string text = {}) { return look::Label(ui::Canvas::CreateOverlay("Test"), std::move(text)); }

    // Puts one rule on a fresh object, lets the game take a step and tells whether the object is
    // still active. A new object for each call keeps one rule's verdict from affecting the next.
    template <typename Rule, typename... Values>
    bool Stays(Values... values) {
        SceneObject& object = SceneObject::Create("Ruled");
        object.Add<Rule>(values...);
        game.Step();
        return object.active();
    }

    Driver game{{.scene = "1-1"}};
};

TEST_F(MenuWidgets, HideByProgress) {
    Persistence::CompleteFirst5();
    // The two stage rules are opposites. The progress set above lies at 3 or beyond but short of
    // 5, so the first keeps its object at 3 and hides it at 5, and the second does the reverse.
    EXPECT_TRUE(Stays<scrDisableIfOverallProgressStage>(3));
    EXPECT_FALSE(Stays<scrDisableIfOverallProgressStage>(5));
    EXPECT_FALSE(Stays<scrDisableIfPastProgressStage>(3));
    EXPECT_TRUE(Stays<scrDisableIfPastProgressStage>(5));
    // Worlds count from 0, so 4 is the last of the first five and 5 is the first one not complete.
    // The negative numbers stay as well.
    for (const int world : {4, -1, -3}) EXPECT_TRUE(Stays<scrDisableIfWorldNotComplete>(world)) << world;
    EXPECT_FALSE(Stays<scrDisableIfWorldNotComplete>(5));
}

TEST_F(MenuWidgets, HideByBuildModeAndDate) {
    using enum JXDisableOnPlatform::JXPlatform;
    EXPECT_FALSE(Stays<DisableAtAwake>());
    EXPECT_FALSE(Stays<SetInactiveOnStart>());
    EXPECT_FALSE(Stays<scrEnableIfBeta>());
    EXPECT_FALSE(Stays<scrDisableIfSteamworksDisabled>());
    EXPECT_FALSE(Stays<scrDisableIfPastDate>()) << "its countdown ended long ago";
    // A level of the phone build.
    EXPECT_FALSE(Stays<scrDisableIfMobile>());
    EXPECT_TRUE(Stays<scrDisableIfNotMobile>());
    EXPECT_FALSE(Stays<JXDisableOnPlatform>(Mobile));
    EXPECT_TRUE(Stays<JXDisableOnPlatform>(Desktop));
    EXPECT_TRUE(Stays<scrDisableIfNotGameWorld>());
    EXPECT_FALSE(Stays<scrDisableIfNotJudge>());
    EXPECT_FALSE(Stays<scrDisableIfNoCheat>());

    EXPECT_FALSE(Stays<scrDisableIfNotUnlockedXtra>());
    EXPECT_TRUE(Stays<scrDisableIfUnlockedXtra>());
    // Changing the saved flag must swap the answers of both rules.
    Persistence::SetUnlockedXtra(true);
    EXPECT_TRUE(Stays<scrDisableIfNotUnlockedXtra>());
    EXPECT_FALSE(Stays<scrDisableIfUnlockedXtra>());

    EXPECT_TRUE(Stays<scrDisableIfBooth>());
    GCS::d_booth = true;
    EXPECT_FALSE(Stays<scrDisableIfBooth>());
    // The extra worlds are still unlocked from above, so only the booth can be the reason for
    // hiding here.
    EXPECT_FALSE(Stays<scrDisableIfNotUnlockedXtra>()) << "a booth never shows the extra worlds";

    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    {
        // SetActiveAtAwake acts as it wakes, so its list must be filled first. This object holds
        // the waking back until the inner scope closes.
        const WakeLater untilWired;
        SceneObject::Create("Shower").Add<SetActiveAtAwake>().objectsToSetActive = {hidden};
    }
    EXPECT_TRUE(hidden.active());
}

// The opacity is 0.6 and not 1, so a widget that simply faded to full would fail. Phase 1 comes
// first in the loop: the image has to vanish before phase 0 can bring its own value back.
TEST_F(MenuWidgets, APhaseBringsAnImageBackToItsOwnOpacity) {
    ui::Text& image = NewText();
    image.SetAlpha(0.6f);
    {
        const WakeLater untilWired;
        SceneObject::Create("Phased").Add<scrShowOnlyInPhase>().imageList = {image};
    }
    for (const auto& [phase, alpha] : {std::pair{1, 0.0f}, {0, 0.6f}}) {
        KRVBase::controller().menuPhase = phase;
        // Long enough for the fade to end, since the alpha is compared with its final value.
        game.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(image.color.a, alpha);
    }
}

TEST_F(MenuWidgets, APortalShowsItsResultsWhileThePlayerStandsOnItsTile) {
    Persistence::SetPercentCompletion(0, 1);
    Persistence::SetBestPercentAccuracy(0, 1);
    const scrPortal& portal = BuildPortal("1", SceneObject::Create("Portals"));
    game.StepSeconds(0.5);
    // Nobody is on the tile yet, so the results are fully transparent although the world has some.
    EXPECT_EQ(portal.stats->alpha, 0);
    EXPECT_FLOAT_EQ(portal.lanterns[1].body->transform().localPosition().x, 1.14f);
    EXPECT_FALSE(portal.lanterns[2].body->object().active());

    // Puts the planet straight onto the portal's tile instead of playing there; the half second
    // after it covers the fade.
    KRVBase::controller().chosenplanet->transform().SetPosition(Vec2(13, -2));
    game.StepSeconds(0.5);
    EXPECT_EQ(portal.stats->alpha, 1);
}

TEST_F(MenuWidgets, TextsAreChosenJoinedAndLinked) {
    GCS::d_booth = true;
    ui::Text& chosen = NewText();
    auto& changer = chosen.object().Add<scrTextChanger>();
    // The booth text is not a known key, so even in a booth the widget falls back to the mobile
    // one. The format then puts the translated word in place of {s}, which gives (Music).
    changer.boothText = "not a key";
    changer.mobileText = "credits.music";
    changer.format = "({s})";

    ui::Text& joined = NewText();
    // Each token makes one line, and none makes an empty one, hence the two line breaks in a row.
    joined.object().Add<scrTextChangerMultiline>().localizationTokens = {"credits.music", "none", "credits.title"};

    ui::Text& linked = NewText("Please read [the terms]");
    auto& link = linked.object().Add<scrTextWithLink>();
    link.button = linked.box().CreateChild("Link").Add<ui::Button>();
    game.Step(3);

    EXPECT_EQ(chosen.text, "(Music)");
    EXPECT_EQ(joined.text, "Music\n\nCredits");
    const Rect line = linked.box().ScreenRect();
    // The words before the bracket take up about half of the line, so the link should begin near
    // its centre. An eighth of the width allows for letters of unequal size.
    EXPECT_NEAR(link.button->box().ScreenRect().min.x, line.centre().x, line.width() / 8);
    EXPECT_FALSE(link.button->object().active()) << "it has no address";
}

TEST_F(MenuWidgets, TheCreditsLeaveOneGapAfterATranslatorsLanguage) {
    // English needs a space after its colon. The Korean line uses a full-width colon, which brings
    // its own gap, so a space there would make two.
    const std::pair<SystemLanguage, std::string_view> credits[] = {
        {SystemLanguage::English, "Korean: </size></color>The Twofold Orbit team"},
        {SystemLanguage::Korean, "한국어：</size></color>Twofold Orbit 팀"}};
    for (const auto& [language, line] : credits) {
        // The language is changed before the text is built, so the widget picks up the new one
        // when it starts.
        JXString::ChangeLanguage(language);
        ui::Text& text = NewText();
        text.object().Add<scrCreditsText>(2);
        game.Step();
        EXPECT_THAT(text.text, testing::HasSubstr(line)) << EnumName(language);
    }
}

TEST(DateCountdown, PadsOnlyWhatIsNotNegative) {
    // 3605 s are 1 hour, 0 minutes and 5 seconds, and the last two are padded to two digits. For
    // -3665 s each part keeps its own minus sign and gets no zero.
    EXPECT_EQ(scrDateCountdown::Format(std::chrono::seconds(3605)), "1:00:05");
    EXPECT_EQ(scrDateCountdown::Format(std::chrono::seconds(-3665)), "-1:-1:-5");
}

}  // namespace
}  // namespace twofold
