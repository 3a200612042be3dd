/*
 * Checks the text format that worlds are written in. Parse turns text into statements and those
 * into a World; LevelOf wraps a run of notes in a small valid world, and Lengths reads back how
 * long each note lasts. The tests compare paths, times, effects and looks with hand-worked values,
 * and check which line a faulty statement is blamed on.
 */
#include <random>

#include <gmock/gmock.h>

#include "levels/worlds/World.h"

namespace twofold {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

World Parse(std::string_view text) {
    return World::FromStatements("T", ParseStatements(text, "T.world"));
}

// At 60 bpm a beat is one second, so note values read directly as seconds.
WorldLevel LevelOf(const std::string& notes) {
    return Parse("bpm 60\nphrase pair = 1/2 1/2\nlevel T-1\nsection a = " + notes).levels.at(0);
}

std::vector<double> Lengths(const WorldLevel& level) {
    const std::vector<double> times = level.EntryTimes();
    std::vector<double> lengths;
    // Starts at 2 to skip the wait on the first floor, which no note sets.
    for (std::size_t i = 2; i < times.size(); ++i) lengths.push_back(times[i] - times[i - 1]);
    return lengths;
}

TEST(World, PhrasesAndMarksGiveThePathAndItsTimes) {
    struct Case {
        std::string notes;
        std::string path;
        std::vector<double> seconds;
    };
    // Notes count beats of the bpm, and x2 only changes the floor that plays them: 1/2 at x2
    // becomes a straight R at double speed and still lasts 0.5 s. Raw path letters leave their
    // speed and direction in force, so after U/>R the 1/4 becomes a D.
    const std::vector<Case> cases{
        {"(1 pair)*2", "RRULLDR", {1, 0.5, 0.5, 1, 0.5, 0.5}},
        {"1/2 twirl 1/2 x2 1/2*2", "RU/R>RR", {0.5, 0.5, 0.5, 0.5}},
        {"1 spin 1/2", "RR!D", {1, 0, 0.5}},
        {"3/5 7/5 1", "R[18]RR", {0.6, 1.4, 1}},
        {"x3 1/3 bpm=80 1/3", "RR_R", {1 / 3.0, 0.25}},
        {"raw=U/>R 1/4", "RU/>RD", {0.5, 0.25, 0.25}},
    };
    for (const Case& expected : cases) {
        const WorldLevel level = LevelOf(expected.notes);
        EXPECT_EQ(level.path, expected.path) << expected.notes;
        EXPECT_THAT(Lengths(level), Pointwise(DoubleNear(1e-5), expected.seconds)) << expected.notes;
    }
}

TEST(World, AnyRunOfNotesKeepsItsRhythm) {
    const std::vector<std::pair<int, int>> sweeps{{1, 4}, {1, 3}, {1, 2}, {3, 5}, {5, 7}, {1, 1}, {9, 7}, {2, 1}};
    // The fixed seed gives the same notes on every run.
    std::mt19937 random(7);
    std::string notes;
    std::vector<double> expected;
    for (int i = 0; i < 2000; ++i) {
        const auto [top, bottom] = sweeps[random() % sweeps.size()];
        const int speed = 1 + random() % 3;
        const bool spin = random() % 9 == 0;
        // The divisor grows with the speed, so the floor keeps its sweep: 3/5 at speed 2 is
        // written x2 3/10 and lasts 0.3 s.
        notes += fmt::format(" {} {} x{} {}/{}", spin ? "spin" : "", random() % 4 ? "" : "twirl", speed, top,
                             bottom * speed);
        // A spin puts a floor of no length before its note.
        if (spin) expected.push_back(0);
        expected.push_back(1.0 * top / bottom / speed);
    }
    EXPECT_THAT(Lengths(LevelOf(notes)), Pointwise(DoubleNear(1e-4), expected));
}

TEST(World, LevelsInheritTheHeadAndEffectsFindTheirFloors) {
    // A backslash at the end of a line or a bar at the start of the next carries a section on, and
    // the # in hit#2 does not begin a comment.
    const World world = Parse(R"(
        palette sky=102030      # a comment
        scenery layer art=hills
        hitsound Shaker volume=1/2
        level T-1
        section a = 1 @hit 1 \
            1 1
        section b = checkpoint 1 @hit 1
            | 1
        effect flash at=hit,b+1,hit#2-1,3 text="two words"
        effect glow at=a..end/3
        level T-2
        palette sky=FFFFFF
        section a = 1)");
    const WorldLevel& level = world.levels.at(0);
    std::vector<int> floors;
    floors.reserve(level.effects.size());
    for (const Placement& effect : level.effects) floors.push_back(effect.floor);
    // Section a fills floors 1 to 4 and b 5 to 7, so hit stands for 2 and 6, b+1 for 6, hit#2-1
    // for 5, and a..end/3 for every third floor from 1: 1, 4 and 7.
    EXPECT_THAT(floors, ElementsAre(2, 6, 6, 5, 3, 1, 4, 7));
    EXPECT_EQ(level.effects[0].Text("text"), "two words");
    EXPECT_THAT(level.checkpoints, ElementsAre(5));
    EXPECT_EQ(level.scenery.at(0).kind(), "layer");
    EXPECT_EQ(level.hitSound, HitSound::Shaker);
    EXPECT_EQ(level.palette.sky, Color::Rgb(0x102030));
    EXPECT_EQ(world.levels.at(1).palette.sky, Colors::White);
    EXPECT_TRUE(world.levels.at(1).effects.empty());
}

TEST(World, FaultsNameTheirFileAndLine) {
    // 2/5 fails although it is shorter than a full turn, and the nested repeats ask for 99*99*99 =
    // 970299 notes.
    const std::vector<std::pair<std::string, std::string>> cases{{"section b = 1 3", "no floor fits"},
                                                                 {"section b = 2/5", "no floor fits"},
                                                                 {"section b = 0", "no floor fits"},
                                                                 {"section b = wlak", "'wlak' is not"},
                                                                 {"section b = (1 1", "not closed"},
                                                                 {"section b = ((1*99)*99)*99", "too long"},
                                                                 {"effect flash at=nowhere", "no label"},
                                                                 {"effect flash at=end+1", "not between"},
                                                                 {"palette sky=12345", "not a colour"},
                                                                 {"track color=FFFFFF", "has no 'color'"},
                                                                 {"hitsound Gong", "not a hitsound"},
                                                                 {"bpm fast", "not a number"},
                                                                 {"level T-1", "taken"},
                                                                 {"level T-2", "has no notes"},
                                                                 {"tempo 3", "unknown statement"}};
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Parse("level T-1\nsection a = 1\n" + line); },
                    testing::ThrowsMessage<StatementError>(AllOf(HasSubstr("T.world:3: "), HasSubstr(message))))
            << line;
    }
}

TEST(World, ShippedLevelsLoadByName) {
    EXPECT_EQ(World::LoadLevel("1-X").songFile(), "Music/1-X.ogg");
    EXPECT_THROW(World::LoadLevel("1-99"), StatementError);
    EXPECT_TRUE(World::Exists("1-1"));
    EXPECT_FALSE(World::Exists("../worlds/1"));
}

}  // namespace
}  // namespace twofold
