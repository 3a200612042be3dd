// Turns a path string into floors: where each lies, where the planet enters and leaves it, and how fast.
// Angles are radians, clockwise from up.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/SharedEnums.h"
#include "platform/math/Math.h"

namespace twofold {

// What decides how long the planet stays on a floor.
struct FloorSweep {
    double entryangle = 0;  // towards the previous floor
    double exitangle = 0;   // towards the next floor
    float speed = 1;
    bool isCCW = false;
    bool midSpin = false;
};

struct PathFloor : FloorSweep {
    Vec3 position{0};
    char direction = 'R';
    // Where `direction` stands in the path string, counted from 1; 0 for floor 0. Floors are named after it.
    std::size_t characterNumber = 0;
    bool changeDir = false;
    FloorIcon floorIcon = FloorIcon::None;  // of the floor's last modifier
    FloorIcon speedIcon = FloorIcon::None;  // of its last speed modifier; such a floor is special and shows this sprite
};

namespace Path {

inline constexpr double FIRST_ENTRY_ANGLE = 4.71238898038469;
inline constexpr char MID_SPIN = '!';
inline constexpr char TWIRL = '/';

// "[degrees]" and "[*degrees]" are for the built-in worlds. In any other level '[' is a floor that points up.
enum class CustomAngles { Ignored, Honoured };

// Floor 0 and one floor for each floor character. Any text gives a path. The last floor runs straight on.
std::vector<PathFloor> LayOut(std::string_view path, float radius, CustomAngles customAngles = CustomAngles::Ignored);

// Brings `floors`, laid out from a path that read the same as `path` before the character at `firstChange`, up to
// `path`. Returns the first floor that may have changed: the floors before it are kept as they were. Custom angles are
// not honoured, so that every floor begins at its own character.
std::size_t LayOutAgain(std::vector<PathFloor>& floors, std::string_view path, std::size_t firstChange, float radius);

bool BeginsFloor(char character);

// The modifier that multiplies the speed by `factor`, if there is one.
std::optional<char> SpeedModifier(double factor);

// Of the sixteen absolute letters, in degrees counter-clockwise from right.
std::optional<float> DirectionDegrees(char direction);
std::optional<char> DirectionAt(double degrees);

// Characters that have no mirror image or no fixed direction come back unchanged.
char FlippedHorizontally(char direction);
char FlippedVertically(char direction);
char QuarterTurned(char direction, bool clockwise);

}  // namespace Path
}  // namespace twofold
