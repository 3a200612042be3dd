/*
 * Edits the event properties that name a file, and draws the export button. A click goes through
 * BrowseFile, which needs a level that has a path, to the ChooseFile task, which waits for the
 * selector and commits its answer. A song that does not end in .ogg is handed to the conversion
 * popup instead of being committed here. The name of the property decides the medium, and with it
 * the selector, the popup and the refresh.
 */
#include "editor/inspector/controls/FileControls.h"

#include "editor/files/EditorFiles.h"
#include "editor/files/LevelExport.h"
#include "editor/files/LevelMedia.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "levels/custom/CustomLevel.h"
#include "levels/model/EditorConstants.h"

namespace twofold::KORVAN {

// Every name but the song's and the video's counts as an image, so another kind of file needs its
// own case here.
PropertyControl_File::Medium PropertyControl_File::medium() const {
    if (propertyInfo().name == EditorConstants::key_songFilename) return Medium::Song;
    return propertyInfo().name == EditorConstants::key_bgVideo ? Medium::Video : Medium::Image;
}

void PropertyControl_File::Build() {
    button_ = look::TextButton(*this, "", look::ButtonKind::Normal, "folder");
    button_->box().SetHeight(HEIGHT);
    // A file name may contain angle brackets, which rich text could take for markup.
    look::LabelOf(*button_).richText = false;
    button_->object().Add<Tooltip>("");
    button_->clicked.Connect(*this, [this] { BrowseFile(); });
    button_->rightClicked.Connect(*this, [this] {
        // An empty string stands for no file. The check keeps a right click on an empty control
        // from adding a step to the history that changes nothing.
        if (!ToString(current()).empty()) Commit(std::string());
    });
}

void PropertyControl_File::Show(const PropertyValue& value) {
    const std::string filename = ToString(value);
    ui::Text& label = look::LabelOf(*button_);
    label.text = filename.empty() ? JXString::Get("editor.chooseFile") : filename;
    label.color = filename.empty() ? look::TEXT_DIM : Colors::White;
    button_->object().Require<Tooltip>().text = filename.empty() ? "" : JXString::Get("editor.tip.removeFile");
}

void PropertyControl_File::BrowseFile() {
    if (customLevel().levelPath.empty()) return AskToSaveFirst();
    StartTask(ChooseFile());
}

void PropertyControl_File::AskToSaveFirst() const {
    PopupType type = PopupType::SaveBeforeImageImport;
    if (medium() == Medium::Song) type = PopupType::SaveBeforeSongImport;
    if (medium() == Medium::Video) type = PopupType::SaveBeforeVideoImport;
    editor().popups->ShowPopup(true, type, false);
}

Task<std::optional<std::string>> PropertyControl_File::ShowSelector() const {
    if (medium() == Medium::Song) return JXEditorUtils::ShowFileSelectorForAudio("Import Song");
    if (medium() == Medium::Video) return JXEditorUtils::ShowFileSelectorForVideo("Import Video");
    return JXEditorUtils::ShowFileSelectorForImage("Import Image");
}

Task<> PropertyControl_File::ChooseFile() {
    auto selector = ShowSelector();
    const std::optional<std::string> chosen = co_await selector;
    // No answer leaves the stored name as it is. So does choosing the same file again, which would
    // otherwise add a step to the history.
    if (!chosen) co_return;
    if (*chosen == ToString(current())) {
        printw("Old filename and new one are the same.");
    } else if (medium() == Medium::Song && !chosen->ends_with(".ogg")) {
        // The conversion names the song once it has succeeded.
        editor().files->songToConvert = *chosen;
        editor().popups->ShowPopup(true, PopupType::OggEncode, false);
    } else {
        Commit(*chosen);
    }
}

void PropertyControl_File::Refresh(const LevelEvent& evnt) const {
    if (medium() == Medium::Song) return customLevel().ReloadSong();
    if (medium() == Medium::Video) return customLevel().UpdateVideo();
    // RefreshPictures returns false for the event types outside its switch, and the background
    // sprites are updated for those. Unlike the base version, this override does not apply the
    // events to the floors.
    if (!RefreshPictures(evnt)) editor().UpdateBackgroundSprites();
}

void PropertyControl_Export::Build() {
    look::TextButton(*this, JXString::Get("editor.export"), look::ButtonKind::Primary)
        .clicked.Connect(*this, LevelExport::ShowExportWindow);
}

}  // namespace twofold::KORVAN
