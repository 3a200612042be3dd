/*
 * Covers the level file from both sides: the exact text that Encode writes, and what Load accepts,
 * corrects or refuses. Most tests write or load a level, then encode it again and compare the
 * texts, so a value lost on the way shows up as a difference. Failed loads are compared in the
 * same way, to prove that the level was left alone.
 */
#include "levels/model/LevelModelTest.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"

namespace twofold::KORVAN {
namespace {

using namespace testing;
using LevelFile = LevelModelTest;

// Has quotes, a backslash, control characters and letters beyond ASCII, which all need care in
// writing. It ends in brackets and a comma, so a reader that tidies stray commas must not do so
// inside a string.
constexpr const char* AWKWARD_TEXT = "a \"b\" \\ \t\r\n\x01 歌 }],";

// Something other than the default, and as awkward as the kind allows.
PropertyValue UnusualValue(const PropertyInfo& property) {
    switch (property.type) {
        case PropertyType::Int:
        // The lowest int shows that reading and writing do not apply a property's limits.
        case PropertyType::Rating: return std::numeric_limits<int>::min();
        // Small enough to be written with an exponent, as 1E-05.
        case PropertyType::Float: return 0.00001f;
        case PropertyType::Vector2: return Vec2(1e7f, -0.125f);
        case PropertyType::Tile: return TileReference{-3, TileRelativeTo::End};
        case PropertyType::Enum: {
            // Takes the entry after the default and wraps round at the end: with three entries and
            // a default of 2, (2 + 1) % 3 gives 0.
            const int next = std::get<EnumValue>(property.value_default).value + 1;
            return EnumValue(*property.enumType, next % static_cast<int>(property.enumType->entries().size()));
        }
        default: return AWKWARD_TEXT;
    }
}

TEST_F(LevelFile, IsWrittenInItsFixedLayout) {
    // Small groups keep the expected text short.
    GCS::settingsInfo = DecodeLevelEventInfoList(Json::Parse(R"([
        {"name": "LevelSettings", "executionTime": "OnBar", "properties": [
            {"name": "song", "type": "String"}, {"name": "stars", "type": "Rating", "default": 3},
            {"name": "export", "type": "Export"}]},
        {"name": "SongSettings", "executionTime": "OnBar", "properties": [
            {"name": "file", "type": "File", "default": "a.ogg"}, {"name": "bpm", "type": "Float", "default": 97.5}]},
        {"name": "TrackSettings", "executionTime": "OnBar", "properties": [{"name": "tint", "type": "Color"}]},
        {"name": "BackgroundSettings", "executionTime": "OnBar", "properties": [{"name": "on", "type": "Bool"}]},
        {"name": "CameraSettings", "executionTime": "OnBar", "properties": [{"name": "at", "type": "Vector2"}]},
        {"name": "MiscSettings", "executionTime": "OnBar", "properties": [
            {"name": "n", "type": "Int"}, {"name": "ease", "type": "Enum:Ease", "default": "InBack"}]}
    ])")
                                                     .AsArray());
    // Setup builds the groups from the table, so the table has to be replaced before this call.
    level.Setup();
    level.levelSettings.Set("song", "\"A\"\t\\\n");
    // Without events the brackets are still written, each on its own line.
    EXPECT_THAT(level.Encode(), EndsWith("\t\"actions\":\n\t[\n\t]\n}\n"));

    // The events are added out of order on purpose. The file lists them by floor, and the two on
    // floor 2 keep the order in which they were added. The one without a floor comes first and has
    // no "floor" entry.
    Add(5, LevelEventType::MoveTrack).Set("positionOffset", Vec2(0.00001f, -12.25f));
    Add(2, LevelEventType::Twirl);
    Add(2, LevelEventType::Checkpoint);
    Add(LevelEvent::NoFloor, LevelEventType::SetHitsound);

