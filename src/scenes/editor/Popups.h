// Builds the editor's popup window and what it can show. A content is a column under a heading:
//
//     PopupContent popup(editor, PopupType::ConversionError, "editor.dialog.conversion");
//     popup.Message("editor.dialog.conversionSongNotFound");
//     popup.CloseButton("editor.dialog.ok", look::ButtonKind::Primary);
#pragma once

#include <functional>
#include <string_view>

#include "editor/overlays/EditorPopups.h"
#include "foundation/look/Widgets.h"

namespace twofold {

// Adds to a content while it is built; nothing needs to keep it. All texts are given by their keys.
class PopupContent {
public:
    // `prepare` runs whenever the content is about to be shown.
    PopupContent(scnEditor& editor, PopupType type, std::string_view headingKey, std::function<void()> prepare = {});

    ui::Text& Message(std::string_view key) const;
    // Buttons gather at the right of one row, below what was added before the first of them.
    ui::Button& Button(std::string_view key, look::ButtonKind kind, std::function<void()> action);
    ui::Button& CloseButton(std::string_view key, look::ButtonKind kind = look::ButtonKind::Normal);

    // For a `prepare` that needs the widgets.
    void BeforeShowing(std::function<void()> prepare) const { popups_.SetPreparation(type_, std::move(prepare)); }

    // The parent for any other widget.
    ui::ColumnLayout& column;

private:
    EditorPopups& popups_;
    PopupType type_;
    Handle<ui::RowLayout> buttons_;
};

// `editor.popups` and `editor.files` must be there.
void BuildPopups(scnEditor& editor, ui::Box& layer);
void BuildSharingPopups(scnEditor& editor);

}  // namespace twofold
