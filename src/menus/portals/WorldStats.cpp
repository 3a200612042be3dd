/*
 * Turns a world's saved results into rich text and shows it in two places. Describe words a world
 * as never played, incomplete or complete, while ShowBestAndAim words its speed trial. Both
 * behaviours wait for the controller's setup before they watch for changes, then rebuild only when
 * a remembered state changes: the speed-trial mode for one, the portal under the player for the
 * other. A result saved in between does not by itself refresh a text.
 */
#include "menus/portals/WorldStats.h"

#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/scrPortal.h"
#include "platform/system/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr std::string_view FIRST_LINE_COLOR = "#00aaff";
constexpr std::string_view SECOND_LINE_COLOR = "#cccc00";
constexpr std::string_view NEVER_PLAYED_COLOR = "#a8f0ff";
constexpr std::string_view HIGHEST_ACCURACY_COLOR = "#FFDA00";
constexpr std::string_view GAP_WITHIN_LINE = "    ";

std::string Large(std::string_view text) {
    return fmt::format("<size={}>{}</size>", RoundToInt(JXString::fontData().fontScale * 2.5f), text);
}

std::string Colored(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

// Translations mark what to colour with double brackets: "[[Best]]" becomes
// "<color=#00aaff>Best</color>" in the first line's colour.
std::string MarksColored(std::string_view line, std::string_view color) {
    return Strings::Replace(Strings::Replace(line, "[[", fmt::format("<color={}>", color)), "]]", "</color>");
}

std::string Percent(float fraction) {
    return fmt::format("{:.2f}", fraction * 100);
}

// Always three, whatever a translation holds.
std::vector<std::string> ColoredLines(std::string_view text) {
    std::vector<std::string> lines = Strings::Split(text, '\n');
    lines.resize(3);
    // The third line is not coloured here: DescribeComplete treats it as a whole, and
    // DescribeIncomplete leaves it out.
    lines[0] = MarksColored(lines[0], FIRST_LINE_COLOR);
    lines[1] = MarksColored(lines[1], SECOND_LINE_COLOR);
    return lines;
}

std::string DescribeIncomplete(int world, bool oneLine) {
    const std::vector<std::string> lines =
        ColoredLines(JXString::Get("levelSelect.worldStatsIncomplete",
                                   {{"[pctComplete]", Large(Percent(Persistence::GetPercentCompletion(world)))},
                                    {"[numAttempts]", Large(std::to_string(Persistence::GetWorldAttempts(world)))}}));
    return fmt::format("{}{}{}", lines[0], oneLine ? GAP_WITHIN_LINE : "\n", lines[1]);
}

std::string DescribeComplete(int world, bool oneLine) {
    const float accuracy = Persistence::GetBestPercentAccuracy(world);
    // A completed world can have a best accuracy of exactly 0. It then gets a text of its own
    // instead of a figure.
    if (accuracy == 0) return JXString::Get("levelSelect.worldStatsCompleteCheckpoint");

    const std::vector<std::string> lines = ColoredLines(JXString::Get("levelSelect.worldStatsComplete"));
    // Works only where the translation writes "100%" just so; any other spelling keeps the normal
    // size.
    const std::string heading = Strings::Replace(lines[0], "100%", Large("100%"));
    // Accuracy can pass 1, and the surplus is shown apart: 1.02 gives "100% + 2.00", while 0.95
    // gives "95.00" and exactly 1 gives "100.00".
    const std::string figure = accuracy > 1 ? "100% + " + Percent(accuracy - 1) : Percent(accuracy);
    std::string result = Large(Strings::Replace(lines[2], "[pctAccuracy]", figure));
    if (Persistence::GetIsHighestPossibleAcc(world)) result = Colored(result, HIGHEST_ACCURACY_COLOR);
    return oneLine ? fmt::format("{}{}{} {}", heading, GAP_WITHIN_LINE, lines[1], result)
                   : fmt::format("{}\n\n{}\n{}", heading, lines[1], result);
}

std::string TextIfAny(std::string_view key) {
    bool exists = false;
    return JXString::GetWithCheck(key, exists);
}

std::string BestMultiplier(std::string_view world) {
    return fmt::format("{:.1f}", std::max(Persistence::GetBestSpeedMultiplier(GCNS::worldIndex(world)), 1.0f));
}

// The bonus world's trial has no aim.
void ShowBestAndAim(ui::Text& text, std::string_view world, std::string_view separator, std::string_view aimKey) {
    // Replaces the whole text, so the aim can be appended below without piling up over repeated
    // calls.
    text.text = JXString::Get("levelSelect.SpeedTrialBest", {{"[bestMultiplier]", BestMultiplier(world)}});
    if (world == GCNS::BONUS_WORLD) return;
    if (Persistence::IsSpeedTrialComplete(GCNS::worldIndex(world))) {
        // Gold takes the place of the aim once the trial is beaten. Nothing here turns the colour
        // back, so a caller that reuses its text for other contents must reset it first.
        text.color = KRVBase::controller().goldTextColor;
    } else {
        text.text += separator;
        text.text +=
            JXString::Get(aimKey, {{"[aimMultiplier]", fmt::format("{:.1f}", GCNS::worldData(world).trialAim)}});
    }
}

}  // namespace

