/*
 * Creates the one popup window and fills it with a column for each popup type. PopupContent is a
 * short-lived helper: its constructor makes the column and registers it with the editor's popups,
 * and its methods add texts and buttons. What outlives it are the widgets and the handlers, so
 * those must hold on to the editor or the popups and not to the helper. BuildPopups has to set the
 * window before the first content is made.
 */
#include "scenes/editor/Popups.h"

#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "foundation/strings/JXString.h"

namespace twofold {
namespace {

using look::ButtonKind;

constexpr float WINDOW_WIDTH = 520;
constexpr float MESSAGE_LINE_SPACING = 1.15f;

void BuildSaveFirst(scnEditor& editor, PopupType type, std::string_view messageKey) {
    PopupContent popup(editor, type, "editor.dialog.saveFirst");
    popup.Message(messageKey);
    popup.CloseButton("editor.dialog.notNow");
    popup.Button("editor.dialog.saveNow", ButtonKind::Primary, [&editor] {
        // The popup closes after SaveLevelAs has returned; the import or export that led here is
        // not resumed by this handler.
        editor.files->SaveLevelAs();
        editor.popups->Hide();
    });
}

// Has no close button, so the buttons offer just declining or accepting. Its preparation first
// puts away the event picker and both inspectors.
void BuildAgreement(scnEditor& editor) {
    PopupContent popup(editor, PopupType::CopyrightWarning, "editor.agreement.heading", [&editor] {
        editor.panels->ShowEventPicker(false);
        editor.settingsPanel->ShowInspector(false, false);
        editor.inspectorPanel->ShowInspector(false, false);
    });
    popup.Message("editor.agreement");
    popup.Button("editor.agreement.decline", ButtonKind::Normal, [&editor] { editor.files->DeclineAgreement(); });
    popup.Button("editor.agreement.accept", ButtonKind::Primary, [&editor] { editor.files->AcceptAgreement(); });
}

// One builder serves success and failure, which differ in their message alone.
void BuildConversionResult(scnEditor& editor, PopupType type, std::string_view messageKey) {
    PopupContent popup(editor, type, "editor.dialog.conversion");
    popup.Message(messageKey);
    popup.CloseButton("editor.dialog.ok", ButtonKind::Primary);
}

}  // namespace

PopupContent::PopupContent(scnEditor& editor, PopupType type, std::string_view headingKey,
                           std::function<void()> prepare)
    : column(look::Column(*editor.popups->popupWindow, 2 * look::GAP)), popups_(*editor.popups), type_(type) {
    look::Label(column, JXString::Get(headingKey), look::HEADING);
    popups_.AddContent(type, column.object(), std::move(prepare));
}

ui::Text& PopupContent::Message(std::string_view key) const {
    ui::Text& message = look::Label(column, JXString::Get(key));
    message.lineSpacing = MESSAGE_LINE_SPACING;
    return message;
}

ui::Button& PopupContent::Button(std::string_view key, ButtonKind kind, std::function<void()> action) {
    // The row is made with the first button, so it lands below the texts added before it, and
    // later buttons join it. Anything added to the column afterwards ends up under the buttons.
    if (!buttons_) {
        buttons_ = look::Row(column, ui::At::Right);
        buttons_->padding.top = look::GAP;
    }
    ui::Button& button = look::TextButton(*buttons_, JXString::Get(key), kind);
    // Connected on behalf of the popups, which stay, while this helper is gone once its builder
    // returns.
    button.clicked.Connect(popups_, std::move(action));
    return button;
}

ui::Button& PopupContent::CloseButton(std::string_view key, ButtonKind kind) {
    // Captures the popups themselves and not `this`, which would dangle by the time of a click.
    return Button(key, kind, [&popups = popups_] { popups.Hide(); });
}

void BuildPopups(scnEditor& editor, ui::Box& layer) {
    ui::Image& backdrop = look::Backdrop(layer);
    backdrop.color = Colors::Black;
    editor.popups->popupPanel = backdrop;
    // Every content becomes a child of this card, so it must be assigned before the builders below
    // run.
    editor.popups->popupWindow = look::Card(backdrop, WINDOW_WIDTH, "PopupWindow").box().Add<ui::Group>();

    BuildSaveFirst(editor, PopupType::SaveBeforeSongImport, "editor.dialog.saveBeforeImportingSounds");
    BuildSaveFirst(editor, PopupType::SaveBeforeImageImport, "editor.dialog.saveBeforeImportingImages");
    BuildSaveFirst(editor, PopupType::SaveBeforeVideoImport, "editor.dialog.saveBeforeImportingVideos");
    BuildSaveFirst(editor, PopupType::SaveBeforeLevelExport, "editor.dialog.saveBeforeLevelExport");
    BuildAgreement(editor);
    BuildSharingPopups(editor);
    BuildConversionResult(editor, PopupType::ConversionSuccesful, "editor.dialog.conversionSuccessful");
    BuildConversionResult(editor, PopupType::ConversionError, "editor.dialog.conversionSongNotFound");
    // Hides the backdrop together with the window inside it until a popup is shown.
    backdrop.object().SetActive(false);
}

}  // namespace twofold
