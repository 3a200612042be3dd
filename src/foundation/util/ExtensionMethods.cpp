/*
 * Projects points onto lines, shortens text and fills named placeholders. NearestPointOnLine
 * builds on NearestPointOnAxis, and ToString passes each placeholder it finds to Fill.
 */
#include "foundation/util/ExtensionMethods.h"

#include <fmt/format.h>

#include "platform/system/Utf8.h"

namespace twofold::ExtensionMethods {
namespace {

// `placeholder` comes with its braces.
std::string Fill(const NamedValues& values, std::string_view placeholder) {
    const std::string_view inside = placeholder.substr(1, placeholder.size() - 2);
    const std::string_view name = inside.substr(0, inside.find(':'));
    const auto entry = values.find(name);
    if (entry == values.end()) return std::string(placeholder);

    // The part after the name, colon included, becomes a format of its own: "{speed:.2f}" gives
    // "{:.2f}", and "{speed}" gives "{}".
    const std::string format = fmt::format("{{{}}}", inside.substr(name.size()));
    return std::visit([&](const auto& value) { return fmt::format(fmt::runtime(format), value); }, entry->second);
}

}  // namespace

Vec3 NearestPointOnAxis(Vec3 direction, Vec3 point, bool isNormalized) {
    // A zero direction cannot be normalized; left as zero, it makes the origin the answer. With
    // isNormalized set, the direction must really have length 1, or the result is scaled by its
    // squared length.
    if (!isNormalized && direction != Vec3(0)) direction = glm::normalize(direction);
    return direction * glm::dot(point, direction);
}

Vec3 NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
    // Shifts the line so that it runs through the origin, then shifts the result back.
    return pointOnLine + NearestPointOnAxis(direction, point - pointOnLine, isNormalized);
}

std::string Truncate(std::string_view text, std::size_t maxLength) {
    return std::string(Utf8::Prefix(text, maxLength));
}

std::string ToString(const NamedValues& values, std::string_view format) {
    std::string text;
    for (;;) {
        const std::size_t open = format.find('{');
        // Without an opening brace, open is npos and this search fails too, so one test covers
        // both.
        const std::size_t close = format.find('}', open);
        if (close == std::string_view::npos) return text.append(format);
        // Filled-in text goes straight to the result and is not searched again, so braces inside a
        // value stay literal.
        text.append(format.substr(0, open)).append(Fill(values, format.substr(open, close - open + 1)));
        format.remove_prefix(close + 1);
    }
}

}  // namespace twofold::ExtensionMethods
