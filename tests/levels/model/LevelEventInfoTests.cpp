/*
 * Covers the descriptions of event types and their properties. Some tests decode small
 * hand-written lists to pin down the rules for limits, conditions and defaults. Others walk
 * through the metadata tables the game loads and check that they agree with the enums, with
 * themselves and with the translated texts.
 */
#include <set>

#include "app/InstallServices.h"
#include "foundation/KRVBase.h"
#include "foundation/strings/JXString.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelModelTest.h"
#include "support/EngineTest.h"

namespace twofold::KORVAN {
namespace {

using namespace testing;
using ShippedMetadata = LevelModelTest;

// Wraps the given properties in one Twirl description, so each test writes only the part it is
// about. The doubled braces are how fmt writes a plain brace.
InfoTable<LevelEventInfo> TwirlWith(std::string_view properties) {
    const std::string text =
        fmt::format(R"([{{"name": "Twirl", "executionTime": null, "properties": [{}]}}])", properties);
    return DecodeLevelEventInfoList(Json::Parse(text).AsArray());
}

// Gathers event and settings properties alike. The pointers lead into the global tables, so they
// hold only as long as those tables are not replaced.
std::vector<const PropertyInfo*> EveryProperty() {
    std::vector<const PropertyInfo*> properties;
    for (const auto* table : {&GCS::levelEventsInfo, &GCS::settingsInfo}) {
        for (const LevelEventInfo& info : *table) {
            for (const PropertyInfo& property : info.propertiesInfo) properties.push_back(&property);
        }
    }
    return properties;
}

bool HasText(const std::string& key) {
    bool exists = false;
    JXString::GetWithCheck(key, exists);
    return exists;
}

// Each property in the list tries one rule: a disabled one is dropped, a missing limit means no
// limit, and a missing default is filled in by kind. Type names are case-sensitive, so "float" is
// reported and the property is left out.
TEST(LevelEventInfoList, ReadsLimitsConditionsAndImpliedDefaults) {
    auto table = TwirlWith(R"(
        {"name": "gone", "type": "Int", "enabled": false},
        {"name": "bounded", "type": "Float", "min": 0, "max": 10, "enableIf": ["a", "1", "b", "2"], "disableIf": ["a"]},
        {"name": "free", "type": "Tile", "control": "hidden", "key": ""},
        {"name": "vector", "type": "Vector2", "min": [0, -1]},
        {"name": "choice", "type": "Enum:Toggle"},
        {"name": "odd", "type": "float"})");
    auto& properties = table["Twirl"].propertiesInfo;

    EXPECT_EQ(properties.Find("gone"), nullptr);
    // The link back to the owner must lead to the entry in the returned table, not to a temporary
    // used while decoding.
    EXPECT_EQ(properties["bounded"].levelEventInfo, &table["Twirl"]);
    EXPECT_EQ(properties["bounded"].Validate(-1.0f), 0);
    EXPECT_EQ(properties["bounded"].Validate(11.5f), 10);
    EXPECT_THAT(properties["bounded"].enableIfVals, ElementsAre(FieldsAre("a", "1"), FieldsAre("b", "2")));
    // Conditions come in pairs of key and value. This list has a key without a value, so it is
    // left empty and a warning is logged.
    EXPECT_THAT(properties["bounded"].disableIfVals, IsEmpty());
    EXPECT_EQ(properties["free"].Validate(-2'000'000'000), -2'000'000'000);
    EXPECT_EQ(properties["free"].controlType, ControlType::Hidden);
    // An empty key is not the same as no key: here it is present and empty, whereas a property
    // without one takes its text from its own name.
    EXPECT_EQ(properties["free"].customLocalizationKey, "");
    // A limit on a vector works on each component. X is below no limit and has no maximum, so it
    // stays at 1e30, while y is raised from -5 to -1.
    EXPECT_EQ(properties["vector"].Validate(Vec2(1e30f, -5)), Vec2(1e30f, -1));
    EXPECT_EQ(LevelEvent(1, LevelEventType::Twirl, &table["Twirl"]).ToString(),
              "type: Twirl\nkey bounded, value 0\nkey free, value (0, ThisTile)\nkey vector, value (0.0, 0.0)\n"
              "key choice, value Enabled\n");
    for (const char* warning : {"Not all keys have values", "didn't recognize type: float",
                                "Default value for type: Toggle doesn't exist; it should for enums."}) {
        EXPECT_EQ(test::TimesLogged(warning), 1) << warning;
    }
}

// Unlike the slips above, which only log a warning, these stop the decoding: a missing type, a
// name used twice, a default of the wrong kind, an unknown enum, an enum value in the wrong case
// and a vector limit with one number.
TEST(LevelEventInfoList, RefusesMalformedDescriptions) {
    for (const char* properties : {
             R"({"name": "a"})",
             R"({"name": "a", "type": "Int"}, {"name": "a", "type": "Int"})",
             R"({"name": "a", "type": "Bool", "default": 1})",
             R"({"name": "a", "type": "Enum:Nothing", "default": "X"})",
             R"({"name": "a", "type": "Enum:Toggle", "default": "enabled"})",
             R"({"name": "a", "type": "Vector2", "min": [1]})",
         }) {
        EXPECT_THROW(TwirlWith(properties), std::exception) << properties;
    }
}

using LevelMetadataAtStartup = test::EngineTest;

// The order is part of the contract, because the tabs follow the table. The services are installed
// first, as in a real start.
TEST_F(LevelMetadataAtStartup, IsLoadedInTheOrderOfTheEditorsTabs) {
    InstallServices();
    KRVBase::Startup();
    std::vector<std::string> names;
    for (const LevelEventInfo& info : GCS::settingsInfo) names.push_back(info.name);
    EXPECT_THAT(names, ElementsAre("LevelSettings", "SongSettings", "TrackSettings", "BackgroundSettings",
                                   "CameraSettings", "MiscSettings"));
}

TEST_F(ShippedMetadata, DescribesEveryTypeWithoutAWarning) {
    for (const LevelEventType type : EnumValues<LevelEventType>()) {
        if (type == LevelEventType::None) continue;
        // Settings groups and level events live in separate tables, so each type is looked up in
        // the one it belongs to. None stands for no type and has no description.
        auto& table = EditorConstants::IsSettingsType(type) ? GCS::settingsInfo : GCS::levelEventsInfo;
        EXPECT_EQ(table[EnumName(type)].type, type);
    }
    for (const char* warning : {"ParseEnum", "Not all keys", "didn't recognize", "Default value for type"}) {
        EXPECT_EQ(test::TimesLogged(warning), 0) << warning;
    }
}

TEST_F(ShippedMetadata, IsConsistent) {
    std::set<std::string> settingsKeys;
    for (const PropertyInfo* property : EveryProperty()) {
        LevelEventInfo& owner = *property->levelEventInfo;
        SCOPED_TRACE(owner.name + "." + property->name);
        if (EditorConstants::IsSettingsType(owner.type)) {
            // A level file writes the properties of all settings groups into one object, so a name
            // used in two groups would make one value overwrite the other.
            EXPECT_TRUE(settingsKeys.insert(property->name).second);
        }

        const PropertyValue& value = property->value_default;
        if (property->type == PropertyType::Int) {
            // Validate returns a value unchanged only if it is within the limits, so this fails
            // for a default that its own property would not accept.
            EXPECT_EQ(property->Validate(std::get<int>(value)), std::get<int>(value));
        } else if (property->type == PropertyType::Float) {
            EXPECT_EQ(property->Validate(std::get<float>(value)), std::get<float>(value));
        }

        // A condition is text in the metadata. Decoding it as the kind of the property it refers
        // to and writing it out again must give the same text, which catches a misspelt enum value
        // or a number written in another form.
        for (const auto* conditions : {&property->enableIfVals, &property->disableIfVals}) {
            for (const auto& [key, text] : *conditions)
                EXPECT_EQ(ToString(owner.propertiesInfo[key].Decode(text)), text);
        }
    }
}

TEST_F(ShippedMetadata, HasEveryTextThatTheInspectorShows) {
    // The set collects every key first, so a text shared by several properties is looked up once.
    // A property with its own key is skipped here, but its unit and its enum choices still need
    // texts.
    std::set<std::string> keys;
    for (const LevelEventType type : EnumValues<LevelEventType>())
        keys.insert(fmt::format("editor.{}", EnumName(type)));
    for (const PropertyInfo* property : EveryProperty()) {
        if (!property->customLocalizationKey) keys.insert("editor." + property->name);
        if (!property->unit.empty()) keys.insert("editor.unit." + property->unit);
        if (!property->enumType) continue;
        for (const auto& choice : property->enumType->entries())
            keys.insert(fmt::format("editor.enum.{}", choice.name));
    }
    for (const std::string& key : keys) EXPECT_TRUE(HasText(key)) << key;
}

// The default stored in a new event is a fixed word. It has to equal the text for "no condition"
// in each language, or the stored default and that text would no longer match.
TEST_F(ShippedMetadata, ANewConditionPicksNoEventsInAnyLanguage) {
    EXPECT_EQ(Add(1, LevelEventType::SetConditionalEvents).GetString("missTag"), "NONE");
    for (const SystemLanguage language : JXString::AvailableLanguages) {
        EXPECT_EQ(JXString::GetInLanguage("editor.noConditionTag", language), "NONE");
    }
}

}  // namespace
}  // namespace twofold::KORVAN
