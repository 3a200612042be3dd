// The HUD of a play or menu scene, and the black panel that covers the screen between scenes.
#pragma once

#include <functional>

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"
#include "platform/tween/Tween.h"

namespace twofold {

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

class scrUIController final : public KRVBase {
public:
    // In seconds. A speed trial shortens it by its multiplier.
    static constexpr float TransitionDuration = 0.3f;

    static inline Handle<scrUIController>& instance = Singletons::uicontroller;
    // Of the last wipe to black. It outlives the scene, so that the next one uncovers with the same motion.
    static inline WipeDirection wipeDirection = WipeDirection::StartsFromLeft;
    // Fails since the game was started.
    static inline int hudDeathCounter = 0;

    scrUIController() { instance = this; }

    // Transitions run on unscaled time. A scene that is already being left is not uncovered.
    void PrepareWipeFromBlack();
    void WipeFromBlack();
    // Without `onComplete` it goes on to the loading scene. Ignored while another wipe to black plays.
    void WipeToBlack(WipeDirection direction, std::function<void()> onComplete = {});
    void FadeFromBlack(float duration);
    void FadeToBlack(float duration);
    void SetToBlack();
    void SetToTransparent();
    void ResetScale();

    static void ToggleAutoplay();

    // Off until a level switches it on. The pause button and the transition panel have canvases of their own.
    Handle<ui::Canvas> canvas;
    Handle<ui::Text> txtLevelName;
    Handle<ui::Text> txtDebug;
    Handle<ui::Text> txtCountdown;
    Handle<ui::Text> txtCongrats;
    Handle<ui::Text> txtPercent;
    Handle<ui::Text> txtPressToStart;
    Handle<ui::Text> txtTryCalibrating;
    // Its object is active exactly while some of the screen is covered.
    Handle<ui::Image> transitionPanel;
    Handle<ui::Button> autoplayButton;
    Handle<ui::Button> pauseButton;

private:
    void OnWake() override;

    // Opaque, at rest, and `width` of the screen wide from the edge at `pivotX`.
    void Cover(float pivotX, float width);
    Tween WipeTo(float width);
    Tween FadeTo(float alpha, float duration);

    Tween wipeToBlack_;
};

}  // namespace twofold
