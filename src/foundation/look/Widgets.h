// The game's widgets, dressed and ready. Each function adds one object, of a sensible size, under `parent`; its box()
// places it, unless the parent is a row or a column.
//
//     ui::Canvas& canvas = ui::Canvas::CreateOverlay("Menu");
//     ui::ColumnLayout& card = look::Card(canvas, 400);
//     look::Label(card, "Leave the level?", look::HEADING);
//     ui::RowLayout& answers = look::Row(card, ui::At::Right);
//     look::TextButton(answers, "Stay").clicked.Connect(menu, [&menu] { menu.Hide(); });
//     look::TextButton(answers, "Leave", look::ButtonKind::Primary);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/look/Theme.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Panel.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace twofold::look {

// An object, or any component of it. A scroll area stands for its content.
class Parent {
public:
    Parent(SceneObject& object) : object_(object) {}
    Parent(const Component& component) : object_(component.object()) {}
    Parent(const ui::ScrollArea& area) : object_(area.content->object()) {}

    ui::Box& NewBox(std::string name) const { return ui::Box::Create(std::move(name), object_); }

private:
    SceneObject& object_;
};

// A surface that stops the pointer.
ui::Panel& Panel(Parent parent, std::string name = "Panel");
// A panel that is a padded column, as high as what it holds.
ui::ColumnLayout& Card(Parent parent, float width, std::string name = "Card");
// Dims and blocks everything behind it.
ui::Image& Backdrop(Parent parent);

// Both wrap their children until they are given a size. A column stretches its children to its width.
ui::RowLayout& Row(Parent parent, Vec2 alignment = ui::At::Left, float spacing = GAP);
ui::ColumnLayout& Column(Parent parent, float spacing = GAP);
// Takes the spare room of a row or a column.
ui::Box& Spacer(Parent parent);
// A line across a column.
ui::Panel& Divider(Parent parent);
// A vertical one whose content is a column. It has no surface of its own.
ui::ScrollArea& ScrollArea(Parent parent, float spacing = GAP);

// As large as its text until it is given a size; in a column it wraps.
ui::Text& Label(Parent parent, std::string text, const TextRole& role = BODY, TextAlign alignment = TextAlign::Left);
// For a text that outlives a change of language: the Han forms and line breaks of the current one.
void FollowLanguage(ui::Text& text);
// assets/art/icons/NAME.svg
Sprite IconSprite(std::string_view name);
ui::Image& Icon(Parent parent, std::string_view name, Color color = TEXT, float size = ICON_SIZE);

enum class ButtonKind {
    Normal,
    Primary,   // the one thing to do next
    Quiet,     // no surface until it is pointed at: tool bars and lists
    Selected,  // the chosen one of several
    Danger,
};

// As wide as its label until it is given a width; the label then shrinks if it must. With an icon it reads from the
// left, as an entry of a menu does.
ui::Button& TextButton(Parent parent, std::string text, ButtonKind kind = ButtonKind::Normal,
                       std::string_view icon = {});
ui::Button& IconButton(Parent parent, std::string_view icon, ButtonKind kind = ButtonKind::Normal,
                       float size = CONTROL_HEIGHT);
// Also dresses any other control whose background is a white Panel and whose contents are white.
void Restyle(ui::Control& control, ButtonKind kind);
// These throw when the button has none.
ui::Text& LabelOf(const ui::Button& button);
ui::Image& IconOf(const ui::Button& button);

// A switch, after its label when it has one.
ui::Toggle& Toggle(Parent parent, bool isOn, std::string label = {});
ui::Slider& Slider(Parent parent, float minimum, float maximum, float value, float step = 0);
ui::Dropdown& Dropdown(Parent parent, std::vector<std::string> options = {}, int value = 0);
ui::InputField& InputField(Parent parent, std::string placeholder = {}, const ui::TextRules& rules = {});
// A dim note at the field's right end, such as a unit. The text keeps clear of it.
ui::Text& Suffix(ui::InputField& field, std::string text);

}  // namespace twofold::look
