/*
 * Lets the author pick from fixed values: enum names and flags as buttons or a dropdown, and a
 * difficulty as a row of stars. Build makes the widgets once, Show makes them reflect a stored
 * value, and a click passes the picked value to Commit. Flags travel through the same EnumValue
 * path as enums and are converted to and from bool at its two ends, SelectVar and Show.
 */
#include "editor/inspector/controls/ChoiceControls.h"

#include "editor/inspector/PropertyRules.h"
#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"

namespace twofold::KORVAN {
namespace {

constexpr std::size_t MOST_BUTTONS = 2;
constexpr int STAR_COUNT = 10;

std::string Caption(EnumValue choice) {
    return JXString::Get("editor.enum." + std::string(choice.name()));
}

Color DifficultyColor(int score) {
    const JXConstants& constants = KRVBase::gc();
    // Scores up to 3 are easy, 4 to 6 medium, 7 to 9 hard, and anything above is hardest.
    if (score <= 3) return constants.difficultyEasy;
    if (score <= 6) return constants.difficultyMedium;
    return score <= 9 ? constants.difficultyHard : constants.difficultyHardest;
}

}  // namespace

void ChoiceButtons::Build(const Component& owner, const std::vector<EnumValue>& choices,
                          const std::function<void(EnumValue)>& choose) {
    ui::RowLayout& row = look::Row(owner, ui::At::Left, look::GAP / 2);
    for (const EnumValue choice : choices) {
        ui::Button& button = look::TextButton(row, Caption(choice));
        button.box().SetHeight(PropertyControl::HEIGHT).SetGrow();
        button.object().Require<ui::RowLayout>().padding = {look::GAP / 2, 0};
        // Both are copied into the handler. The function passed in may be a temporary made for
        // this call, so a reference to it would dangle by the first click.
        button.clicked.Connect(owner, [choose, choice] { choose(choice); });
        buttons_.emplace_back(choice, button);
    }
}

// A value that is not among the choices leaves every button in its normal look.
void ChoiceButtons::Highlight(EnumValue chosen) const {
    for (const auto& [choice, button] : buttons_) {
        look::Restyle(*button, choice == chosen ? look::ButtonKind::Selected : look::ButtonKind::Normal);
    }
}

void PropertyControl_Toggle::Build() {
    choices_ = PropertyRules::Choices(propertyInfo());
    if (choices_.size() <= MOST_BUTTONS) {
        // Returns with dropdown_ still null, which is how Show knows that it has buttons to
        // highlight.
        return buttons_.Build(*this, choices_, [this](EnumValue choice) { SelectVar(choice); });
    }
    std::vector<std::string> captions;
    std::ranges::transform(choices_, std::back_inserter(captions), Caption);
    dropdown_ = look::Dropdown(*this, std::move(captions));
    dropdown_->box().SetHeight(HEIGHT);
    // The captions were made in the order of choices_, so the dropdown's index is also the place
    // of the value. Reordering one without the other would store the wrong choice.
    dropdown_->changed.Connect(*this, [this](int index) { SelectVar(choices_[index]); });
}

void PropertyControl_Toggle::SelectVar(EnumValue choice) {
    // A Bool property is stored as a bool and not as a Toggle value, and Show relies on that to
    // tell the two apart.
    if (propertyInfo().type == PropertyType::Bool) return Commit(choice == EnumValue(Toggle::Enabled));
    Commit(choice);
}

void PropertyControl_Toggle::Show(const PropertyValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    // A value that is not a bool must be an EnumValue, or std::get throws.
    const EnumValue chosen = flag ? EnumValue(*flag ? Toggle::Enabled : Toggle::Disabled) : std::get<EnumValue>(value);
    if (!dropdown_) return buttons_.Highlight(chosen);
    // A file may hold a value that is not offered. The first choice is the nearest to all of those.
    const auto place = std::ranges::find(choices_, chosen);
    dropdown_->SetValue(place == choices_.end() ? 0 : static_cast<int>(place - choices_.begin()));
}

void PropertyControl_Rating::Build() {
    ui::RowLayout& row = look::Row(*this, ui::At::Left, 0);
    for (int score = 1; score <= STAR_COUNT; ++score) {
        ui::Button& button = look::IconButton(row, "star", look::ButtonKind::Quiet, HEIGHT);
        button.box().SetGrow().object().name = "Star" + std::to_string(score);
        button.clicked.Connect(*this, [this, score] { Commit(score); });
        // Stored in order of score, so the star for score 1 is at index 0.
        stars_.emplace_back(look::IconOf(button));
    }
}

void PropertyControl_Rating::Show(const PropertyValue& value) {
    const int score = std::get<int>(value);
    for (int index = 0; index < STAR_COUNT; ++index) {
        // All lit stars take the colour of the whole score: 4 lights indices 0 to 3 in the medium
        // colour, and the first three do not stay easy. A score of 0 lights none.
        stars_[index]->color = index < score ? DifficultyColor(score) : look::BORDER;
    }
}

}  // namespace twofold::KORVAN
