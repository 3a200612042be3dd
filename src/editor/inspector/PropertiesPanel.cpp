/*
 * Builds a form from a type's description and fills it from an event. Init makes a row for each
 * property that can be shown, and AddRow picks the control by the property's type and remembers
 * the row's parts. SetProperties later hands each control its value and then has
 * ToggleOthersEnabled lock the rows that do not apply. The rows point into the description, so it
 * has to outlive the panel and its properties must stay where they are in memory.
 */
#include "editor/inspector/PropertiesPanel.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/inspector/PropertyRules.h"
#include "editor/inspector/controls/ChoiceControls.h"
#include "editor/inspector/controls/FileControls.h"
#include "editor/inspector/controls/TypedControls.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/overlays/PropertyHelp.h"
#include "editor/scnEditor.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"

namespace twofold::KORVAN {
namespace {

constexpr look::TextRole LABEL{15};
constexpr float HEADER_HEIGHT = 24;
constexpr float HELP_ICON_SIZE = 18;
constexpr float DISABLED_LABEL_ALPHA = 0.4f;

// Empty when there is none.
std::string OptionalText(const std::string& key) {
    bool exists = false;
    return JXString::GetWithCheck(key, exists);
}

// Bool and Enum share a control, since both are a choice from a list of names. Types without a
// case of their own, such as Int, Float and String, are typed as text.
PropertyControl& AddControl(ui::Box& box, PropertyType type) {
    switch (type) {
        case PropertyType::Bool:
        case PropertyType::Enum: return box.Add<PropertyControl_Toggle>();
        case PropertyType::Color: return box.Add<PropertyControl_Color>();
        case PropertyType::File: return box.Add<PropertyControl_File>();
        case PropertyType::Vector2: return box.Add<PropertyControl_Vector2>();
        case PropertyType::Tile: return box.Add<PropertyControl_Tile>();
        case PropertyType::Export: return box.Add<PropertyControl_Export>();
        case PropertyType::Rating: return box.Add<PropertyControl_Rating>();
        default: return box.Add<PropertyControl_Text>();
    }
}

void AddHelpButton(ui::RowLayout& header, const std::string& propertyName) {
    // The key holds no event type, so properties of the same name share one help text in every
    // form.
    const std::string key = "editor." + propertyName + ".help";
    const HelpTopic topic{OptionalText(key), OptionalText(key + ".buttonText"), OptionalText(key + ".buttonURL")};
    // The text decides whether there is a button at all. The other two entries may be missing.
    if (topic.text.empty()) return;
    ui::Button& button = look::IconButton(header, "help", look::ButtonKind::Quiet, HEADER_HEIGHT);
    look::IconOf(button).box().SetSize(Vec2(HELP_ICON_SIZE));
    button.contentColors.normal = look::TEXT_DIM;
    // The topic is copied into the handler, as the local one is gone by the time of a click.
    button.clicked.Connect(button,
                           [&button, topic] { KRVBase::editor().popups->propertyHelp->Show(button.box(), topic); });
}

}  // namespace

void PropertiesPanel::Init(InspectorPanel& panel, LevelEventInfo& levelEventInfo) {
    inspectorPanel_ = panel;
    info_ = &levelEventInfo;
    ui::ScrollArea& area = look::ScrollArea(*this, look::GAP);
    area.box().Fill({0, 0, 2, 0});
    // The bar lies in the margin, so that the rows are as wide with it as without.
    area.barRoom = 0;
    // The third padding is 2 smaller to make up for the 2 units that the area itself leaves free
    // there, so the rows have 2 * GAP on both sides.
    area.content->object().Require<ui::ColumnLayout>().padding = {2 * look::GAP, look::GAP, 2 * look::GAP - 2,
                                                                  look::GAP};

    const std::string description = OptionalText("editor." + levelEventInfo.name + ".description");
    if (!description.empty()) look::Label(area, description, look::CAPTION);
    for (PropertyInfo& info : levelEventInfo.propertiesInfo) {
        // A property skipped here has no entry in properties_, so filling and locking pass it by
        // as well.
        if (info.controlType != ControlType::Hidden && info.type != PropertyType::NotAssigned) {
            AddRow(*area.content, info);
        }
    }
}

void PropertiesPanel::AddRow(ui::Box& content, PropertyInfo& info) {
    ui::ColumnLayout& row = look::Column(content, 1);
    row.object().name = info.name;
    ui::RowLayout& header = look::Row(row);
    ui::Text& label = look::Label(header, PropertyRules::Label(info), LABEL);
    label.box().SetGrow();
    // A row without a label gets no fixed header height, so that it does not hold an empty line
    // open above its control.
    if (!label.text.empty()) header.box().SetHeight(HEADER_HEIGHT);
    AddHelpButton(header, info.name);

    ui::Box& container = look::Column(row, look::GAP / 2).box();
    container.object().name = "Control";
    PropertyControl& control = AddControl(container, info.type);
    control.Setup(info, *this);
    // The group that locks the row sits on the control's container and not on the row, so the help
    // button still works while the property is disabled.
    properties_.push_back({&info, label, container.Add<ui::Group>(), control});
}

LevelEvent* PropertiesPanel::selectedEvent() const {
    LevelEvent* evnt = inspectorPanel_->selectedEvent();
    // The inspector has one selected event but a panel for each type. The comparison makes the
    // panels of other types answer null, so that their controls cannot take that event for their
    // own.
    return evnt && evnt->eventType == info_->type ? evnt : nullptr;
}

void PropertiesPanel::SetProperties(const LevelEvent& levelEvent) const {
    for (const Property& row : properties_) {
        // A property that the event does not hold is passed over, and its control is left as it
        // is.
        if (const PropertyValue* value = levelEvent.Find(row.info->name)) row.control->Show(*value);
    }
    ToggleOthersEnabled(levelEvent);
}

void PropertiesPanel::ToggleOthersEnabled(const LevelEvent& levelEvent) const {
    for (const Property& row : properties_) {
        // The rule reads the event's stored values and not the other rows, so the order of the
        // rows does not matter, and a locked row's value still counts in the conditions of others.
        const bool enabled = PropertyRules::CheckIfEnabled(*row.info, levelEvent);
        // Written to the type's shared description, not to the event: it reflects the event that
        // was checked last.
        row.info->isEnabled = enabled;
        row.lock->interactable = enabled;
        row.label->SetAlpha(enabled ? 1 : DISABLED_LABEL_ALPHA);
    }
}

}  // namespace twofold::KORVAN
