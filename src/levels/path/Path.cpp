/*
 * Reads a path string from left to right and grows a list of floors from it. A floor character
 * fixes the exit angle of the last floor and appends the next one. Any other character modifies
 * the last floor, whose speed and direction of turning then pass on to its successors. Because
 * each floor depends on the one before it, a change to the text is handled by dropping the floors
 * from just before the change and running the same loop from there. The remaining functions
 * translate between letters, angles, speed factors and mirrored or turned letters, using the same
 * tables.
 */
#include "levels/path/Path.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/util/scrMisc.h"

namespace twofold::Path {
namespace {

// Every letter of DIRECTIONS must also stand here, or it would be taken for a modifier anywhere
// but at the start of a path.
constexpr std::string_view FLOOR_CHARACTERS = "UDLRQEZCthTFGByjHJMN!56789[";

struct Direction {
    char letter;
    int degrees;  // clockwise from up
};
constexpr std::array<Direction, 16> DIRECTIONS{{{'U', 0},
                                                {'T', 30},
                                                {'E', 45},
                                                {'J', 60},
                                                {'R', 90},
                                                {'M', 120},
                                                {'C', 135},
                                                {'B', 150},
                                                {'D', 180},
                                                {'F', 210},
                                                {'Z', 225},
                                                {'N', 240},
                                                {'L', 270},
                                                {'H', 300},
                                                {'Q', 315},
                                                {'G', 330}}};

// The new speed is the old one times `multiplier` over `divisor`. The divisor lets '_' be written
// exactly as 1 / 0.75, the inverse of '-'.
struct SpeedChange {
    char modifier;
    float multiplier;
    float divisor;
    FloorIcon icon;
};
constexpr std::array<SpeedChange, 6> SPEED_CHANGES{{{'>', 2, 1, FloorIcon::Rabbit},
                                                    {'*', 4, 1, FloorIcon::DoubleRabbit},
                                                    {'_', 1, 0.75f, FloorIcon::Rabbit},
                                                    {'<', 0.5f, 1, FloorIcon::Snail},
                                                    {'%', 0.25f, 1, FloorIcon::DoubleSnail},
                                                    {'-', 0.75f, 1, FloorIcon::Snail}}};

const Direction* FindDirection(char letter) {
    const auto found = std::ranges::find(DIRECTIONS, letter, &Direction::letter);
    return found == DIRECTIONS.end() ? nullptr : &*found;
}

// The turn from the previous floor's entry angle.
std::optional<double> RelativeAngle(char character, bool isCCW) {
    // In degrees these are 108, about 128.6, 120 and 60: a run of one such character traces the
    // polygon's corners.
    constexpr double PENTAGON = 1.8849555253982544;
    constexpr double HEPTAGON = 2.243994951248169;
    constexpr double HEXAGON = 2.094395160675049;
    constexpr double TRIANGLE = 1.0471975803375244;
    switch (character) {
        case '5': return PENTAGON;
        case '6': return -PENTAGON;
        case '7': return HEPTAGON;
        case '8': return -HEPTAGON;
        case '9': return 3.665191411972046;
        case 'h': return HEXAGON;
        case 'j': return -HEXAGON;
        // These two follow the planet's direction of turning, so a twirl on the previous floor
        // reverses them. The other characters keep a fixed sign.
        case 't': return isCCW ? -TRIANGLE : TRIANGLE;
        case 'y': return isCCW ? TRIANGLE : -TRIANGLE;
        default: return std::nullopt;
    }
}

double AngleOf(char character, const PathFloor& previous) {
    if (const Direction* direction = FindDirection(character)) {
        return static_cast<float>(direction->degrees * std::numbers::pi / 180);
    }
    if (const auto turn = RelativeAngle(character, previous.isCCW)) {
        return scrMisc::incrementAngle(previous.entryangle, *turn);
    }
    // A mid-spin leaves where it entered. Any other character, such as a '[' that is not honoured,
    // points up.
    return character == MID_SPIN ? static_cast<float>(previous.entryangle) : 0;
}

// `text` is what stands between the brackets.
double CustomAngle(std::string text, const PathFloor& previous) {
    // The star is looked for before spaces are dropped, so it must be the very first character. "*
    // 45" turns by 45 degrees from the entry angle, and "45" points at 45.
    const bool relative = text.starts_with('*');
    text.erase(0, relative ? 1 : 0);
    std::erase(text, ' ');
    float degrees = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees);
    // The whole text must be one finite number. "90x" and an empty text both give 0, which is up,
    // even after a star.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(degrees)) return 0;
    const float radians = degrees * DEG_TO_RAD;
    return relative ? scrMisc::incrementAngle(previous.entryangle, radians) : radians;
}

// Modifiers add up: ">>" makes a floor four times as fast, and two twirls restore the direction
// although `changeDir` stays true. A twirl leaves `speedIcon` alone, so ">/" ends with a swirl as
// `floorIcon` and a rabbit as `speedIcon`.
void ApplyModifier(PathFloor& floor, char modifier) {
    if (modifier == TWIRL) {
        floor.floorIcon = FloorIcon::Swirl;
        floor.changeDir = true;
        floor.isCCW = !floor.isCCW;
        return;
    }
    const auto change = std::ranges::find(SPEED_CHANGES, modifier, &SpeedChange::modifier);
    if (change == SPEED_CHANGES.end()) return;
    floor.speed = floor.speed * change->multiplier / change->divisor;
    floor.floorIcon = floor.speedIcon = change->icon;
}

// The exit angle of `previous` must be final by now. Leaving at 90 degrees puts the next floor to
// the right, entered from 270. Icons and `changeDir` are not inherited.
PathFloor FloorAfter(const PathFloor& previous, float radius) {
    PathFloor floor;
    floor.position = previous.position + scrMisc::getVectorFromAngle(previous.exitangle, radius);
    floor.entryangle = std::fmod(previous.exitangle + scrMisc::HALF_TURN, scrMisc::FULL_TURN);
    floor.speed = previous.speed;
    floor.isCCW = previous.isCCW;
    return floor;
}

// `pairs` lists the characters that trade places, two by two.
char Swapped(char direction, std::string_view pairs) {
    // Flipping the lowest bit of the index leads from either member of a pair to the other, so
    // `pairs` must have an even length.
    const std::size_t index = pairs.find(direction);
    return index == std::string_view::npos ? direction : pairs[index ^ 1];
}

// Lays out the floors from the character at `at` on, after those already in `floors`.
void LayOutAfter(std::vector<PathFloor>& floors, std::string_view path, std::size_t at, float radius,
                 CustomAngles customAngles) {
    // `floors` must not be empty, and its last floor needs a valid entry angle. `last` refers into
    // the vector, so it is not used after the push_back below.
    for (; at < path.size(); ++at) {
        PathFloor& last = floors.back();
        // The first character begins a floor whatever it is, so modifiers never reach floor 0.
        if (at > 0 && !BeginsFloor(path[at])) {
            ApplyModifier(last, path[at]);
            continue;
        }
        // Without a closing bracket the '[' counts as an ordinary floor character, and the text
        // after it is read as usual.
        const bool custom = path[at] == '[' && customAngles == CustomAngles::Honoured;
        if (const std::size_t close = custom ? path.find(']', at) : std::string_view::npos;
            close != std::string_view::npos) {
            last.exitangle = CustomAngle(std::string(path.substr(at + 1, close - at - 1)), last);
            // The floor is then named after the closing bracket: "[45]" gives direction ']' and
            // character number 4.
            at = close;
        } else {
            last.exitangle = AngleOf(path[at], last);
        }
        // The character describes the step between two floors: its mid-spin belongs to the floor
        // being left, its letter and number to the one being entered.
        last.midSpin = path[at] == MID_SPIN;

        PathFloor floor = FloorAfter(last, radius);
        floor.direction = path[at];
        floor.characterNumber = at + 1;
        floors.push_back(floor);
    }
    floors.back().exitangle = floors.back().entryangle + scrMisc::HALF_TURN;
}

}  // namespace

