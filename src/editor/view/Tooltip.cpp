/*
 * Shows one shared bubble for whichever control the pointer rests on. A Tooltip only registers
 * itself as the source and restarts the clock; the bubble's late update decides on visibility,
 * fades in, fills in the text and then places itself.
 */
#include "editor/view/Tooltip.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float DELAY_SECONDS = 0.45f;
constexpr float FADE_SECONDS = 0.1f;
constexpr float GAP_UNITS = 8;

}  // namespace

void Tooltip::OnPointerEnter() {
    if (!TooltipBubble::instance) return;
    TooltipBubble::instance->source_ = this;
    TooltipBubble::instance->restedSeconds_ = 0;
}

void Tooltip::OnPointerExit() {
    // Another control may already have taken over the bubble, and leaving this one must not take
    // it away.
    if (TooltipBubble::instance && TooltipBubble::instance->source_ == this) TooltipBubble::instance->source_ = nullptr;
}

void TooltipBubble::OnLateUpdate() {
    // Whoever presses knows what the control is for.
    if (Input::AnyWentDown()) source_ = nullptr;
    ui::CanvasScaler& scaler = object().Require<ui::CanvasScaler>();
    scaler.referenceSize = scaledLike->scaler().referenceSize;
    scaler.match = scaledLike->scaler().match;

    restedSeconds_ += Time::unscaledDelta();
    const bool shown = source_ && !source_->text.empty() && restedSeconds_ > DELAY_SECONDS;
    group->object().SetActive(shown);
    if (!shown) return;
    // At 0.5 seconds of rest this is (0.5 - 0.45) / 0.1, about half visible.
    group->alpha = Clamp01((restedSeconds_ - DELAY_SECONDS) / FADE_SECONDS);
    label->text = source_->text;
    // PlaceBeside reads the bubble's size, which has to fit the new text first.
    ui::UpdateLayout();
    PlaceBeside(source_->box());
}

// Towards the middle of the screen, and wholly on it.
void TooltipBubble::PlaceBeside(const ui::Box& target) {
    const Rect beside = target.ScreenRect();
    const Vec2 screen = Screen::size();
    const float pixelsPerUnit = transform().scale().x;
    const Vec2 reach = (group->box().size() / 2.0f + GAP_UNITS) * pixelsPerUnit;
    const float y = beside.centre().y < screen.y / 2 ? beside.max.y + reach.y : beside.min.y - reach.y;
    // The lower bound is applied last, so a bubble too large for the screen keeps its left and
    // bottom edges on it.
    group->transform().SetPosition(glm::max(reach, glm::min(Vec2(beside.centre().x, y), screen - reach)));
}

}  // namespace twofold
