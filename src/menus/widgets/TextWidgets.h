// Behaviours that fill or adjust the text on their object.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"

namespace twofold {

namespace ui {
class Button;
}

// One of the two columns of the credits. Its headings are of size 36.
class scrCreditsText final : public KRVBase {
public:
    explicit scrCreditsText(int number) : column(number) {}

    int column;

private:
    void OnStart() override;
};

// A world's description. While enabled it follows the player through the menu world.
class scrFlavourText final : public KRVBase {
public:
    // An empty key shows nothing.
    void ShowText(std::string_view world) const;
    void ShowLocked() const;

private:
    void OnWake() override;
    void OnUpdate() override;

    std::optional<int> lastRoundedX_;
};

// Chooses a text, or its key, by build and mode. An empty one is passed over.
class scrTextChanger final : public KRVBase {
public:
    std::string desktopText;
    std::string mobileText;
    std::string boothText;
    std::string drumText;
    std::string drumboothText;
    // It acts only between the two stages of progress.
    bool customOverallStage = false;
    int minStage = 0;
    int maxStage = 0;
    // "{s}" stands for the text.
    std::string format;
    // What lies between "[[" and "]]" is red.
    bool specialFormatting = false;
    bool keepFont = false;

private:
    void OnStart() override;
    // Before a scrTextFader remembers the text.
    int updateOrder() const override { return -1; }

    std::string Choose(std::string current) const;
};

// A line for each key.
class scrTextChangerMultiline final : public KRVBase {
public:
    std::vector<std::string> localizationTokens;
    // Of the font size: one for each key, or they are ignored.
    std::vector<float> scales;

private:
    void OnStart() override;
};

// Shows the part of a one-line text that stands in square brackets as a link, and lays `button`, a child, over it.
class scrTextWithLink final : public KRVBase {
public:
    Color color = Colors::White;
    std::string url;
    Handle<ui::Button> button;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string linkStartString_;
};

}  // namespace twofold
