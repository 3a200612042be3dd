/*
 * Turns a property value into display text by visiting its variant, and rounds vectors to one
 * decimal for display and play alike.
 */
#include "levels/model/PropertyValue.h"

#include <fmt/format.h>

#include "platform/system/Strings.h"

namespace twofold::KORVAN {
namespace {

struct Printer {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return Strings::FloatText(value); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(EnumValue value) const { return std::string(value.name()); }
    std::string operator()(TileReference tile) const {
        return fmt::format("({}, {})", tile.offset, EnumName(tile.relativeTo));
    }
    std::string operator()(Vec2 vector) const {
        // Rounding comes before formatting: 0.35f is stored slightly below 0.35, so formatting it
        // directly would print 0.3, while this prints 0.4.
        const Vec2 rounded = RoundedToOneDecimal(vector);
        return fmt::format("({:.1f}, {:.1f})", rounded.x, rounded.y);
    }
};

// In single precision 0.35 times ten is exactly 3.5, so a half rounds as its author wrote it.
float Rounded(float value) {
    // Halves go away from zero, so -0.25 gives -0.3. A value that is not finite, or overflows when
    // multiplied, comes back unchanged.
    const float tenths = std::round(value * 10);
    return std::isfinite(tenths) ? tenths / 10 : value;
}

}  // namespace

std::string ToString(const PropertyValue& value) {
    return std::visit(Printer{}, value);
}

Vec2 RoundedToOneDecimal(Vec2 vector) {
    return {Rounded(vector.x), Rounded(vector.y)};
}

}  // namespace twofold::KORVAN
