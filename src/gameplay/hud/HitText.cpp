#include "gameplay/hud/HitText.h"

#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/text/TextBlock.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float LIFE_SECONDS = 1.25f;
constexpr float LEAN_DEGREES_PER_RADIAN = 20;
constexpr float LEAN_SECONDS = 2;
constexpr float LATIN_ENLARGEMENT = 1.1f;
// On a straight run the words of two floors stand one floor spacing apart. Up to this share of it, they stay clear of
// each other even while the newer one swells in.
constexpr float SHARE_OF_FLOOR_SPACING = 0.74f;

std::string KeyOf(HitMargin margin) {
    return "HitMargin." + std::string(EnumName(margin));
}

}  // namespace

void HitText::Init(HitMargin margin) {
    hitMargin = margin;
    dead = true;
    body().SetActive(false);
    Dress();
    forceOnScreen_ = controller().forceHitTextOnScreen;
    minBorderDistance_ = controller().hitTextMinBorderDistance;
}

void HitText::WriteWord(TextBlock& text) const {
    JXString::SetJXString(text, KeyOf(hitMargin));
    if (JXString::language() != SystemLanguage::Korean && text.font == gc().latinFont) {
        text.fontSize = RoundToInt(LATIN_ENLARGEMENT * static_cast<float>(text.fontSize));
    }
}

void HitText::MeasureEnglish(const TextBlock& text, float worldUnitsPerTextUnit) {
    TextBlock english;
    english.SetStyle(text);
    english.text = JXString::GetInLanguage(KeyOf(hitMargin), SystemLanguage::English);
    englishWidth_ = english.PreferredWidth() * worldUnitsPerTextUnit;
}

// A word may take its share of the floor spacing, or as much as the English word of the same judgement, so that no
// language crowds its neighbours more than English does. The spacing is read at each show: a level may change it.
float HitText::AllowedWidth() const {
    return std::max(SHARE_OF_FLOOR_SPACING * controller().startRadius(), englishWidth_);
}

void HitText::Show(Vec3 position, float angle) {
    KillTweens();
    timer_ = 0;
    dead = false;
    textPos_ = position;
    body().SetPosition(position);
    body().SetActive(true);

    SceneObject& word = object();
    word.SetRotation(scrCamera::instance->transform().rotation());
    const float fit = FitWithin(AllowedWidth());
    word.SetLocalScale(Vec3(Vec2(startingSize * fit), 1));
    punch_ = Tweens::PunchScale(word, duration, {Vec3(Vec2(sizeUp * fit), 1), vibrato, elasticity});
    if (hitMargin != HitMargin::Perfect) {
        lean_ = Tweens::RotateLocal(word, word.localRotation() + angle * LEAN_DEGREES_PER_RADIAN, LEAN_SECONDS);
    }
    fade_ = Appear();
}

void HitText::OnUpdate() {
    if (dead) return;
    if (forceOnScreen_) StayOnScreen();
    timer_ += Time::delta();
    if (timer_ <= LIFE_SECONDS) return;
    dead = true;
    KillTweens();
    body().SetActive(false);
}

void HitText::StayOnScreen() const {
    const Camera& camera = *scrCamera::instance->camobj;
    const Vec2 centre = camera.transform().position();
    const Vec2 reach = glm::max(camera.orthographicSize * Vec2(Screen::aspect(), 1) - minBorderDistance_, 0.0f);
    body().SetPosition(Vec3(centre + glm::clamp(Vec2(textPos_) - centre, -reach, reach), textPos_.z));
}

void HitText::KillTweens() const {
    for (const Tween& tween : {fade_, punch_, lean_}) tween.Kill();
}

}  // namespace twofold
