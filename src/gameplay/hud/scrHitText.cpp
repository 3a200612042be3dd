/*
 * Supplies the drawing for the base class's pooled word. Dress sets the font, outline and colour
 * once for the judgement; Appear runs at each show, makes the text opaque again and returns the
 * fade, which the base class can kill. Both branch on the same presentation flag.
 */
#include "gameplay/hud/scrHitText.h"

#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float EARLY_FADE_DELAY_SECONDS = 0.25f;
constexpr float OUTLINE_FADE_SECONDS = 0.5f;
constexpr float OUTLINE_BRIGHTNESS = 0.3f;

constexpr float PRESENTATION_FONT_SCALE = 0.65f;
constexpr float PRESENTATION_FADE_SECONDS = 0.8f;
constexpr float PRESENTATION_HEIGHT = 1;
constexpr Vec3 PRESENTATION_ANGLES{90, 0, 25};

}  // namespace

void scrHitText::Dress() {
    text_ = object().Require<ui::Text>();
    WriteWord(*text_);
    // The outline does not follow the text's alpha because Appear fades it on a track of its own.
    text_->outline = {.color = Colors::Black, .width = 1, .fadesWithText = false};

    const ColourSchemeHitMargin& colours = gc().hitMarginColours;
    text_->color = colours.Of(hitMargin);
    if (!GCS::qp) return;
    // Relies on the enum's order: everything from EarlyPerfect to LatePerfect counts as good.
    const bool good = hitMargin >= HitMargin::EarlyPerfect && hitMargin <= HitMargin::LatePerfect;
    text_->color = good ? colours.colourPerfect : colours.colourTooLate;
    // Shrinks the size that WriteWord has left: 40 enlarged to 44 becomes 29.
    text_->fontSize = RoundToInt(PRESENTATION_FONT_SCALE * static_cast<float>(text_->fontSize));
}

Tween scrHitText::Appear() {
    text_->SetAlpha(1);
    if (GCS::qp) {
        body().SetLocalPosition(Vec2(body().localPosition().x, PRESENTATION_HEIGHT));
        body().SetLocalAngles(PRESENTATION_ANGLES);
        return Tweens::Fade(*text_, 0, PRESENTATION_FADE_SECONDS).Delayed(EARLY_FADE_DELAY_SECONDS);
    }
    // Alpha returns to 1 here, since an earlier showing may have faded the outline out.
    text_->outline.color = (text_->color * OUTLINE_BRIGHTNESS).WithAlpha(1);
    // The outline fades from 0.25 to 0.75 seconds and the text from 0.5 to 1.2, just inside the
    // word's life of 1.25.
    return Sequence(*text_)
        .At(EARLY_FADE_DELAY_SECONDS, Tweens::To(*text_, text_->outline.color.a, 0, OUTLINE_FADE_SECONDS))
        .At(FADE_DELAY_SECONDS, Tweens::Fade(*text_, 0, FADE_SECONDS));
}

}  // namespace twofold
