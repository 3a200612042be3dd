// A text set in a box. Its content and style are the public fields of TextBlock.
#pragma once

#include <optional>
#include <string>

#include "platform/text/TextBlock.h"
#include "platform/text/VisibleTexts.h"
#include "platform/ui/graphics/Graphic.h"

namespace twofold::ui {

class Text final : public Graphic, public TextBlock, private VisibleTextSource {
public:
    explicit Text(std::string content = {}) { text = std::move(content); }
    ~Text() override = default;

    // In the box's own space.
    const TextLayout& layout() const { return LayoutIn(box().rect()); }

    void Paint(const PaintContext& context) const override;

    // For fitting boxes: once measured, the text is watched, and a change has its box laid out again.
    void Watch();
    static void NoticeChanges();

private:
    struct Measured {
        std::string text;
        TextStyle style;
    };

    void OnWake() override;
    std::optional<VisibleText> DescribeVisibleText() const override;

    std::optional<Measured> measured_;
};

}  // namespace twofold::ui
