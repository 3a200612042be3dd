/*
 * Builds the fields for numbers, texts, colours, vectors and floor references. Typed text passes
 * through PropertyRules or Validate when an edit ends, and the result goes to Commit, which calls
 * Show with the stored value. A field therefore ends up with the accepted value, even where that
 * differs from what was typed. Values made of two parts are committed whole, whichever part was
 * edited.
 */
#include "editor/inspector/controls/TypedControls.h"

#include "editor/inspector/PropertyRules.h"
#include "editor/scnEditor.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/model/EditorConstants.h"
#include "platform/system/Strings.h"

namespace twofold::KORVAN {
namespace {

constexpr float SWATCH_WIDTH = 56;

ui::InputField& AddField(look::Parent parent, std::string_view unit) {
    ui::InputField& field = look::InputField(parent);
    field.box().SetHeight(PropertyControl::HEIGHT);
    // The unit is the tail of a string key: "tiles" looks up editor.unit.tiles.
    if (!unit.empty()) look::Suffix(field, JXString::Get("editor.unit." + std::string(unit)));
    return field;
}

ui::InputField& AddAxisField(ui::RowLayout& row, std::string axis, std::string_view unit) {
    look::Label(row, std::move(axis), look::CAPTION);
    ui::InputField& field = AddField(row, unit);
    field.box().SetGrow();
    return field;
}

// An event cannot start after the planet has left its floor.
float WithinSweepOfSelectedFloor(float degrees) {
    // Without a single selected floor there is no sweep to limit the value by, so it passes
    // unchanged.
    const scrFloor* floor = KRVBase::editor().selectedFloor();
    if (!floor) return degrees;
    // The sweep is turned from radians into whole degrees, so a half turn gives exactly 180 in
    // spite of rounding errors. An offset of 200 then becomes 180, and one of -5 becomes 0.
    const double sweep = scrMisc::GetAngleMoved(floor->entryangle, floor->exitangle, !floor->isCCW);
    return std::clamp(degrees, 0.0f, static_cast<float>(std::nearbyint(glm::degrees(sweep))));
}

}  // namespace

void PropertyControl_Text::Build() {
    // The level description is the one text that gets several lines. It has no unit suffix and
    // does not take the fixed row height.
    const bool isProse = propertyInfo().name == EditorConstants::key_levelDesc;
    inputField_ = isProse ? look::InputField(*this, "", {.multiline = true}) : AddField(*this, propertyInfo().unit);
    inputField_->editEnded.Connect(*this, [this](const std::string& typed) { Commit(Validate(typed)); });
}

// Types other than Int and Float keep the text as typed. An angle offset is limited twice, first
// by the rules of its property and then by the selected floor.
PropertyValue PropertyControl_Text::Validate(const std::string& typed) const {
    const PropertyInfo& info = propertyInfo();
    if (info.type == PropertyType::Int) return PropertyRules::ValidInt(info, typed);
    if (info.type != PropertyType::Float) return typed;
    const float value = PropertyRules::ValidFloat(info, typed);
    return info.name == "angleOffset" ? WithinSweepOfSelectedFloor(value) : value;
}

void PropertyControl_Text::Show(const PropertyValue& value) {
    inputField_->SetText(ToString(value));
}

void PropertyControl_Color::Build() {
    ui::RowLayout& row = look::Row(*this);
    inputField_ = AddField(row, "");
    inputField_->box().SetGrow();
    inputField_->editEnded.Connect(
        *this, [this](const std::string& typed) { Commit(PropertyRules::ValidColor(propertyInfo(), typed)); });

    ui::Box& box = row.box().CreateChild("Swatch").SetSize({SWATCH_WIDTH, HEIGHT});
    auto& swatch = box.Add<ui::Panel>(Colors::White, look::CORNER_RADIUS);
    swatch.borderWidth = look::BORDER_WIDTH;
    swatch.borderColor = look::BORDER_HOVER;
    swatch_ = swatch;
    // It dims with the field.
    inputField_->contents.push_back(swatch_);
}

void PropertyControl_Color::Show(const PropertyValue& value) {
    inputField_->SetText(ToString(value));
    // The colour is read from the field and not from the value, so the swatch matches the digits
    // beside it.
    swatch_->color = JXUtils::HexToColor(inputField_->text());
}

void PropertyControl_Vector2::Build() {
    ui::RowLayout& row = look::Row(*this);
    inputX_ = AddAxisField(row, "X", propertyInfo().unit);
    inputY_ = AddAxisField(row, "Y", propertyInfo().unit);
    for (const Handle<ui::InputField>& field : {inputX_, inputY_}) {
        // Ending the edit of either field commits both axes. The axis that was not edited is taken
        // from the text in its own field.
        field->editEnded.Connect(*this, [this](const std::string&) {
            Commit(PropertyRules::ValidVector(propertyInfo(), inputX_->text(), inputY_->text()));
        });
    }
}

void PropertyControl_Vector2::Show(const PropertyValue& value) {
    // The value has to hold a Vec2, since std::get throws for any other alternative.
    const Vec2 vector = std::get<Vec2>(value);
    inputX_->SetText(Strings::FloatText(vector.x));
    inputY_->SetText(Strings::FloatText(vector.y));
}

// Other vectors show only in play.
void PropertyControl_Vector2::Refresh(const LevelEvent& evnt) const {
    RefreshPictures(evnt);
    // A track position matches in both lines: first the decorations are refreshed, and then the
    // floors themselves.
    if (evnt.eventType == LevelEventType::PositionTrack) editor().ApplyEventsToFloors();
}

void PropertyControl_Tile::Build() {
    inputField_ = AddField(*this, "tiles");
    inputField_->editEnded.Connect(*this, [this](const std::string& typed) {
        // Each handler replaces one half of the reference and takes the other from the stored
        // value. With an offset of 2 stored, typing 5 changes the offset and keeps relativeTo, and
        // pressing a button afterwards changes relativeTo and keeps the 5.
        const TileRelativeTo from = std::get<TileReference>(current()).relativeTo;
        Commit(TileReference{PropertyRules::ValidInt(propertyInfo(), typed), from});
    });
    buttons_.Build(*this, PropertyRules::Choices(propertyInfo()), [this](EnumValue from) {
        Commit(TileReference{std::get<TileReference>(current()).offset, static_cast<TileRelativeTo>(from.value)});
    });
}

void PropertyControl_Tile::Show(const PropertyValue& value) {
    const auto tile = std::get<TileReference>(value);
    inputField_->SetText(std::to_string(tile.offset));
    buttons_.Highlight(tile.relativeTo);
}

}  // namespace twofold::KORVAN
