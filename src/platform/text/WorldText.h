// A text that stands in the world and is sorted among the sprites.
#pragma once

#include <optional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/text/TextBlock.h"
#include "platform/text/VisibleTexts.h"

namespace twofold {

class Camera;

class WorldText : public Renderer, public TextBlock, public VisibleTextSource {
public:
    WorldText() = default;
    explicit WorldText(std::string content) { text = std::move(content); }

    // In text units.
    const TextLayout& layout() const { return LayoutIn(box); }
    // The box around its lines in the world.
    Rect textBounds() const;
    // The id of the link that `camera` shows at a screen position.
    std::optional<std::string> LinkAt(const Camera& camera, Vec2 pixels) const;

    // Everywhere, because its fields may change unannounced; glyphs out of view are left out when it is drawn.
    Rect bounds() const override;
    void Draw(Batcher& batcher) override;
    std::optional<VisibleText> DescribeVisibleText() const override;

    Color color = Colors::White;
    // Font sizes, the box, the outline and the shadow are in text units, each this long in the object's space.
    float unitSize = 0.01f;
    // Left empty, it sets no limits and the text is aligned on the object's origin.
    Rect box;

private:
    Mat4 textToWorld() const;
};

}  // namespace twofold
