/*
 * Checks how a path text becomes floors, angles and times. Timing goes through Beats, which lays
 * out the text, reduces the floors to sweeps, asks for entry times and turns the gaps into beats.
 * Other tests read the floors directly, compare flips and quarter turns with the letters' angles,
 * and require a partial layout to equal a full one.
 */
#include <gmock/gmock.h>

#include "levels/path/PathTiming.h"

namespace twofold {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// How long the planet stays on each floor, in beats.
std::vector<double> Beats(std::string_view path, Path::CustomAngles custom = Path::CustomAngles::Ignored) {
    const std::vector<PathFloor> floors = Path::LayOut(path, 1, custom);
    const std::vector<FloorSweep> sweeps(floors.begin(), floors.end());
    const std::vector<double> times = Path::EntryTimes(sweeps, {.bpm = 120, .countdownTicks = 3});
    std::vector<double> beats;
    // At 120 bpm a beat is half a second, so a gap of 1.5 s counts as 3 beats. Starting at 1
    // leaves the list empty when there is only one entry time.
    for (std::size_t i = 1; i < times.size(); ++i) beats.push_back((times[i] - times[i - 1]) * 2);
    return beats;
}

TEST(Path, CharactersAndModifiersGiveTheirRhythm) {
    // The first number includes the countdown, 3 beats before a straight R. After that a straight
    // floor takes 1 beat, and a modifier changes the speed from its floor on: in the sixth case >
    // gives 0.5, < brings back 1, * gives 0.25, % brings back 1, - gives 4/3 and _ brings back 1.
    const std::vector<std::pair<std::string, std::vector<double>>> cases{
        {"", {}},
        {"RRR", {3, 1, 1}},
        {"URD", {2.5, 1.5, 1.5}},
        {"RL", {3, 2}},
        {"RR!L", {3, 1, 0, 1}},
        {"R>RR<R*R%R-R_R", {3, 0.5, 0.5, 1, 0.25, 1, 4 / 3.0, 1}},
        {"R/UR/U", {3, 1.5, 0.5, 0.5}},
        {"R5678", {3, 0.6, 1.4, 5 / 7.0, 9 / 7.0}},
        {"R9hj", {3, 7 / 6.0, 2 / 3.0, 4 / 3.0}},
        {"Rty/ty", {3, 1 / 3.0, 5 / 3.0, 1 / 3.0, 5 / 3.0}},
        {">R", {2.5, 1.5}},
        {"RS?XR", {3, 1}},
        {"[90]", {2.5, 7 / 6.0}},
    };
    for (const auto& [path, beats] : cases) EXPECT_THAT(Beats(path), Pointwise(DoubleNear(1e-5), beats)) << path;
    EXPECT_THAT(Beats("[9 0][*45][x][", Path::CustomAngles::Honoured),
                Pointwise(DoubleNear(1e-5), std::vector{3.0, 0.25, 1.25, 1.0}));
}

TEST(Path, TurningBackIsAFullTurnAndAMidSpinIsNoneInEveryDirection) {
    for (const char letter : std::string_view("UTEJRMCBDFZNLHQG")) {
        const char back = Path::QuarterTurned(Path::QuarterTurned(letter, true), true);
        for (const std::string modifier : {"", "/", "%"}) {
            const std::string start = letter + modifier;
            // A full turn takes 2 beats whichever way the planet travels, so a slash changes
            // nothing, while % quarters the speed and gives 8. The angle below stays at 2π in both
            // cases.
            EXPECT_NEAR(Beats(start + back)[1], modifier == "%" ? 8 : 2, 1e-5) << start;
            EXPECT_EQ(Beats(start + '!')[1], 0) << start;
            EXPECT_NEAR(Path::AngleLength(Path::LayOut(start + back, 1)[1]), 2 * PI, 1e-5) << start;
            EXPECT_EQ(Path::AngleLength(Path::LayOut(start + '!', 1)[1]), 0) << start;
        }
    }
}

TEST(Path, FloorsCarryPlaceIconAndCharacterNumber) {
    const std::vector<PathFloor> floors = Path::LayOut("R>/U!", 1.5f);
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_LT(glm::distance(floors[2].position, Vec3(1.5f, 1.5f, 0)), 1e-5f);
    // The mid spin steps back, so floor 3 lies where floor 1 does.
    EXPECT_LT(glm::distance(floors[3].position, floors[1].position), 1e-5f);
    EXPECT_EQ(floors[1].floorIcon, FloorIcon::Swirl);
    EXPECT_EQ(floors[1].speedIcon, FloorIcon::Rabbit);
    EXPECT_THAT((std::array{floors[1].changeDir, floors[2].changeDir, floors[2].isCCW}),
                ElementsAre(true, false, true));
    // Modifiers count as characters, so U is the fourth.
    EXPECT_EQ(floors[2].characterNumber, 4u);
    EXPECT_NEAR(floors[3].exitangle - floors[3].entryangle, PI, 1e-9);
    // Each tick before a straight first floor is half a turn, so 4 ticks make 4π.
    EXPECT_NEAR(Path::FirstAngleLength(floors[0], 4), 4 * PI, 1e-5);
}

TEST(Path, FlipsAndTurnsAgreeWithTheLettersAngles) {
    for (const char letter : std::string_view("UTEJRMCBDFZNLHQG")) {
        const float degrees = Path::DirectionDegrees(letter).value();
        const Vec2 step = Path::LayOut(std::string(1, letter), 1)[1].position;
        EXPECT_LT(glm::distance(step, Rotated({1, 0}, degrees)), 1e-5f) << letter;
        // A left-right mirror sends an angle a to 180 - a, so R at 0 becomes L at 180; an up-down
        // mirror sends it to -a and leaves R alone.
        EXPECT_EQ(Path::FlippedHorizontally(letter), Path::DirectionAt(180 - degrees)) << letter;
        EXPECT_EQ(Path::FlippedVertically(letter), Path::DirectionAt(-degrees)) << letter;
    }
    EXPECT_EQ(Path::QuarterTurned('J', true), 'B');
    EXPECT_EQ(Path::QuarterTurned('T', false), 'H');
    EXPECT_EQ(Path::QuarterTurned('5', true), '5');
    // In the rhythm cases 7 and 8 take 5/7 and 9/7 beats, which add up to the 2 of a full turn, so
    // each mirrors the other.
    EXPECT_EQ(Path::FlippedVertically('7'), '8');
    EXPECT_EQ(Path::FlippedHorizontally('t'), 't');
}

// Uses == with no tolerance. A field added to PathFloor goes unchecked until it is listed here.
bool SameFloor(const PathFloor& a, const PathFloor& b) {
    return a.position == b.position && a.entryangle == b.entryangle && a.exitangle == b.exitangle &&
           a.speed == b.speed && a.isCCW == b.isCCW && a.midSpin == b.midSpin && a.direction == b.direction &&
           a.characterNumber == b.characterNumber && a.changeDir == b.changeDir && a.floorIcon == b.floorIcon &&
           a.speedIcon == b.speedIcon;
}

// To the last bit, since the editor compares floors laid out again with those it has.
TEST(Path, LayingOutAgainFromTheChangeGivesTheWholeLayOut) {
    const std::vector<std::pair<std::string, std::string>> edits{
        {"RRURRD", "DRRURRD"}, {"RRURRD", "RRURRDL"}, {"RRURRD", "RRURR"},    {"RRURRD", "RRUDRD"},
        {"RRURRD", "RR>URRD"}, {"RR>URRD", "RRURRD"}, {"RRURRD", "RR/RRD"},   {"RRURRD", "RRU!RRD"},
        {"R5R6t", "RU5R6t"},   {"Rty/ty", "Rt/y/ty"}, {"RRR", "RRRhhh"},      {"RR%R", "RR%R-R"},
        {"", "RRU"},           {"RRU", ""},           {"RR[45]R", "RR[90]R"}, {"RURURU", "RURUR"},
        {"RRURRD", "RRURRD"},  {"LLLL", "LL!LL"},     {"RDRDRD", "RDLRDRD"},  {"9hj", "9Uhj"},
    };
    for (const auto& [before, after] : edits) {
        std::vector<PathFloor> floors = Path::LayOut(before, 1.5f);
        // The index of the first differing character, or the shorter length when one text begins
        // the other: RRURRD to RRUDRD gives 3, RRURRD to RRURR gives 5.
        const auto change = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
        const std::size_t first = Path::LayOutAgain(floors, after, change, 1.5f);
        const std::vector<PathFloor> whole = Path::LayOut(after, 1.5f);
        ASSERT_EQ(floors.size(), whole.size()) << before << " to " << after;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_TRUE(SameFloor(floors[i], whole[i])) << before << " to " << after << ", floor " << i;
        }
        // The floors before the one it returns are those of the path before.
        const std::vector<PathFloor> old = Path::LayOut(before, 1.5f);
        for (std::size_t i = 0; i < first; ++i) {
            EXPECT_TRUE(SameFloor(old[i], whole[i])) << before << " to " << after << ", kept floor " << i;
        }
    }
}

}  // namespace
}  // namespace twofold
