/*
 * Fades scenery and menu parts by tween, or by frame for TileFlash. scrSpriteFade fades on request
 * and returns to a remembered alpha. PhaseFader watches the controller's menu phase: Begin records
 * the look and sets the first state without a tween, and Change runs when the phase is entered or
 * left, after the previous tween is killed.
 */
#include "effects/scenery/Faders.h"

#include "gameplay/control/scrController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/text/RichText.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float PARTICLE_FADE_IN_DELAY_SECONDS = 0.3f;
constexpr float TILE_FLASH_STEP_SECONDS = 0.02f;
constexpr float PHASE_FADE_SECONDS = 0.4f;
constexpr float TYPING_SECONDS = 1;

// A tag holds until the end of the text, so cutting before a character keeps the look of the rest.
Tween TypeIn(ui::Text& label, const std::string& text) {
    const auto show = [&label, text, characters = RichText::Parse(text).characters](float progress) {
        // With 10 characters, progress 0.35 shows 3: the raw text is cut where the fourth begins,
        // so tags don't count as typed. At progress 1 the whole text is set, closing tags
        // included.
        const auto typed = static_cast<size_t>(progress * static_cast<float>(characters.size()));
        label.text = typed < characters.size() ? text.substr(0, characters[typed].offset) : text;
    };
    return Tweens::Progress(label, TYPING_SECONDS, show);
}

Tween FadeGraphic(ui::Graphic& graphic, bool shown, Color own) {
    // Coming back restores the whole remembered colour, while going out changes the alpha alone.
    return shown ? Tweens::Recolor(graphic, own, PHASE_FADE_SECONDS) : Tweens::Fade(graphic, 0, PHASE_FADE_SECONDS);
}

}  // namespace

void scrSpriteFade::OnEnable() {
    sprite_ = object().Get<SpriteRenderer>();
    particles_ = object().Get<ParticleSystem>();
    // A faded sprite's alpha is not the one to come back to.
    if (sprite_ && !overrideOriFade && !isFadedOut && !isTweening) oriFade = sprite_->color.a;
}

void scrSpriteFade::FadeIn(bool children) {
    Fade(false, children);
}

void scrSpriteFade::FadeOut(bool children) {
    Fade(true, children);
}

void scrSpriteFade::Fade(bool out, bool children) {
    if (!children) return FadeSelf(out);
    for (scrSpriteFade* fader : object().GetAllBelow<scrSpriteFade>()) fader->FadeSelf(out);
}

void scrSpriteFade::FadeSelf(bool out) {
    const float alpha = out ? 0 : oriFade;
    // Two running fades would both write the alpha. The new one starts from wherever the old one
    // stopped.
    fade_.Kill();
    if (sprite_) {
        fade_ = Tweens::To(*sprite_, sprite_->color.a, alpha, fadeTime);
    } else if (particles_) {
        // Particles go out in an eighth of the time, 0.1 seconds for a fadeTime of 0.8, but wait a
        // little before they come in.
        fade_ = Tweens::To(*particles_, particles_->material.color.a, alpha, out ? fadeTime / 8 : fadeTime)
                    .Delayed(out ? 0 : PARTICLE_FADE_IN_DELAY_SECONDS);
    }
    isTweening = fade_.active();
    // The tween belongs to the sprite or the particles, not to this fader, so the handle checks
    // that the fader still exists.
    fade_.WhenComplete([self = Handle<scrSpriteFade>(this), out] {
        if (!self) return;
        self->isTweening = false;
        self->isFadedOut = out;
    });
}

void TileFlash::OnStart() {
    const auto& original = object().parent()->Require<SpriteRenderer>();
    auto& copy = object().Require<SpriteRenderer>();
    copy.SetSprite(original.sprite());
    copy.sortingOrder = original.sortingOrder;
    printe("flash!");
    time_ = duration;
}

void TileFlash::OnUpdate() {
    // A fixed step per update, so the length depends on the frame rate: 0.5 takes about 25
    // updates, which is half a second at 50 frames a second and a quarter at 100.
    time_ -= TILE_FLASH_STEP_SECONDS;
    // Leaving here also keeps a duration of 0 from reaching the division below.
    if (time_ <= 0) return object().Destroy();
    object().Require<SpriteRenderer>().color = color.WithAlpha(time_ / duration);
}

void PhaseFader::OnStart() {
    shown_ = controller().menuPhase == activephase;
    Begin(shown_);
}

void PhaseFader::OnUpdate() {
    const bool inPhase = controller().menuPhase == activephase;
    // Stores the new state and compares it with the old, so a change starts once per switch and
    // not on every frame.
    if (std::exchange(shown_, inPhase) == inPhase) return;
    change_.Kill();
    change_ = Change(inPhase);
}

void scrTextFader::Begin(bool shown) {
    auto& label = object().Require<ui::Text>();
    // The text and colour must be read before they are cleared below, because Change restores them
    // from here.
    text_ = label.text;
    color_ = label.color;
    if (shown) return;
    label.text.clear();
    if (!typing) label.SetAlpha(0);
}

Tween scrTextFader::Change(bool shown) {
    auto& label = object().Require<ui::Text>();
    if (!typing) {
        // Begin may have emptied the label. On the way out the text stays, so that there is
        // something to fade.
        if (shown) label.text = text_;
        return FadeGraphic(label, shown, color_);
    }
    // Typing starts from an empty label, and leaving the phase cuts the text off at once, with no
    // tween to run.
    label.text.clear();
    return shown ? TypeIn(label, text_) : Tween();
}

void scrImageFader::Begin(bool shown) {
    auto& image = object().Require<ui::Image>();
    color_ = image.color;
    if (shown) return;
    image.SetEnabled(false);
    image.SetAlpha(0);
}

Tween scrImageFader::Change(bool shown) {
    auto& image = object().Require<ui::Image>();
    // Begin disables an image that starts hidden, so it has to be enabled before its fade can be
    // seen.
    if (shown) image.SetEnabled(true);
    return FadeGraphic(image, shown, color_);
}

}  // namespace twofold
