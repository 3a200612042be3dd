/*
 * Draws the base class's word as world text. The widths that depend only on the word are measured
 * once in Dress, while the fit is worked out at each show, since the allowed width may change.
 */
#include "gameplay/hud/scrHitTextMesh.h"

#include <ranges>
#include <string_view>

#include "foundation/JXConstants.h"
#include "gameplay/camera/Layers.h"
#include "platform/text/WorldText.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

float WidestWord(const TextBlock& text) {
    TextBlock word;
    word.SetStyle(text);
    float widest = 0;
    for (const auto part : std::views::split(std::string_view(text.text), ' ')) {
        word.text.assign(part.begin(), part.end());
        widest = std::max(widest, word.PreferredWidth());
    }
    return widest;
}

}  // namespace

void scrHitTextMesh::Dress() {
    text_ = object().Require<WorldText>();
    WriteWord(*text_);
    // Both measurements come after WriteWord, which sets the text and may enlarge its font.
    MeasureEnglish(*text_, text_->unitSize);
    widestWord_ = WidestWord(*text_);
    text_->color = gc().hitMarginColours.Of(hitMargin);
    text_->sortingOrder = SortingOrders::ABOVE_PLANETS;
}

Tween scrHitTextMesh::Appear() {
    text_->color.a = 1;
    return Tweens::To(*text_, text_->color.a, 0, FADE_SECONDS).Delayed(FADE_DELAY_SECONDS);
}

// A phrase breaks between its words; a single word that is still too wide is drawn smaller, never split.
float scrHitTextMesh::FitWithin(float width) {
    const float limit = width / text_->unitSize;
    // Drops the box of the last show, so that the phrase is first measured on one line.
    text_->box = {};
    if (text_->PreferredWidth() <= limit) return 1;
    // The box is at least as wide as the widest word, so no word is split. With a limit of 100 and
    // a word of 125, the text is set at 125 and scaled by 0.8.
    text_->box = Rect::Around(Vec2(0), Vec2(std::max(limit, widestWord_), 0));
    const float setWidth = text_->layout().bounds.width();
    return setWidth > limit ? limit / setWidth : 1;
}

}  // namespace twofold
