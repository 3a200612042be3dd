/*
 * Draws a text in its box and keeps layout and the list of visible texts informed. Changes are
 * found by polling: Watch enters the text in a list that all texts share, and each call of
 * NoticeChanges compares the listed texts with the copies stored at the last look.
 * DescribeVisibleText reports a text only while some of it shows.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/render/Renderer.h"
#include "platform/ui/CanvasWalk.h"

namespace twofold::ui {
namespace {

constexpr float FAINTEST_VISIBLE_ALPHA = 0.01f;

std::vector<Handle<Text>> watched;

}  // namespace

void Text::Paint(const PaintContext& context) const {
    if (!text.empty()) DrawText(context.batcher, material, context.toWorld, context.rect, ShownColor(context.alpha));
}

void Text::Watch() {
    // Keeps a text from entering the list twice.
    if (measured_) return;
    watched.emplace_back(this);
    const TextStyle& style = *this;
    measured_ = Measured{text, style};
}

void Text::NoticeChanges() {
    // Dead handles go first, because the loop dereferences each one.
    std::erase_if(watched, [](const Handle<Text>& text) { return !text; });
    for (const Handle<Text>& handle : watched) {
        Text& text = *handle;
        Measured& measured = *text.measured_;
        const TextStyle& style = text;
        // A text that is not running keeps its old copy, so a change made meanwhile is noticed
        // once it runs again.
        if (!text.running() || (measured.text == text.text && measured.style == style)) continue;
        measured = {text.text, style};
        text.box().InvalidateLayout();
    }
}

void Text::OnWake() {
    Graphic::OnWake();
    box().InvalidateLayout();
}

std::optional<VisibleText> Text::DescribeVisibleText() const {
    if (!running() || text.empty()) return std::nullopt;
    const std::optional<Exposure> exposure = ExposureOf(box());
    const std::optional<Mat4> toScreen = box().LocalToScreen();
    if (!exposure || !toScreen || color.a * exposure->alpha < FAINTEST_VISIBLE_ALPHA) return std::nullopt;

    const Rect shown = TransformedBounds(*toScreen, layout().bounds).Intersection(exposure->window);
    if (shown.empty()) return std::nullopt;
    return VisibleText{PlainText(), shown.centre(), layout().fits()};
}

}  // namespace twofold::ui
