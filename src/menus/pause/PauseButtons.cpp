#include "menus/pause/PauseButtons.h"

#include "foundation/look/Widgets.h"
#include "foundation/util/scrMisc.h"
#include "menus/pause/PauseMenu.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr Color SELECTED_LABEL = look::ACCENT;
constexpr Color SELECTED_ICON = look::ACCENT;
constexpr Color SELECTED_FILL = look::RAISED;
constexpr Color OTHER_TINT = Color::Rgb(0xFFE9B8);
constexpr float TINT_RADIANS_PER_SECOND = 4;

constexpr float ANIMATION_SECONDS = 0.09f;
constexpr float BOB_DISTANCE = 10;
constexpr float ROW_SWELL = 1.02f;
constexpr float ARROW_SWELL = 1.35f;
constexpr float FLASH_DELAY_SECONDS = 0.05f;
constexpr float FLASH_SECONDS = 0.6f;

void ThereAndBack(Tween tween) {
    tween.Eased(Ease::InOutQuad).Looping(2, LoopMode::BackAndForth).Unscaled();
}

void Bob(ui::Box& box, float restY, float distance) {
    Tweens::KillOwnedBy(box);
    box.SetAnchoredY(restY);
    ThereAndBack(Tweens::MoveAnchored(box, Tweens::Axis::Y, restY + distance, ANIMATION_SECONDS));
}

void Swell(SceneObject& object, float scale) {
    Tweens::KillOwnedBy(object);
    object.SetLocalScale(1);
    ThereAndBack(Tweens::Scale(object, scale, ANIMATION_SECONDS));
}

}  // namespace

void PauseButton::SetFocus(bool focus) {
    flash_.Kill();
    focused_ = focus;
    fill->color = focus ? SELECTED_FILL : look::PANEL;
    fill->shadowColor = focus ? look::ACCENT.WithAlpha(0.22f) : look::SHADOW;
    if (!focus) return Tint(look::TEXT_DIM, look::TEXT, look::BORDER);
    Tint(SELECTED_LABEL, SELECTED_ICON, SELECTED_ICON);
    Bob(rectangle->box(), 0, BOB_DISTANCE);
    Bob(label->box(), LABEL_Y, -BOB_DISTANCE / 4);
}

void PauseButton::OnUpdate() {
    if (!focused_) return;
    const auto t = static_cast<float>(0.5 + 0.6 * std::sin(Time::unscaledNow() * TINT_RADIANS_PER_SECOND));
    const Color iconColor = Lerp(OTHER_TINT, SELECTED_ICON, t);
    Tint(Lerp(OTHER_TINT, SELECTED_LABEL, t), iconColor, iconColor);
}

void PauseButton::ShowAsSelected() {
    const auto show = [this](float settled) {
        const Color iconColor = Lerp(Colors::White, SELECTED_ICON, settled);
        Tint(Lerp(Colors::White, SELECTED_LABEL, settled), iconColor, iconColor);
        fill->color = Lerp(Lerp(SELECTED_FILL, Colors::White, 0.5f), SELECTED_FILL, settled);
    };
    focused_ = false;
    flash_.Kill();
    show(0);
    flash_ = Tweens::Progress(*this, FLASH_SECONDS, show).Eased(Ease::OutExpo).Delayed(FLASH_DELAY_SECONDS).Unscaled();
}

void PauseButton::Select() {
    if (!pauseMenu->enabled()) return;
    pauseMenu->Select(index);
    pauseMenu->Choose();
}

void PauseButton::Tint(Color labelColor, Color iconColor, Color frameColor) const {
    label->color = labelColor;
    icon->color = iconColor;
    rectangle->color = frameColor;
}

void PauseArrowButton::SetFocus(bool focus) {
    label->color = valueLabel->color = focus ? SELECTED_LABEL : look::TEXT;
    icon->color = focus ? SELECTED_ICON : look::TEXT_DIM;
    rectangle->color = focus ? SELECTED_LABEL : Colors::Clear;
    fill->color = focus ? SELECTED_FILL : Colors::Clear;
    for (const Handle<ui::Button>& arrow : {leftArrow, rightArrow}) {
        if (arrow) arrow->object().SetActive(focus);
    }
    if (focus) Swell(object(), ROW_SWELL);
}

void PauseArrowButton::Select() {
    pauseMenu->Select(index);
}

void PauseArrowButton::PlayArrowAnimation(bool isRight) const {
    if (const Handle<ui::Button>& arrow = isRight ? rightArrow : leftArrow) {
        Swell(look::IconOf(*arrow).object(), ARROW_SWELL);
    }
}

bool PauseArrowButton::IsListed() const {
    return std::ranges::find(excludePlatforms, scrMisc::platform) == excludePlatforms.end();
}

}  // namespace twofold
