/*
 * Builds the picture of a level as one SVG string. The level lays out its floors, their bounds set
 * the size of the canvas, and a single lambda maps each floor number to pixels for every shape.
 * SVG paints in the order of the text, so shapes appended later cover earlier ones: the line comes
 * first, then the marks, the numbered floors and the names.
 */
#include <algorithm>

#include <fmt/format.h>

#include "compose/check/LevelCheck.h"

namespace twofold::compose {
namespace {

constexpr float FLOOR_PIXELS = 28;
constexpr float MARGIN_PIXELS = 70;

std::string Dot(Vec2 at, float radius, std::string_view colour) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", at.x, at.y, radius, colour);
}

std::string Label(Vec2 at, int size, std::string_view colour, std::string text) {
    // Either character would start a tag or an entity and break the drawing.
    std::erase_if(text, [](char character) { return character == '<' || character == '&'; });
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}" text-anchor="middle">{}</text>)", at.x,
                       at.y + size / 3.0f, size, colour, text);
}

// The order decides for floors with several traits: one that turns and also changes speed gets the
// colour of the turn.
std::string_view ColourOf(const PathFloor& floor) {
    if (floor.changeDir) return "#C58CFF";
    if (floor.midSpin) return "#FFC857";
    if (floor.speedIcon == FloorIcon::None) return "#E8E2D0";
    return floor.speedIcon == FloorIcon::Rabbit || floor.speedIcon == FloorIcon::DoubleRabbit ? "#FF9F5A" : "#6CB8FF";
}

}  // namespace

std::string DrawPath(const WorldLevel& level, std::span<const int> hiddenFloors) {
    const std::vector<PathFloor> floors = level.LayOut(FLOOR_PIXELS);
    Rect bounds;
    for (const PathFloor& floor : floors) bounds = bounds.Union({floor.position, floor.position});
    // SVG counts y downwards, so heights are measured from the top of the bounds. With
    // bounds.min.x = -28 and bounds.max.y = 56, a floor at (0, 0) lands at (98, 126).
    const auto at = [&](int floor) {
        return Vec2(floors[floor].position.x - bounds.min.x, bounds.max.y - floors[floor].position.y) + MARGIN_PIXELS;
    };
    const int count = static_cast<int>(floors.size());
    const Vec2 size = glm::ceil(bounds.size()) + 2 * MARGIN_PIXELS;

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                  R"(font-family="sans-serif"><rect width="{0}" height="{1}" fill="#0B1026"/>)",
                                  size.x, size.y);
    svg += R"(<polyline fill="none" stroke="#9AA3C7" stroke-width="12" stroke-linejoin="round" points=")";
    for (int i = 0; i < count; ++i) svg += fmt::format("{},{} ", at(i).x, at(i).y);
    svg += R"("/>)";
    // The marks are wider than the floor dots of radius 10 painted over them, so they show as
    // rings.
    for (const int floor : level.checkpoints) svg += Dot(at(floor), 14, "#6EE7A0");
    for (const int floor : hiddenFloors) svg += Dot(at(floor), 16, "#FF3B3B");
    // Backwards, so that where the path meets itself the earlier floor lies on top.
    for (int i = count - 1; i >= 0; --i) {
        svg += Dot(at(i), 10, ColourOf(floors[i])) + Label(at(i), 9, "#11142B", std::to_string(i));
    }
    for (const auto& [name, floor] : level.sections) svg += Label(at(floor) - Vec2(0, 24), 15, "#FFC857", name);
    return svg + Label({MARGIN_PIXELS, 20}, 20, "#F4F1EA", level.name) + "</svg>";
}

}  // namespace twofold::compose
