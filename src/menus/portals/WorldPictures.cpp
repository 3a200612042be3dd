/*
 * Builds a sprite by putting a world's drawing, or the default portal picture if it has none, into
 * the frame file for its kind. Portal and Boss differ only in that kind. Finished sprites are kept
 * by world and kind for the rest of the run, so each is normally drawn once.
 */
#include "menus/portals/WorldPictures.h"

#include <map>

#include <fmt/format.h>

#include "foundation/JXConstants.h"
#include "platform/render/Art.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"

namespace twofold::WorldPictures {
namespace {

// Where a frame's file takes the picture.
constexpr std::string_view SLOT = "<!-- picture -->";

std::string Drawing(std::string_view world, std::string_view kind) {
    const std::string own = fmt::format("art/worlds/{}/{}.svg", world, kind);
    const bool drawn = Files::IsFile(Resources::Path(own));
    const std::string text =
        Resources::Text(drawn ? own : fmt::format("art/{}.svg", JXConstants::data().sprite_defaultPortal));
    // At the slot's size, whatever its own.
    const size_t root = text.find("<svg");
    // Only the viewBox and the contents survive: <svg width="64" viewBox="0 0 8 8"> becomes <svg
    // viewBox="0 0 8 8">. Whatever precedes the root, such as an XML declaration, goes too, as it
    // may not stand inside another document. A drawing needs its viewBox in double quotes.
    const size_t viewBox = text.find("viewBox=", root);
    const size_t viewBoxEnd = text.find('"', text.find('"', viewBox) + 1) + 1;
    return fmt::format("<svg {}{}", text.substr(viewBox, viewBoxEnd - viewBox), text.substr(text.find('>', root)));
}

Sprite Framed(std::string_view world, std::string_view kind) {
    static std::map<std::string, Sprite> sprites;
    const std::string name = fmt::format("worlds/{}/{}", world, kind);
    // A first request adds an empty sprite here, which the next step fills in place.
    Sprite& sprite = sprites[name];
    if (!sprite) {
        const std::string frame = Resources::Text(fmt::format("art/portals/{}-frame.svg", kind));
        sprite = Art::FromSvg(Strings::Replace(frame, SLOT, Drawing(world, kind)), name);
    }
    return sprite;
}

}  // namespace

Sprite Portal(std::string_view world) {
    return Framed(world, "portal");
}

Sprite Boss(std::string_view world) {
    return Framed(world, "boss");
}

Material LockedMaterial() {
    return Material(Shader::Named("locked"));
}

}  // namespace twofold::WorldPictures