std::vector<PathFloor> LayOut(std::string_view path, float radius, CustomAngles customAngles) {
    std::vector<PathFloor> floors(1);
    floors.reserve(path.size() + 1);
    floors[0].entryangle = FIRST_ENTRY_ANGLE;
    LayOutAfter(floors, path, 0, radius, customAngles);
    return floors;
}

std::size_t LayOutAgain(std::vector<PathFloor>& floors, std::string_view path, std::size_t firstChange, float radius) {
    // The last floor whose character comes before the change; everything before that floor stays as it was.
    const auto after = std::ranges::lower_bound(floors.begin() + 1, floors.end(), firstChange, {},
                                                [](const PathFloor& floor) { return floor.characterNumber - 1; });
    // Stepping back one floor matters because a changed modifier or direction belongs to the floor
    // before it. From "RR>R" to "RR<R" the change is at 2, the search finds floor 3, and floor 2
    // is laid out again. Floor 0 is left out of the search, since its number 0 minus 1 would wrap
    // around.
    const std::size_t first = static_cast<std::size_t>(after - floors.begin()) - 1;
    if (first == 0) {
        floors = LayOut(path, radius);
        return 0;
    }
    const std::size_t at = floors[first].characterNumber - 1;
    floors.resize(first);
    floors.reserve(path.size() + 1);
    LayOutAfter(floors, path, at, radius, CustomAngles::Ignored);
    return first;
}

bool BeginsFloor(char character) {
    return FLOOR_CHARACTERS.find(character) != std::string_view::npos;
}

std::optional<char> SpeedModifier(double factor) {
    for (const SpeedChange& change : SPEED_CHANGES) {
        // Multiplying by the divisor avoids a rounded quotient: a factor of 4/3 times 0.75 meets
        // the 1 of '_'. A factor of 1 matches nothing.
        if (std::abs(factor * change.divisor - change.multiplier) < 1e-9) return change.modifier;
    }
    return std::nullopt;
}

std::optional<float> DirectionDegrees(char direction) {
    const Direction* found = FindDirection(direction);
    if (!found) return std::nullopt;
    // Changes clockwise from up into counter-clockwise from right. The added full turn keeps the
    // result from 0 to 359: 'R' gives 360 % 360 = 0 and 'D' gives 270.
    return static_cast<float>((450 - found->degrees) % 360);
}

std::optional<char> DirectionAt(double degrees) {
    for (const Direction& direction : DIRECTIONS) {
        // The remainder ignores whole turns, so -90 and 270 both find 'D'.
        if (std::abs(std::remainder(90 - direction.degrees - degrees, 360)) < 1e-3) return direction.letter;
    }
    return std::nullopt;
}

char FlippedHorizontally(char direction) {
    return Swapped(direction, "LRCZEQBFGTHJMN5678");
}

char FlippedVertically(char direction) {
    return Swapped(direction, "UDCEZQBTFGHNJM5678");
}

char QuarterTurned(char direction, bool clockwise) {
    const auto degrees = DirectionDegrees(direction);
    // `value()` relies on the table holding all four quarter turns of each of its angles, such as
    // 30, 120, 210 and 300. A new direction needs its other three as well.
    return degrees ? DirectionAt(*degrees + (clockwise ? -90 : 90)).value() : direction;
}

}  // namespace twofold::Path
