/*
 * Fills text blocks with localized strings. Most of the work happens once at the start: a key is
 * built or chosen, looked up, and wrapped in rich-text tags for size and colour. scrFlavourText
 * instead follows the player's tile, and scrTextWithLink needs a second step, after layout, to lay
 * its button over the link. Fonts are set through JXString, so they suit the current language.
 */
#include "menus/widgets/TextWidgets.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/camera/scrCamera.h"
#include "menus/portals/WorldStats.h"
#include "platform/device/Application.h"
#include "platform/system/Strings.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float CREDITS_HEADING_SIZE = 36;
constexpr int BONUS_WORLD_STAGE = 7;
// Closes the tags of linkStartString_ in reverse order, and is searched for later to find where
// the link ends.
constexpr std::string_view LINK_END = "</color></b>";

std::string Credit(std::string_view key) {
    return JXString::Get(fmt::format("credits.{}", key));
}

std::string Heading(std::string_view text, float size) {
    // White at about two thirds opacity, so headings stand back from the names.
    return fmt::format("<color=#ffffffaa><size={}>{}</size></color>", size, text);
}

std::string MakersColumn(float size) {
    std::string column;
    for (const char* role : {"programmingAndGameDesign", "artAndVisualDesign", "music", "programming"}) {
        // Entries end in a line break already, so this one makes a blank line between them.
        if (!column.empty()) column += '\n';
        column += fmt::format("{}\n{}\n", Heading(Credit(role), size), Credit("team"));
    }
    return column;
}

std::string HelpersColumn(float size) {
    // The localization heading is a quarter larger and rounded to a whole size: 36 becomes 45.
    std::string column = fmt::format("{}\n{}\n\n{}\n", Heading(Credit("additionalProgramming"), size), Credit("team"),
                                     Heading(Credit("localization"), std::nearbyint(size * 1.25f)));
    for (const char* language :
         {"chinese", "korean", "japanese", "spanish", "portugueseBR", "polish", "romanian", "russian"}) {
        // "korean" becomes the key "credits.language.korean".
        const std::string name = Credit(fmt::format("language.{}", language));
        column += fmt::format("{}{}\n", Heading(name + JXString::GetColonGap(), size), Credit("team"));
    }
    return column + '\n' + JXString::Get("levelSelect.subtitle");
}

std::string_view MainWorldAt(IVec2 tile) {
    for (const std::string_view world : GCNS::allWorlds) {
        // Stops at the first extra world, so this relies on allWorlds listing the main ones before
        // it.
        if (JXUtils::IsXtra(world)) break;
        if (GCNS::worldData(world).jumpPortalPosition == tile) return world;
    }
    // Empty when no main world has its portal on this tile.
    return {};
}

}  // namespace

void scrCreditsText::OnStart() {
    auto& text = object().Require<TextBlock>();
    const float size = JXString::fontData().fontScale * CREDITS_HEADING_SIZE;
    // Any column other than 1 gets the helpers.
    text.text = column == 1 ? MakersColumn(size) : HelpersColumn(size);
    JXString::SetLocalizedFont(text);
    if (JXString::language() == SystemLanguage::Japanese) text.lineSpacing = 1.25f;
}

void scrFlavourText::OnWake() {
    JXString::SetLocalizedFont(object().Require<TextBlock>());
}

void scrFlavourText::OnUpdate() {
    const IVec2 tile = WorldStats::PivotTile();
    // lastRoundedX_ starts empty and equals no number, so the first update always goes through.
    // After that, a step that changes y alone leaves text and place as they are.
    if (std::exchange(lastRoundedX_, tile.x) == tile.x) return;
    const bool atTop = scrCamera::instance->positionState == scrCamera::moveToDLC;
    const float edge = atTop ? 1 : 0;
    // Stretches the box across the full width along the bottom edge, or along the top one while
    // the camera is at the DLC position.
    ui::Box::Of(object()).SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, atTop ? 0.85f : 0});
    ShowText(MainWorldAt(tile));
}

void scrFlavourText::ShowText(std::string_view world) const {
    // Returns without clearing, so the text shown before stays until the stage is reached.
    if (world == GCNS::BONUS_WORLD && Persistence::GetOverallProgressStage() < BONUS_WORLD_STAGE) return;
    bool exists = false;
    object().Require<TextBlock>().text = JXString::GetWithCheck(fmt::format("world{}.description", world), exists);
}

