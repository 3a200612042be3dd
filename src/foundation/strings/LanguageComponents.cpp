/*
 * Three behaviours that act on the language held by JXString. The first two read it once, in
 * OnStart, so they do not follow a later change by themselves. The third changes it on a key press
 * and restarts the level.
 */
#include "foundation/strings/LanguageComponents.h"

#include "foundation/Singletons.h"
#include "foundation/strings/JXString.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/text/TextBlock.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {

void JXStringToUIText::Apply(TextBlock& text, float scale) {
    text.font = JXString::fontData().font;
    text.lineSpacing = JXString::fontData().lineSpacing;
    // Multiplies the size that the text has now, so applying a scale twice enlarges or shrinks it
    // twice.
    if (scale != 0) text.fontSize = RoundToInt(scale * static_cast<float>(text.fontSize));
}

void JXStringToUIText::OnStart() {
    TextBlock* text = object().Get<TextBlock>();
    if (!text) return Log::Error("JXStringToUIText: no interface text or text mesh for the key {} on {}", key, name());

    // With an empty key the text keeps its words and only its font is fitted.
    if (!key.empty()) text->text = JXString::Get(key);
    if (changeFontForLanguage) {
        // Any cjkScale but 0 takes effect in every language, not just in Chinese, Japanese and
        // Korean.
        Apply(*text, cjkScale);
    } else if (!object().Get<ui::Text>()) {
        Log::Info("change font for language is false!: {}", name());
    }
}

void scrEnableOnlyForLanguage::OnStart() {
    const SystemLanguage language = JXString::language();
    const bool inChinese =
        language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional;
    if (!(inChinese ? chinese : english)) object().SetActive(false);
}

void scrWebTabLanguageSwitch::OnUpdate() {
    if (!Input::WentDown(Key::Tab)) return;
    // From any language but English, Tab leads to English first.
    const bool inEnglish = JXString::language() == SystemLanguage::English;
    JXString::ChangeLanguage(inEnglish ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
    // Texts already on show keep their old language, so the level has to start again to show the
    // new one.
    Singletons::play->Restart();
}

}  // namespace twofold
