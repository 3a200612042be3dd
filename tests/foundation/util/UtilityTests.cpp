/*
 * Pins down the edge cases of small helpers for angles, colours, vectors, texts, enumerations and
 * folder names, mostly by plain calls with literal values. The last two tests need a scene,
 * because they look up colliders and watch a fade over several frames.
 */
#include <numbers>

#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/GOExtensions.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/ParseEnum.h"
#include "foundation/util/scrMisc.h"
#include "foundation/util/scrMiscScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace JXUtils;

TEST(Angles, WrapAtTheSinglePrecisionTurn) {
    constexpr double HALF = std::numbers::pi;
    // The turn is computed in single precision and only then widened, so a turn in double
    // precision would miss this exact comparison.
    EXPECT_EQ(scrMisc::incrementAngle(0, -0.5), static_cast<double>(2 * PI) - 0.5);
    EXPECT_EQ(scrMisc::ModInt(-1, 4), 3);
    EXPECT_EQ(scrMisc::GetAngleMoved(1, 1, false), 0);
    // With false the quarter turn is travelled the other way round: 2 - 0.5 = 1.5 times pi.
    EXPECT_NEAR(scrMisc::GetAngleMoved(0, HALF / 2, false), 1.5 * HALF, 1e-6);
    EXPECT_NEAR(scrMisc::getAcuteAngle(0.1f, 6.2f), 0.1832, 1e-4);
    // Half a turn is one beat, 60 / 120 = 0.5 s, and the factor 2 halves that to 0.25.
    EXPECT_NEAR(scrMisc::GetTimeBetweenAngles(0, HALF, 2, 120, true), 0.25, 1e-7);
    EXPECT_NEAR(scrMisc::getVectorFromAngle(HALF / 2, 2).x, 2, 1e-6);
    EXPECT_TRUE(scrMisc::IsFirstAngleOnLeft(6.2f, 0.1f));
}

TEST(Conversions, ColoursAndVectors) {
    EXPECT_EQ(HexToColor("ff000080"), Colors::Red.WithAlpha(128 / 255.0f));
    EXPECT_EQ(HexToColor("F00"), Colors::Black);
    // The last two have six characters, but a sign or blanks don't count as hex digits.
    for (const char* bad : {"#FF0000", "FF00000", "GG0000", "-10000", "  0000"}) {
        EXPECT_THROW(HexToColor(bad), std::invalid_argument) << bad;
    }
    // Channels are held to 0 to 1 and cut off, not rounded: 127.5 gives 7F. Alpha is left out.
    EXPECT_EQ(ToHex({0.5f, 2, -1, 0}), "#7FFF00");

    EXPECT_EQ(StringToVector2("(1.5, -2)"), Vec2(1.5f, -2));
    EXPECT_EQ(StringToVector2("3,4,x"), Vec2(3, 4));
    for (const char* bad : {"", "()", "3", "(3,4", "a,b"})
        EXPECT_THROW(StringToVector2(bad), std::invalid_argument) << bad;

    // 3.005 steps count as 3, so a tiny excess doesn't add a step; 2.1 steps do go up to 3.
    EXPECT_FLOAT_EQ(CeilToNearestMultiple(0.3005f, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(CeilToNearestMultiple(0.21f, 0.1f), 0.3f);
}

TEST(Conversions, Texts) {
    // A lone bracket stays, even with a real tag further on.
    EXPECT_EQ(RemoveRichTags("<b>a</b> 1 > 0 < 2 <i>b <"), "a 1 > 0 < 2 b <");
    EXPECT_EQ(BreakRichText("<b>x\\<"), "<b\\>x\\<");
    EXPECT_EQ(ExtensionMethods::Truncate("Орбита", 3), "Орб");
    EXPECT_EQ(ExtensionMethods::ToString({{"Count", 3}, {"Speed", 1.25}}, "n={Count} {Speed:.1f} {other:x} {} {"),
              "n=3 1.2 {other:x} {} {");
}

TEST(Conversions, AnEnumerationNeverGetsAValueThatItLacks) {
    // Case and outer blanks don't matter. The values of Kick and Shaker combine to 3, which is
    // Sizzle.
    for (const char* text : {"sizzle", " Sizzle ", "3", "Kick, Shaker"}) {
        EXPECT_EQ(ParseEnum(text, HitSound::None), HitSound::Sizzle) << text;
    }
    for (const char* text : {"", "Gong", "99", "-1", "Sizzle,Chuck"}) {
        EXPECT_EQ(ParseEnum(text, HitSound::None), HitSound::None) << text;
    }
    EXPECT_EQ(test::TimesLogged("ParseEnum(): Returned default value None because couldn't find string value"), 5);
}

TEST(FolderNames, SkipFoldersAndFiles) {
    test::WriteFile("Level/main.korvan", "");
    // A plain file blocks a name just as a folder does, so 0 is taken as well.
    test::WriteFile("Level0", "");
    EXPECT_EQ(GetAvailableDirectoryName(test::Home() / "Level"), test::Home() / "Level1");
}

using SceneHelpers = test::EngineTest;

TEST_F(SceneHelpers, ObjectsShareOneContainer) {
    Collider& first = Create<Collider>("Floor", true, 2);
    EXPECT_EQ(first.object().parent()->name, "Floor Container 2");
    EXPECT_EQ(Create<Collider>("Floor", true, 2).object().parent(), first.object().parent());

    first.SetCircle(1, {5, 0});
    EXPECT_FALSE(scrMisc::IsFloorHere(5, 0));
    first.object().layer = FLOOR_LAYER;
    EXPECT_TRUE(scrMisc::IsFloorHere(5, 0));
}

TEST_F(SceneHelpers, FadeInEndsOnTheObjectsOwnColourAndSize) {
    SceneObject& object = SceneObject::Create("Mark");
    object.SetLocalScale(2.0f);
    // A reference to the live material, so the checks below see the fade as it runs.
    Color& color = object.Add<SpriteRenderer>().material.color = Colors::Blue.WithAlpha(0);
    scrMisc::FadeIn(object, 1, 0.5f, 0.25f, true);
    Step();
    EXPECT_LT(object.localScale().x, 0.5f);
    Step(45);
    EXPECT_EQ(object.localScale().x, 2);
    // The size has arrived while the colour is still a faint white; blue follows later, at full
    // alpha instead of the 0 it started with.
    EXPECT_EQ(color, Colors::White.WithAlpha(0.25f));
    Step(50);
    EXPECT_EQ(color, Colors::Blue);
}

}  // namespace
}  // namespace twofold
