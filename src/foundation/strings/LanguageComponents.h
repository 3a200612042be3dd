// Small behaviours that fit a scene to the interface language.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace twofold {

class TextBlock;

// Shows one key in its object's text.
class JXStringToUIText final : public Behaviour {
public:
    explicit JXStringToUIText(std::string textKey = {}) : key(std::move(textKey)) {}

    // Sets the language's font and line spacing, and multiplies the size by `scale` unless that is 0.
    static void Apply(TextBlock& text, float scale);

    std::string key;
    bool changeFontForLanguage = true;
    float cjkScale = 0;

private:
    void OnStart() override;
};

// Hides its object unless it is meant for the current language.
class scrEnableOnlyForLanguage final : public Behaviour {
public:
    bool english = false;  // and every other language but Chinese
    bool chinese = false;

private:
    void OnStart() override;
};

// Tab flips between English and Simplified Chinese and restarts the level.
class scrWebTabLanguageSwitch final : public Behaviour {
    void OnUpdate() override;
};

}  // namespace twofold