void scrFlavourText::ShowLocked() const {
    object().Require<TextBlock>().text = JXString::Get("levelSelect.locked");
}

std::string scrTextChanger::Choose(std::string current) const {
    // Replaces the current choice when the condition holds and there is a text, so a later offer
    // beats an earlier one.
    const auto offer = [&current](bool applies, const std::string& text) {
        if (applies && !text.empty()) current = text;
    };
    offer(true, desktopText);
    offer(GCS::d_booth, boothText);
    offer(GCS::d_drumcontroller, drumText);
    offer(scrMisc::IsMobile(), mobileText);
    // Comes after the separate booth, drum and mobile offers, because it must win over them when
    // both modes are on.
    offer(GCS::d_drumcontroller && GCS::d_booth, drumboothText);
    // Looks at the outcome so far, so it must be last. It swaps the subtitle's key and no other.
    offer(current == "levelSelect.subtitle" && IsAprilFools(), "levelSelect.aprilFools");
    return current;
}

void scrTextChanger::OnStart() {
    const int stage = Persistence::GetOverallProgressStage();
    // Both ends count: with 2 and 4, the stages 2, 3 and 4 are handled, and at 5 the text stays
    // untouched.
    if (customOverallStage && (stage < minStage || stage > maxStage)) return;

    auto& text = object().Require<TextBlock>();
    text.text = Choose(text.text);
    bool exists = false;
    std::string localized = JXString::GetWithCheck(text.text, exists);
    // A choice that is no known key stays as literal text, without the font, the colouring or the
    // format below.
    if (!exists) return;
    if (!keepFont) JXString::SetLocalizedFont(text);
    if (specialFormatting) {
        // "a [[b]]" becomes "a <color=red>b</color>".
        localized = Strings::Replace(Strings::Replace(localized, "[[", "<color=red>"), "]]", "</color>");
    }
    // Format "- {s} -" with the text "Play" gives "- Play -".
    text.text = format.empty() ? localized : Strings::Replace(format, "{s}", localized);
}

void scrTextChangerMultiline::OnStart() {
    auto& text = object().Require<TextBlock>();
    JXString::SetLocalizedFont(text);
    text.text.clear();
    for (size_t i = 0; i < localizationTokens.size(); ++i) {
        if (i > 0) text.text += '\n';
        bool exists = false;
        const std::string line = JXString::GetWithCheck(localizationTokens[i], exists);
        // Scales count when there is one for each key, and a line whose key is unknown is left
        // unscaled.
        const bool scaled = exists && scales.size() == localizationTokens.size();
        // A scale of 0.5 at font size 40 gives size 20.
        text.text += scaled ? fmt::format("<size={}>{}</size>", RoundToInt(scales[i] * text.fontSize), line) : line;
    }
}

void scrTextWithLink::OnStart() {
    button->clicked.Connect(*this, [this] { Application::OpenAddress(url); });
    button->object().SetActive(!url.empty());
    // Kept in a member because OnUpdate must search for exactly this tag.
    linkStartString_ = fmt::format("<b><color={}>", JXUtils::ToHex(color));
    std::string& text = object().Require<ui::Text>().text;
    // "See [here]" becomes "See ", the opening tags, "here" and LINK_END.
    text = Strings::Replace(Strings::Replace(text, "[", linkStartString_), "]", LINK_END);
}

// A frame later, when the text has its place.
void scrTextWithLink::OnUpdate() {
    // Done first, so this runs once even when the brackets are missing.
    SetEnabled(false);
    const auto& text = object().Require<ui::Text>();
    const size_t start = text.text.find(linkStartString_);
    const size_t end = text.text.find(LINK_END);
    if (start == std::string::npos || end == std::string::npos) return printe("[ or ] characters not found");

    // Joins the caret before the opening tags with the one after the closing tags. The result
    // covers the link as long as both stand on one line.
    const Rect link = text.layout().CaretRect(start).Union(text.layout().CaretRect(end + LINK_END.size()));
    // The offset is taken from the text box's lower left corner, because the button is pinned
    // there.
    button->box().Pin(ui::At::BottomLeft, link.min - text.box().rect().min, link.size());
}

}  // namespace twofold
