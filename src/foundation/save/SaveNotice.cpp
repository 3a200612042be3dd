/*
 * Asks the save store for a new failure on every update and, when there is one, fills in the card,
 * brings it in, holds it and takes it out again. One clock, secondsShown_, drives all of this:
 * Show resets it, OnUpdate advances it, and Place works out the card's height and opacity from it
 * alone.
 */
#include "foundation/save/SaveNotice.h"

#include "foundation/look/Widgets.h"
#include "foundation/save/PrefsJson.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Box.h"
#include "platform/ui/Element.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

bool SaveNotice::IsShowing() const {
    return card->object().active();
}

void SaveNotice::OnUpdate() {
    if (std::optional<std::string> failure = PrefsJson::TakeNewFailure()) Show(*failure);
    if (!IsShowing()) return;
    secondsShown_ += Time::unscaledDelta();
    Place();
    // 0.4 + 6 + 0.5 gives 6.9 seconds in all. Place has run first, so the card is already back at
    // hiddenY and fully faded.
    if (secondsShown_ >= ENTRY_SECONDS + STAY_SECONDS + EXIT_SECONDS) card->object().SetActive(false);
}

void SaveNotice::Show(std::string_view why) {
    // The language may have changed since the notice was built.
    look::FollowLanguage(*headline);
    look::FollowLanguage(*reason);
    headline->text = JXString::Get("save.failed");
    // The system names the reason, so it goes in last and brings no tags.
    reason->text = JXString::Get("save.failedReason", {{"[reason]", JXUtils::RemoveRichTags(why)}});

    secondsShown_ = 0;
    card->object().SetActive(true);
    Place();
}

void SaveNotice::Place() const {
    const float leaving = secondsShown_ - ENTRY_SECONDS - STAY_SECONDS;
    // At 0.2 s the way in is half over and OutQuad gives 0.75. At 6.65 s, leaving is 0.25, half
    // the way out, and 1 - InQuad gives 0.75 again.
    const float shown = leaving > 0 ? 1 - Eased(Ease::InQuad, Clamp01(leaving / EXIT_SECONDS))
                                    : Eased(Ease::OutQuad, Clamp01(secondsShown_ / ENTRY_SECONDS));
    card->SetAnchoredY(Lerp(hiddenY, shownY, shown));
    fade->alpha = shown;
}

}  // namespace twofold
