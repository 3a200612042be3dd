/*
 * Compares the controller's menu phase with the wanted one on every update and starts fades only
 * when the answer changes, with fadetoggle holding the last answer. The object's own texts and
 * sprites and the listed ones go through the same small fade helper, which skips nulls. Waking
 * must come first, because it records the opacities that the listed images return to.
 */
#include "menus/widgets/scrShowOnlyInPhase.h"

#include "effects/scenery/Faders.h"
#include "gameplay/control/scrController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Strings.h"
#include "platform/text/WorldText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float FADE_SECONDS = 0.3f;
// In the name of an object whose sprite is to be left alone.
constexpr std::string_view EXEMPT = "DONT";

template <typename Shown>
void Fade(Shown* shown, float alpha, float seconds = FADE_SECONDS) {
    if (!shown) return;
    if (seconds > 0) {
        Tweens::To(*shown, shown->color.a, alpha, seconds);
    } else {
        shown->color.a = alpha;
    }
}

}  // namespace

void scrShowOnlyInPhase::OnWake() {
    if (isMobileMenu()) return SetEnabled(false);
    // A null image still gets an entry, so that imageAlphas_ and imageList share their indices.
    for (const Handle<ui::Graphic>& image : imageList) imageAlphas_.push_back(image ? image->color.a : 0);
}

void scrShowOnlyInPhase::OnStart() {
    // A time of 0 sets the opacity at once, without a visible fade. fadetoggle stays true, so the
    // first update in a wrong phase still sees a change and hides the listed ones too.
    if (activephase != controller().menuPhase) FadeOwn(true, 0);
}

void scrShowOnlyInPhase::OnUpdate() {
    const bool show = activephase == controller().menuPhase;
    if (show == std::exchange(fadetoggle, show)) return;
    FadeOwn(show, FADE_SECONDS);
    FadeListed(show);
}

void scrShowOnlyInPhase::FadeOwn(bool show, float seconds) const {
    const float alpha = show ? 1 : 0;
    Fade(object().Get<ui::Text>(), alpha, seconds);
    Fade(object().Get<WorldText>(), alpha, seconds);
    for (SpriteRenderer* sprite : object().GetAllBelow<SpriteRenderer>(SceneObject::Inactive::Include)) {
        // The exemption goes by name and covers objects below this one, never a sprite on the
        // object itself.
        if (&sprite->object() != &object() && Strings::Contains(sprite->name(), EXEMPT)) continue;
        Fade(sprite, alpha, seconds);
        if (show && seconds > 0 && alsoActivateObjWhenFadeIn) sprite->object().SetActive(true);
    }
}

void scrShowOnlyInPhase::FadeListed(bool show) const {
    const float alpha = show ? 1 : 0;
    for (const Handle<SpriteRenderer>& sprite : spriteList) Fade(sprite.get(), alpha);
    for (const Handle<ui::Graphic>& text : textList) Fade(text.get(), alpha);
    // An image recorded at 0.4 fades to 1 * 0.4 = 0.4 when shown and to 0 when hidden. The bound
    // is the count taken on waking, so imageList must not shrink later.
    for (size_t i = 0; i < imageAlphas_.size(); ++i) Fade(imageList[i].get(), alpha * imageAlphas_[i]);
    for (const Handle<SceneObject>& listed : goList) {
        if (!listed) continue;
        if (alsoActivateObjWhenFadeIn) listed->SetActive(true);
        for (scrSpriteFade* fader : listed->GetAllBelow<scrSpriteFade>()) {
            show ? fader->FadeIn(false) : fader->FadeOut(false);
        }
        for (ui::Text* text : listed->GetAllBelow<ui::Text>()) Fade(text, alpha);
        for (WorldText* text : listed->GetAllBelow<WorldText>()) Fade(text, alpha);
    }
}

}  // namespace twofold
