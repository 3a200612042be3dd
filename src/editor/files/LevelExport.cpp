/*
 * Takes the level from the export command to a finished package. ShowExportWindow opens the popup
 * for the first condition that NextStep finds unmet, or the export window when there is none.
 * ExportLevelCo then asks for a place and leaves the writing to WritePackage, which relies on the
 * level having a file of its own. MakeThumbnail stands apart from these steps.
 */
#include "editor/files/LevelExport.h"

#include "editor/files/EditorFiles.h"
#include "editor/files/LevelPackage.h"
#include "editor/files/WorkshopThumbnailMaker.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "foundation/GCS.h"
#include "foundation/save/JXFile.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/scrExtImgHolder.h"
#include "platform/device/FileDialog.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using LevelPackage::UnpackableFile;

constexpr int LARGEST_PREVIEW_PIXELS = 1024;

// The order matters, since a level without a file comes before all else. The song test minds case:
// "song.OGG" and an empty name both lead to OggEncode.
PopupType NextStep() {
    const KORVAN::LevelData& level = scnEditor::levelData();
    if (KRVBase::customLevel().levelPath.empty()) return PopupType::SaveBeforeLevelExport;
    if (!level.songFilename().ends_with(".ogg")) return PopupType::OggEncode;
    return LevelPackage::GetMissingExportParams(level).empty() ? PopupType::ExportLevel
                                                               : PopupType::MissingExportParams;
}

void WritePackage(const fs::path& package) {
    const fs::path& levelFile = KRVBase::customLevel().levelPath;
    fs::path beingWritten = levelFile;
    try {
        // The package is gathered from the level's file, so unsaved changes must reach the disk
        // first. They stay saved even if packing fails.
        JXFile::WriteAllText(levelFile, scnEditor::levelData().Encode());
        // Lets the failure notice name the file at fault: the level's until here, the package from
        // here on.
        beingWritten = package;
        Zip::Pack(package, LevelPackage::GetExportLevelFiles(levelFile));
        EditorFiles::Announce("editor.notification.levelExported");
    } catch (const UnpackableFile& file) {
        const bool missing = file.why == UnpackableFile::Why::Missing;
        EditorFiles::Announce(missing ? "editor.notification.exportMissing" : "editor.notification.exportOutside",
                              file.what());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        EditorFiles::Announce("editor.notification.exportFailed", beingWritten.filename().string());
    }
}

}  // namespace

void LevelExport::ShowExportWindow() {
    editor().files->songToConvert = scnEditor::levelData().songFilename();
    editor().popups->ShowPopup(true, NextStep(), false);
}

Task<> LevelExport::ExportLevelCo() {
    const std::string extension(GCS::levelZipExtension);
    auto ask = editor().files->AskWhereToSave(
        {.mode = FileRequest::Mode::Save,
         .title = JXString::Get("editor.dialog.exportLevel"),
         .folder = Persistence::GetLastUsedFolder(),
         .suggestedName = "level." + extension,
         .filters = {{JXString::Get("editor.dialog.korvanzipDescription"), {extension}}}},
        "." + extension);
    const std::optional<fs::path> package = co_await ask;
    if (!package) {
        Log::Info("Export cancelled!");
        co_return;
    }
    // Only once a place is chosen, so cancelling the dialog leaves the export window open.
    editor().popups->Hide();
    WritePackage(*package);
}

fs::path LevelExport::MakeThumbnail() const {
    const KORVAN::LevelData& level = scnEditor::levelData();
    const fs::path picture = customLevel().FileOfLevel(level.previewImage());
    printe("filePath: {}", picture.string());
    return thumbnailMaker->MakeThumbnail(scrExtImgHolder::LoadTexture(picture, LARGEST_PREVIEW_PIXELS),
                                         level.previewIconColor());
}

}  // namespace twofold