std::string WorldStats::Describe(std::string_view world, Layout layout) {
    const int index = GCNS::worldIndex(world);
    const bool oneLine = layout == Layout::OneLine;
    if (Persistence::GetWorldAttempts(index) < 1) {
        // Empty when the tutorial was begun but the world itself never tried: neither "never
        // played" nor a count of attempts is shown.
        if (Persistence::GetLevelTutorialProgress(index) > 0) return {};
        const std::string text = JXString::Get("levelSelect.neverPlayed");
        // The stacked layout leaves the colour to the text component.
        return oneLine ? Colored(text, NEVER_PLAYED_COLOR) : text;
    }
    return Persistence::IsWorldComplete(index) ? DescribeComplete(index, oneLine) : DescribeIncomplete(index, oneLine);
}

IVec2 WorldStats::PivotTile() {
    const Vec3 pivot = KRVBase::controller().chosenplanet->transform().position();
    // Rounded, not cut off, so that a planet at 3.98 counts as on tile 4. GetSpeedTrialBallIsIn
    // compares tiles for exact equality.
    return {RoundToInt(pivot.x), RoundToInt(pivot.y)};
}

void scrMenuWorldStatsText::OnStart() {
    world_ = Handle(object().GetAbove<scrPortal>())->world;
    text_ = object().Require<ui::Text>();
    JXString::SetLocalizedFont(*text_);
    // Scales the spacing already there, so running this twice would tighten the lines twice.
    text_->lineSpacing *= 0.95f;
}

void scrMenuWorldStatsText::OnUpdate() {
    const bool speedTrials = isMobileMenu() && scnMobileMenu::speedTrialsMode;
    // builtFor_ starts empty and so equals neither mode: the first update after setup always
    // builds the text.
    if (builtFor_ == speedTrials || !controller().setupComplete) return;
    builtFor_ = speedTrials;
    // Must come before the text is built, since ShowBestAndAim may turn it gold and that gold
    // would otherwise stay after a change of mode.
    text_->color = Colors::White;
    if (isMobileMenu()) return ShowOnPhoneMenu(speedTrials);
    text_->text = WorldStats::Describe(world_, WorldStats::Layout::Stacked);
}

void scrMenuWorldStatsText::ShowOnPhoneMenu(bool speedTrials) {
    const bool complete = Persistence::IsWorldComplete(GCNS::worldIndex(world_));
    // An uncompleted world has no trial to show even in speed-trial mode. It falls through to the
    // padlock's text or the usual results.
    if (speedTrials && complete && Persistence::ShouldShowSpeedTrials()) {
        ShowBestAndAim(*text_, world_, " ~ ", "levelSelect.SpeedTrialAim");
    } else if (mobileMenu().IsPadlocked(world_)) {
        // In normal mode the key is made from the world's name: world "3" looks up
        // "world3.requirement".
        text_->text = TextIfAny(speedTrials ? "levelSelect.completeForTrial" : "world" + world_ + ".requirement");
    } else {
        text_->text = WorldStats::Describe(world_, WorldStats::Layout::OneLine);
    }
}

void scrBestMultiplierText::OnStart() {
    JXString::SetLocalizedFont(object().Require<ui::Text>());
    UpdateText();
}

void scrBestMultiplierText::OnUpdate() {
    // For the worlds that IsXtra accepts, the player's position is not followed here. Their text
    // changes only through lastWorld and UpdateText, which are public.
    if (!controller().setupComplete || JXUtils::IsXtra(world)) return;
    // Compares with the last portal visited, not with this text's own, so stepping on or off any
    // trial portal rebuilds it once and standing still costs no rebuild.
    if (const std::string_view visited = GetSpeedTrialBallIsIn(); visited != lastWorld) {
        lastWorld = visited;
        UpdateText();
    }
}

void scrBestMultiplierText::UpdateText() {
    auto& text = object().Require<ui::Text>();
    const bool visited = lastWorld == world;
    if (visited) {
        ShowBestAndAim(text, world, "\n",
                       world == "XO" ? "levelSelect.SpeedTrialAimNoCheckpoints" : "levelSelect.SpeedTrialAim");
    } else {
        text.text = JXString::Get("levelSelect.multiplier", {{"[multiplier]", BestMultiplier(world)}});
        if (Persistence::IsSpeedTrialComplete(GCNS::worldIndex(world))) text.color = controller().goldTextColor;
    }
    // Last, because setting the gold colour above replaces the alpha as well. Such a text is
    // invisible until its world is the visited one.
    if (JXUtils::IsXtra(world)) text.SetAlpha(visited ? 1 : 0);
}

std::string_view scrBestMultiplierText::GetSpeedTrialBallIsIn() {
    const IVec2 tile = WorldStats::PivotTile();
    for (const std::string_view key : GCNS::allWorlds) {
        // The first world whose portal lies on the tile wins.
        if (GCNS::worldData(key).trialPortalPosition == tile) return key;
    }
    return {};
}

}  // namespace twofold