    // The space after a comma depends on the kind: text, file and int lines have one, while
    // rating, float, color, bool and vector lines do not. The last line of the group has no comma,
    // and the export property is not written at all.
    EXPECT_EQ(level.Encode(),
              "{\n"
              "\t\"pathData\": \"RRRRRRRRRR\", \n"
              "\t\"settings\":\n"
              "\t{\n"
              "\t\t\"version\": 2, \n"
              "\t\t\"song\": \"\\\"A\\\"\\t\\\\\\n\", \n"
              "\t\t\"stars\": 3,\n"
              "\t\t\"file\": \"a.ogg\", \n"
              "\t\t\"bpm\": 97.5,\n"
              "\t\t\"tint\": \"ffffff\",\n"
              "\t\t\"on\": false,\n"
              "\t\t\"at\": [0, 0],\n"
              "\t\t\"n\": 0, \n"
              "\t\t\"ease\": \"InBack\"\n"
              "\t},\n"
              "\t\"actions\":\n"
              "\t[\n"
              "\t\t{ \"eventType\": \"SetHitsound\", \"hitsound\": \"Kick\", \"hitsoundVolume\": 100 },\n"
              "\t\t{ \"floor\": 2, \"eventType\": \"Twirl\" },\n"
              "\t\t{ \"floor\": 2, \"eventType\": \"Checkpoint\" },\n"
              "\t\t{ \"floor\": 5, \"eventType\": \"MoveTrack\", \"startTile\": [0, \"ThisTile\"], "
              "\"endTile\": [0, \"ThisTile\"], \"duration\": 1, \"positionOffset\": [1E-05, -12.25], "
              "\"rotationOffset\": 0, \"scale\": 100, \"opacity\": 100, \"ease\": \"InOutSine\", \"angleOffset\": 0, "
              "\"eventTag\": \"\" }\n"
              "\t]\n"
              "}\n");
    // Only the written list is sorted. The level's own list keeps its order, so indexes into it
    // stay valid after a save.
    EXPECT_EQ(level.levelEvents[0].floor, 5);
}

TEST_F(LevelFile, EveryPropertyOfEveryTypeSurvivesWritingAndReading) {
    // Collects the pointers anew on each call, because loading replaces the events and pointers
    // taken earlier would no longer be valid.
    const auto everyEvent = [this] {
        std::vector<LevelEvent*> events;
        for (LevelEvent* group : level.settings()) events.push_back(group);
        for (LevelEvent& event : level.levelEvents) events.push_back(&event);
        return events;
    };
    level.pathData = AWKWARD_TEXT;
    int floor = 0;
    // Each type gets a floor of its own, counting up, so sorting by floor leaves the order as it
    // is.
    for (const LevelEventInfo& info : GCS::levelEventsInfo) Add(++floor, info.type);
    for (LevelEvent* event : everyEvent()) {
        for (const PropertyInfo& property : event->info->propertiesInfo) {
            if (property.hasValue()) event->Set(property.name, UnusualValue(property));
        }
    }
    const std::string written = level.Encode();

    // Starts from an empty level, so a value that Load failed to read cannot pass by being left
    // over.
    level = LevelData();
    ASSERT_TRUE(Load(written));

    EXPECT_EQ(level.Encode(), written);
    EXPECT_EQ(level.pathData, AWKWARD_TEXT);
    // One event for each type in the table, so this number changes when a type is added or
    // removed.
    ASSERT_EQ(level.levelEvents.size(), 22u);
    for (const LevelEvent* event : everyEvent()) {
        for (const PropertyInfo& property : event->info->propertiesInfo) {
            if (!property.hasValue()) continue;
            EXPECT_TRUE((*event)[property.name] == UnusualValue(property)) << property.name << event->ToString();
        }
    }
}

TEST_F(LevelFile, ReadsWhatOtherEditorsAndHandsWrite) {
    Add(1, LevelEventType::Flash);
    const std::string written = level.Encode();
    // Adds a byte order mark, a comma after the last action and Windows line ends. None of them
    // may change what is read.
    ASSERT_TRUE(Load("\xEF\xBB\xBF" + Strings::Replace(Strings::Replace(written, " }\n", " },\n"), "\n", "\r\n")));
    EXPECT_EQ(level.Encode(), written);

    ASSERT_TRUE(Load(FileText(R"("bpm": "120.5", "volume": 62.5, "song": 2048, "artist": null, "author": [1],
                                 "trackColor": "#orange", "hitsound": 2, "novelty": 1)",
                              R"({"floor": 3.5, "eventType": "PositionTrack", "positionOffset": [1, 2, 3]})")));
    EXPECT_EQ(level.bpm(), 120.5f);
    // Halves go to the even neighbour: 62.5 becomes 62 here, and the floor of 3.5 below becomes 4.
    EXPECT_EQ(level.volume(), 62);
    // A number where text is expected is kept as its digits. Null and the list leave the artist
    // and author empty, so the caption is the song alone.
    EXPECT_EQ(level.fullCaption(), "2048");
    EXPECT_EQ(level.author(), "");
    EXPECT_EQ(level.trackColor(), Color::Rgb(0xE8E2D0));
    EXPECT_EQ(level.hitsound(), HitSound::Shaker);
    // A setting that no group describes is dropped and does not come back on saving, unlike an
    // unknown event, which is kept.
    EXPECT_THAT(level.Encode(), Not(HasSubstr("novelty")));
    EXPECT_EQ(level.levelEvents.at(0).floor, 4);
    // Extra components are ignored, whereas too few are an error.
    EXPECT_EQ(level.levelEvents.at(0).GetVector2("positionOffset"), Vec2(1, 2));
    EXPECT_FALSE(level.levelEvents.at(0).GetBool("editorOnly"));
}

// A file without a version counts as version 1. Below version 2 the stored pitch is set aside, so
// 150 is read as 100.
TEST_F(LevelFile, OnlyTheSecondVersionKeepsItsPitch) {
    const std::tuple<const char*, int, int> cases[] = {{R"("pitch": 150)", 1, 100},
                                                       {R"("pitch": 150, "version": 1)", 1, 100},
                                                       {R"("pitch": 150, "version": 2)", 2, 150}};
    for (const auto& [settings, version, pitch] : cases) {
        ASSERT_TRUE(Load(FileText(settings, "")));
        EXPECT_EQ(level.version, version);
        EXPECT_EQ(level.pitch(), pitch);
    }
}

