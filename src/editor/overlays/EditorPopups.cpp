/*
 * Shows one content at a time in a shared window, and slides that window in and out over a dimmed
 * backdrop. ShowPopup is the gate for both directions: it sets the direction, picks the content,
 * and then either slides or settles at once. Both ways end in Settle, which fixes the final state.
 */
#include "editor/overlays/EditorPopups.h"

#include "editor/overlays/PropertyHelp.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"

namespace twofold {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SHOWN_Y = 20;
constexpr float BACKDROP_ALPHA = 0.5f;

// The distance depends on the content: the two export types travel 430 units, from 450 to 20, and
// the others 180.
float HiddenY(PopupType type) {
    return type == PopupType::ExportLevel || type == PopupType::MissingExportParams ? 450 : 200;
}

}  // namespace

void EditorPopups::AddContent(PopupType type, SceneObject& container, std::function<void()> prepare) {
    container.SetActive(false);
    contents_[type] = {container, std::move(prepare)};
}

void EditorPopups::ShowPopup(bool show, PopupType popupType, bool skipAnim) {
    // A refused call is dropped, not queued. Showing needs a registered content, and hiding needs
    // a popup that is shown. Showing a second type over a first is allowed and swaps the content.
    if (popupIsAnimating() || !(show ? contents_.contains(popupType) : showingPopup_)) return;
    showingPopup_ = show;
    ui::ClearFocus();
    editor().panels->CloseMenus();
    popupPanel->object().SetActive(true);
    if (show) ShowContent(popupType);
    skipAnim ? Settle() : Slide(HiddenY(popupType));
}

void EditorPopups::ShowContent(PopupType type) {
    shownType_ = type;
    for (const auto& [contentType, content] : contents_) content.container->SetActive(contentType == type);
    if (contents_[type].prepare) contents_[type].prepare();
}

void EditorPopups::Slide(float hiddenY) {
    // A button pressed now could act, but not close the window.
    popupWindow->takesPointer = false;
    // On the way in, backdrop and window fade together during the first half. On the way out the
    // window waits for the second half: at a progress of 0.25 the backdrop is at half its strength
    // while the window is still opaque.
    const auto showAt = [this, hiddenY](float progress) {
        const float firstHalf = Clamp01(2 * progress);
        const float secondHalf = Clamp01(2 * progress - 1);
        popupPanel->SetAlpha(BACKDROP_ALPHA * (showingPopup_ ? firstHalf : 1 - firstHalf));
        popupWindow->alpha = showingPopup_ ? firstHalf : 1 - secondHalf;
        popupWindow->box().SetAnchoredY(showingPopup_ ? Eased(hiddenY, SHOWN_Y, progress, Ease::OutBack)
                                                      : Eased(SHOWN_Y, hiddenY, progress, Ease::InBack));
    };
    // Settle leaves the window opaque and in its shown place, so the starting pose is applied
    // before the tween's first step.
    showAt(0);
    slide_ = Tweens::Progress(*this, SLIDE_SECONDS, showAt).Eased(Ease::Linear).Unscaled();
    slide_.WhenComplete([this] { Settle(); });
}

// Hiding also restores the shown pose. It stays unseen because the backdrop, the window's parent,
// is switched off at the end.
void EditorPopups::Settle() {
    popupPanel->SetAlpha(BACKDROP_ALPHA);
    popupWindow->alpha = 1;
    popupWindow->takesPointer = true;
    popupWindow->box().SetAnchoredY(SHOWN_Y);
    popupPanel->object().SetActive(showingPopup_);
}

void EditorPopups::HidePropertyHelp() const {
    propertyHelp->Hide();
}

}  // namespace twofold
