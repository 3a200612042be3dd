/*
 * Feeds extreme, malformed and oversized levels to the whole game and checks that it copes. Levels
 * that can be played are written to disk from a table, started, drawn and reset, and each must
 * leave finite floor times, a finite camera position and its expected words in the log. Files that
 * cannot be played must lead back to the level browser with a logged reason. A last test holds the
 * bounds to the other side: values at the editor's own limits must pass through them unchanged.
 */
#include <sys/stat.h>

#include "journeys/custom/CustomLevelTest.h"
#include "levels/custom/LevelBounds.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/media/TestMedia.h"
#include "scenes/parts/PlayRig.h"

namespace twofold::test {
namespace {

struct Case {
    std::string name;
    LevelText level;
    std::string logged = {};
};

// GoogleTest finds this by its argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const Case& hostile, std::ostream* out) {
    *out << hostile.name;
}

// Becomes part of the test's name, so names in the table must be unique and made of letters,
// digits and underscores.
std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The settings are put in after WriteLevel's own `'bpm': 120`, so a case with a tempo writes that
// key twice and counts on the later one winning.
Case Setting(std::string name, std::string settings, std::string logged = "cannot be") {
    return {std::move(name), {.settings = std::move(settings), .actions = {Action(1, "Flash")}}, std::move(logged)};
}

Case Events(std::string name, std::vector<std::string> actions, std::string logged = "cannot be") {
    return {std::move(name), {.actions = std::move(actions)}, std::move(logged)};
}

std::vector<Case> PlayableCases() {
    const std::string forever = "'repetitions': 2000000000, 'interval': 0";
    // Ends in a comma, as each case appends its own settings to it.
    const std::string looping = "'bgImage': 'dot.png', 'loopBG': 'Enabled', 'parallax': [0, 50], ";
    // 2000 recolourings share one tag, and the event added last ties that tag to a perfect tap, so
    // they all hang on a single tap.
    std::vector tiedToTap(2000, Action(1, "RecolorTrack", "'eventTag': 'a'"));
    tiedToTap.push_back(Action(1, "SetConditionalEvents", "'perfectTag': 'a'"));
    // Some cases are out of range only in combination. Twenty multipliers of 1000 on one floor
    // turn 120 beats a minute into 1.2e62, beyond what a float holds, and 100000 repetitions of a
    // tag of 100000 letters would come to 1e10 letters if each kept a copy. The default path of
    // eight letters makes floors 0 to 8, so an event on floor 9 is just past the end.
    return {
        {"TooMuchOnOneTap", {.path = std::string(2000, 'R'), .actions = tiedToTap}, "Too many effects"},
        Events("RepeatedLongTag",
               {Action(1, "RepeatEvents", "'repetitions': 100000"),
                Action(1, "MoveDecorations", fmt::format("'tag': '{}'", std::string(100'000, 'a')))},
               "repeats too many"),
        Setting("NoTempo", "'bpm': 0"),
        Setting("NegativeTempoAndPitch", "'bpm': -120, 'pitch': -100"),
        Setting("EnormousTempoAndPitch", "'bpm': 1e30, 'pitch': 2000000000"),
        Setting("TinyTempo", "'bpm': 1e-30, 'pitch': 1, 'songFilename': 'tone.mp3'"),
        Setting("EndlessCountdown", "'countdownTicks': 2000000000"),
        Setting("NegativeCountdown", "'countdownTicks': -2000000000"),
        Setting("FarOffsets", "'offset': 2000000000, 'vidOffset': -2000000000, 'songFilename': 'tone.mp3'"),
        Setting("NoEaseParts", "'planetEase': 'InSine', 'planetEaseParts': 0"),
        Setting("FarCamera", "'position': [1e38, -1e38], 'zoom': 0, 'rotation': 1e38"),
        Setting("MalformedColours", "'trackColor': 'zz', 'backgroundColor': '', 'bgImageColor': '12345'", ""),
        Setting("EmptyColourCycle",
                "'trackColorType': 'Switch', 'trackColorAnimDuration': 0, 'trackPulseLength': 0, "
                "'trackColorPulse': 'Forward'"),
        Setting("BackgroundOfNoSize", looping + "'bgDisplayMode': 'Unscaled', 'unscaledSize': 0", ""),
        Setting("MirroredBackground", looping + "'bgDisplayMode': 'Unscaled', 'unscaledSize': -1", ""),
        Setting("MillionsOfTiles", looping + "'bgDisplayMode': 'Tiled', 'zoom': 2000000000"),
        Setting("Pipes", "'songFilename': 'pipe.ogg', 'bgImage': 'pipe.ogg', 'bgVideo': 'pipe.ogg'", ""),
        Setting("Devices", "'songFilename': 'zero.ogg', 'bgImage': '/dev/zero', 'bgVideo': '/dev/zero'", ""),
        Events("NoSpeed", {Action(1, "SetSpeed", "'beatsPerMinute': 0"), Action(1, "Flash"),
                           Action(2, "SetSpeed", "'speedType': 'Multiplier', 'bpmMultiplier': -1")}),
        Events("RunawaySpeed",
               std::vector(20, Action(1, "SetSpeed", "'speedType': 'Multiplier', 'bpmMultiplier': 1000")),
               "is held at"),
        Events("VanishingSpeed",
               std::vector(20, Action(1, "SetSpeed", "'speedType': 'Multiplier', 'bpmMultiplier': 0.001")),
               "is held at"),
        Events("EndlessRepetitions",
               {Action(1, "RepeatEvents", forever), Action(1, "MoveTrack", "'endTile': [0, 'End']"), Action(1, "Flash"),
                Action(1, "MoveCamera"), Action(1, "CustomBackground", "'bgImage': 'dot.png'")},
               "repeats too many"),
        Events("EndlessShakes", {Action(1, "RepeatEvents", "'repetitions': 2000, 'interval': 0"),
                                 Action(1, "ShakeScreen", "'intensity': 2000000000, 'duration': 1e30")}),
        Events("MissingFloors",
               {Action(-5, "Twirl"), Action(9, "Flash"), Action(2000000000, "AddDecoration"),
                "{'eventType': 'MoveCamera'}", Action(1, "Teleport")},
               "floors that do not exist"),
        Events("FarTiles", {Action(1, "MoveTrack",
                                   "'startTile': [2147483647, 'End'], 'duration': -1, "
                                   "'endTile': [-2147483648, 'ThisTile'], 'scale': 1e38")}),
        Events("FarDecorations", {Action(1, "AddDecoration", "'depth': -2147483648, 'scale': 1e38"),
                                  Action(1, "AddDecoration", "'decorationImage': 'pipe.ogg', 'scale': 0"),
                                  Action(1, "MoveDecorations", "'positionOffset': [1e38, 0]")}),
        Events("StrongFilters", {Action(1, "SetFilter", "'filter': 'Pixelate', 'intensity': -2000000000"),
                                 Action(1, "Bloom", "'intensity': 2000000000, 'threshold': -5")}),
    };
}

class HostileLevel : public CustomLevelTest, public ::testing::WithParamInterface<Case> {};

// Any error, a caught exception included, fails it.
TEST_P(HostileLevel, PlaysAndRestarts) {
    WritePicture("level/dot.png", {1, 1}, Colors::White);
    // Opening a pipe to read waits for a writer, and none comes, so a loader that opened it would
    // hang. Reading the link to /dev/zero below would never reach an end.
    ASSERT_EQ(mkfifo((Home() / "level/pipe.ogg").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Home() / "level/zero.ogg");
    if (GetParam().level.settings.find("tone.mp3") != std::string::npos) MakeMedia("level/tone.mp3", "sine=d=1");

    Start(GetParam().level);
    // Some of these levels take days to get there.
    if (floor(2).entryTime < 10 && KRVBase::conductor().addoffset < 10) player.PlayTo(2);
    game.StepSeconds(2);
    // The picture is not looked at; taking it makes the game draw the level.
    game.Screenshot();
    for (const Handle<scrFloor>& each : CustomLevel::floors()) EXPECT_TRUE(std::isfinite(each->entryTime));
    // The length squares each coordinate, so this asks for more than finite ones: a camera at 1e38
    // would overflow to infinity and fail.
    EXPECT_TRUE(std::isfinite(glm::length(camera().transform().position())));
    level().ResetScene();
    EXPECT_GT(TimesLogged(GetParam().logged), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileLevel, ::testing::ValuesIn(PlayableCases()), NameOf);

using UnplayableLevel = CustomLevelTest;

TEST_F(UnplayableLevel, LeadsBackToTheBrowserWithItsReason) {
    // Any scene with a controller will do for the browser, from which the next case can set out.
    Stage::Get().RegisterScene(std::string(GCNS::sceneCustomLevelSelect), [] {
        GCS::customLevelPaths.reset();
        BuildPlayRig({.kind = PlayRigKind::Editor});
    });
    // The last two are one past their limits. The path's letters come on top of the starting
    // floor, so MAX_FLOORS of them make one floor too many, just as an empty path still makes one.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {Home() / "absent.korvan", "absent.korvan"},
        {WriteFile("broken.korvan", "{\"pathData\": "), "broken.korvan"},
        {WriteLevel({""}, "one.korvan"), "a single floor"},
        {WriteLevel({std::string(LevelBounds::MAX_FLOORS, 'R')}, "long.korvan"), "more than 100000 floors"},
        {WriteLevel({.actions = std::vector<std::string>(250'001, "{}")}, "busy.korvan"), "more than 250000 events"}};
    for (const auto& [file, reason] : cases) {
        // Must come before the level is loaded, as a logged error that was not announced fails the
        // test.
        ExpectLoggedError(reason);
        Travel([&] { scrController::LoadCustomLevel(file); });
        ASSERT_TRUE(game.StepUntil([this] { return game.scene() == GCNS::sceneCustomLevelSelect; }, 2)) << reason;
        EXPECT_FALSE(GCS::standaloneLevelMode);
        game.Step(5);
    }
}

using SoundLevel = CustomLevelTest;

// Puts the numbers of the settings and of one event of each type at their lowest, then at their
// highest. A bound set tighter than the editor's limit changes the encoded text and fails here.
TEST_F(SoundLevel, NothingThatTheEditorAllowsIsChangedByTheBounds) {
    for (const bool highest : {false, true}) {
        KORVAN::LevelData data;
        data.Setup();
        for (const KORVAN::LevelEventInfo& info : GCS::levelEventsInfo) data.levelEvents.emplace_back(1, info.type);
        const auto goToLimits = [highest](KORVAN::LevelEvent& evnt) {
            // Other kinds of property, such as texts and colours, keep their defaults.
            for (const KORVAN::PropertyInfo& property : evnt.info->propertiesInfo) {
                using enum KORVAN::PropertyType;
                if (property.type == Int) evnt.Set(property.name, highest ? property.int_max : property.int_min);
                if (property.type == Float) evnt.Set(property.name, highest ? property.float_max : property.float_min);
                if (property.type == Vector2) evnt.Set(property.name, highest ? property.maxVec : property.minVec);
            }
        };
        for (KORVAN::LevelEvent* group : data.settings()) goToLimits(*group);
        std::ranges::for_each(data.levelEvents, goToLimits);

        const std::string before = data.Encode();
        LevelBounds::Enforce(data);
        EXPECT_EQ(data.Encode(), before);
    }
}

}  // namespace
}  // namespace twofold::test
