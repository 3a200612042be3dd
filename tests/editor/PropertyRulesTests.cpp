/*
 * Checks the rules that turn typed text into property values, enable or disable a property and
 * pick the enum choices it offers. Properties come from the shared event and settings tables,
 * which the fixture sets up before each test. A last test covers turning file addresses into plain
 * paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "editor/files/LevelMedia.h"
#include "editor/inspector/PropertyRules.h"
#include "editor/view/EventIcons.h"
#include "foundation/strings/JXString.h"
#include "levels/model/LevelEventInfo.h"

namespace twofold::KORVAN::PropertyRules {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class PropertyRulesTest : public ::testing::Test {
protected:
    // Runs after the member game is constructed, so the Driver already exists when the tables are
    // set up.
    PropertyRulesTest() { SetupLevelEventsInfo(); }

    // Looks among the event types first and falls back to the settings. The result is a reference
    // into the shared table, so a change to it would stay there.
    static PropertyInfo& Info(std::string_view type, std::string_view name) {
        LevelEventInfo* evnt = GCS::levelEventsInfo.Find(type);
        return (evnt ? *evnt : GCS::settingsInfo[type]).propertiesInfo[name];
    }

    Driver game;
};

TEST_F(PropertyRulesTest, TypedTextIsClampedOrReplacedByTheDefault) {
    const PropertyInfo& volume = Info("SongSettings", "volume");
    EXPECT_EQ(ValidInt(volume, " +40 "), 40);
    EXPECT_EQ(ValidInt(volume, "99999"), volume.int_max);
    EXPECT_EQ(ValidInt(volume, "loud"), 100);
    EXPECT_EQ(ValidInt(Info("MoveTrack", "startTile"), "far"), 0);

    const PropertyInfo& rotation = Info("MoveCamera", "rotation");
    // The comma is dropped, not read as a decimal point.
    EXPECT_EQ(ValidFloat(rotation, "1,5"), 15);
    EXPECT_EQ(ValidFloat(rotation, "0.123456789"), 0.1234568f);
    EXPECT_EQ(ValidFloat(rotation, "nan"), 0);

    const PropertyInfo& position = Info("MoveCamera", "position");
    EXPECT_EQ(ValidVector(position, "0.25", "-3"), Vec2(0.25f, -3));
    // One unreadable half discards both, so the typed 4 is lost.
    EXPECT_EQ(ValidVector(position, "4", ""), Vec2(0));

    // A copy, since the alpha flag is changed below and the table must keep its own.
    PropertyInfo color = Info("Flash", "startColor");
    color.color_usesAlpha = false;
    EXPECT_EQ(ValidColor(color, "FF0000AA"), "FF0000");
    for (const char* typed : {"#FF0000", "f00", ""}) EXPECT_EQ(ValidColor(color, typed), ToString(color.value_default));
    color.color_usesAlpha = true;
    EXPECT_EQ(ValidColor(color, "FF0000AA"), "FF0000AA");
}

TEST_F(PropertyRulesTest, ADisablingValueOutweighsAnEnablingOne) {
    const PropertyInfo& size = Info("CustomBackground", "unscaledSize");
    LevelEvent evnt(1, LevelEventType::CustomBackground);
    evnt.Set("bgDisplayMode", BgDisplayMode::Unscaled);
    EXPECT_FALSE(CheckIfEnabled(size, evnt));
    evnt.Set("bgImage", std::string("sky.png"));
    EXPECT_TRUE(CheckIfEnabled(size, evnt));
    // The image is still set, yet the display mode alone turns the property off.
    evnt.Set("bgDisplayMode", BgDisplayMode::Tiled);
    EXPECT_FALSE(CheckIfEnabled(size, evnt));
}

TEST_F(PropertyRulesTest, ChoicesThatMeanNothingAreNotOffered) {
    const EnumValue last = CamMovementType::LastPosition;
    EXPECT_THAT(Choices(Info("MoveCamera", "relativeTo")), Contains(last));
    EXPECT_THAT(Choices(Info("CameraSettings", "relativeTo")), Not(Contains(last)));
    EXPECT_THAT(Choices(Info("MoveCamera", "ease")), Not(Contains(EnumValue(Ease::Unset))));
}

TEST_F(PropertyRulesTest, EveryTypeHasAnIconAndEveryPropertyAndChoiceAText) {
    for (const auto* table : {&GCS::levelEventsInfo, &GCS::settingsInfo}) {
        for (const LevelEventInfo& type : *table) {
            EXPECT_TRUE(EventIcon(type.type)) << type.name;
            for (const PropertyInfo& info : type.propertiesInfo) {
                std::string texts = Label(info);
                if (!info.unit.empty()) texts += JXString::Get("editor.unit." + info.unit);
                // A property without an enum gets an empty list. All its texts are joined into one
                // string, so a single missing key fails the property and the failure message shows
                // which.
                for (const EnumValue choice : info.enumType ? Choices(info) : std::vector<EnumValue>()) {
                    texts += JXString::Get("editor.enum." + std::string(choice.name()));
                }
                EXPECT_THAT(texts, Not(HasSubstr("missing key")));
            }
        }
    }
}

TEST(LevelMedia, OnlyAnAddressIsUnescaped) {
    using JXEditorUtils::PlainPath;
    // %20 is decoded, but %2 followed by a dot is no full escape and stays.
    EXPECT_EQ(PlainPath("file:///songs/a%20b%2.ogg").string(), "/songs/a b%2.ogg");
    // %00 also stays as typed, so no null character enters the path.
    EXPECT_EQ(PlainPath("file:/songs/a%00%zz").string(), "/songs/a%00%zz");
    EXPECT_EQ(PlainPath("/songs/file:100%20.ogg").string(), "/songs/file:100%20.ogg");
}

}  // namespace
}  // namespace twofold::KORVAN::PropertyRules