TEST_F(LevelFile, AnUnknownEventIsCarriedThroughCopiesAndSaves) {
    const std::string actions =
        "\t\t{ \"floor\": 1, \"eventType\": \"Twirl\" },\n"
        "\t\t{ \"floor\": 2, \"eventType\": \"Comet\", \"a\\\"b\": [1.5, \"歌\\n\", null], \"c\": {\"d\":true} },\n"
        "\t\t{ \"floor\": 3, \"eventType\": \"Twirl\" }\n";
    ASSERT_TRUE(Load(FileText("", actions)));

    const LevelEvent& unknown = level.levelEvents.at(1);
    EXPECT_EQ(unknown.eventType, LevelEventType::None);
    // The floor stays inside the kept text. The event must still be written between its neighbours
    // and not be moved to the front like other events without a floor.
    EXPECT_EQ(unknown.floor, LevelEvent::NoFloor);
    EXPECT_THAT(unknown.data(), IsEmpty());
    // The text has to match to the letter, including the escapes and the missing space in the
    // inner object, even after the level was copied.
    EXPECT_THAT(level.Copy().Encode(), HasSubstr(actions));
}

TEST_F(LevelFile, AReadingErrorIsLoggedAndLeavesTheLevelAsItWas) {
    // Puts the faulty event after a sound one, so the message has to count to action 2 and Load
    // fails when part of the list has already been read.
    const auto moveTrack = [](std::string_view members) {
        return FileText("", fmt::format(R"({{"eventType": "Twirl"}}, {{"eventType": "MoveTrack", {}}})", members));
    };
    // Each text has one fault, paired with the start of the message it must log. The long row of
    // brackets has to hit a depth limit before the stack runs out. 3E+10 is reported as
    // 30000001024 because that is the nearest float. The last case has a good song before the bad
    // zoom, so a half-applied load would show.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: the text ends too early"},
        {"[]", "expected an object but found an array"},
        {"7", "expected an object but found a whole number"},
        {std::string(100'000, '['), "line 1: values are nested too deeply"},
        {R"({"pathData": "R", "settings": {}})", R"("actions" is missing)"},
        {R"({"pathData": "R", "actions": []})", R"("settings" is missing)"},
        {R"({"settings": {}, "actions": []})", R"("pathData" is missing)"},
        {R"({"pathData": "R", "settings": {}, "actions": {}})", "expected an array but found an object"},
        {FileText("", "true"), "action 1: expected an object but found a boolean"},
        {FileText("", R"({"floor": 1})"), R"(action 1: "eventType" is missing)"},
        {FileText("", R"({"eventType": "twirl"})"), R"(action 1: "twirl" is not the exact name)"},
        {FileText("", R"({"eventType": "SongSettings"})"), R"(action 1: "SongSettings" is not the exact name)"},
        {moveTrack(R"("floor": 3E+10)"), "action 2: 30000001024 is out of range"},
        {moveTrack(R"("ease": 1.5)"), R"(action 2: "ease" of MoveTrack: "1.5" is no Ease)"},
        {moveTrack(R"("ease": 99)"), R"(action 2: "ease" of MoveTrack: "99" is no Ease)"},
        {moveTrack(R"("ease": "linear")"), R"(action 2: "ease" of MoveTrack: "linear" is no Ease)"},
        {moveTrack(R"("positionOffset": [1])"), R"(action 2: "positionOffset" of MoveTrack: expected at least 2)"},
        {moveTrack(R"("startTile": 1)"), R"(action 2: "startTile" of MoveTrack: expected an array)"},
        {moveTrack(R"("endTile": [1, "end"])"), R"(action 2: "endTile" of MoveTrack: "end" is no TileRelativeTo)"},
        {FileText(R"("song": "New", "zoom": "far")", ""), R"("zoom" of CameraSettings: "far" is not a number)"},
    };
    // Makes the level differ from an empty one, so a failed load that resets it is noticed.
    Add(4, LevelEventType::Bloom);
    const std::string before = level.Encode();
    for (const auto& [text, reason] : cases) {
        // Announced before loading, since the error is logged during the call.
        test::ExpectLoggedError("level.korvan: " + reason);
        EXPECT_FALSE(Load(text)) << reason;
        EXPECT_EQ(level.Encode(), before) << reason;
    }
    test::ExpectLoggedError("absent.korvan");
    EXPECT_FALSE(level.LoadLevel(test::Home() / "absent.korvan"));
}

TEST_F(LevelFile, GivesItsCaptionWithoutTags) {
    const std::string text = FileText(R"("song": "<b>Tune</b>", "artist": "Band")", "");
    EXPECT_EQ(GetCustomLevelName(test::WriteFile("good.korvan", text)), "Band - Tune");
    // A file that can be read but holds no level gives no name, while a file that cannot be opened
    // throws. LoadLevel differs: it logs both and returns false.
    EXPECT_EQ(GetCustomLevelName(test::WriteFile("bad.korvan", "[]")), std::nullopt);
    EXPECT_THROW(GetCustomLevelName(test::Home() / "absent.korvan"), FileError);
}

}  // namespace
}  // namespace twofold::KORVAN
