/*
 * Loads the floor pictures once and shares them through FloorArt::Get. Each icon is read twice
 * from the same drawing, as it is and as a thick light silhouette to lie behind it.
 */
#include "gameplay/floors/FloorArt.h"

#include <fmt/format.h>

#include "platform/render/Art.h"
#include "platform/system/Resources.h"

namespace twofold {
namespace {

constexpr std::string_view SILHOUETTE = "<style>*{stroke:#F4F1EA;stroke-width:11px}</style>";

OutlinedSprite Icon(std::string_view name) {
    const std::string path = fmt::format("floors/icons/{}", name);
    std::string drawing = Resources::Text(fmt::format("art/{}.svg", path));
    // The rule goes in before the last closing tag and overrides the stroke attributes of the
    // shapes. Half of the 11px stroke falls outside a shape's edge, which makes the outline
    // larger. A drawing without that tag makes insert throw.
    drawing.insert(drawing.rfind("</svg>"), SILHOUETTE);
    return {Art::Get(path), Art::FromSvg(std::move(drawing), path + " outline")};
}

}  // namespace

// Built on the first call, so the resources must be readable by then.
const FloorArt& FloorArt::Get() {
    static const FloorArt art{
        .rabbit = Icon("rabbit"),
        .doubleRabbit = Icon("rabbit-double"),
        .snail = Icon("snail"),
        .doubleSnail = Icon("snail-double"),
        .sameSpeed = Icon("same-speed"),
        .swirl = Icon("swirl"),
        .swirlCW = Icon("swirl-clockwise"),
        .arrow = Icon("arrow"),
        .arrowCW = Icon("arrow-clockwise"),
        .vfx = Icon("effect"),
        .checkpoint = Icon("checkpoint"),
        .checkpointLit = Icon("checkpoint-lit"),
        .portal = Art::Get("floors/portal"),
        .square = Art::Get("floors/square"),
        .topGlow = Art::Get("floors/top-glow"),
        .bottomGlow = Art::Get("floors/bottom-glow"),
    };
    return art;
}

}  // namespace twofold
