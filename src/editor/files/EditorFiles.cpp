#include "editor/files/EditorFiles.h"

#include "editor/EditorNotification.h"
#include "editor/files/LevelMedia.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "foundation/JXConstants.h"
#include "foundation/save/JXFile.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/device/Application.h"
#include "platform/device/FileDialog.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/ui/Interface.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LEVEL_EXTENSION = ".korvan";

fs::path& LevelPath() {
    return KRVBase::customLevel().levelPath;
}

void Notify(std::string_view key) {
    KRVBase::editor().ShowNotification(JXString::Get(key));
}

void UpdatePresence() {
    if (Singletons::chatPresence) Singletons::chatPresence->UpdatePresence();
}

FileRequest LevelRequest(FileRequest::Mode mode, std::string_view titleKey) {
    return {.mode = mode,
            .title = JXString::Get(titleKey),
            .folder = Persistence::GetLastUsedFolder(),
            .suggestedName = mode == FileRequest::Mode::Save ? "level.korvan" : "",
            .filters = {{JXString::Get("editor.dialog.levelFileFormat"), {std::string(LEVEL_EXTENSION.substr(1))}}}};
}

bool WriteLevel(const fs::path& path, std::string_view failureKey) {
    try {
        JXFile::WriteAllText(path, scnEditor::levelData().Encode());
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        EditorFiles::ReportFailure(failureKey);
        return false;
    }
}

bool SaveTo(const fs::path& path) {
    KRVBase::editor().panels->CloseMenus();
    if (!WriteLevel(path, "editor.notification.saveFailed")) return false;
    Notify("editor.notification.levelSaved");
    return true;
}

void AdoptPath(const fs::path& path) {
    LevelPath() = path;
    KRVBase::editor().ShowFileName(path.filename().string());
    Persistence::UpdateLastUsedFolder(path);
    Persistence::UpdateLastOpenedLevel(path);
    UpdatePresence();
}

// After the level's data has been replaced.
void ShowWholeLevel() {
    scnEditor& editor = KRVBase::editor();
    editor.RemakePath();
    editor.files->UpdateSongAndLevelSettings();
    KRVBase::customLevel().ReloadAssets();
    editor.UpdateDecorationSprites();
    editor.selection.SelectFirstFloor();
}

}  // namespace

void EditorFiles::ReportFailure(std::string_view key) {
    editor().notification->object().SetActive(false);
    Notify(key);
}

Task<std::optional<fs::path>> EditorFiles::AskForPath(FileRequest request) {
    const std::unique_ptr<FileDialog> dialog = FileDialog::Show(request);
    do {
        dialogSeenInFrame_ = Time::frame();
        co_await NextFrame();
    } while (!dialog->Poll());
    if (dialog->paths().empty() || dialog->paths().front().empty()) co_return std::nullopt;
    co_return JXEditorUtils::PlainPath(dialog->paths().front().string());
}

void EditorFiles::NewLevel() {
    ui::ClearFocus();
    StartTask(NewLevelCo());
}

Task<> EditorFiles::NewLevelCo() {
    Task<bool> save = SaveUnderChosenName();
    if (co_await save) ResetLevel();
}

void EditorFiles::ResetLevel() {
    const auto step = editor().history.Unrecorded();
    scnEditor::levelData().Setup();
    scnEditor::events().clear();
    ShowWholeLevel();
    Notify("editor.notification.levelReset");
}

void EditorFiles::OpenLevel() {
    editor().PauseIfUnpaused();
    StartTask(OpenLevelCo());
}

Task<> EditorFiles::OpenLevelCo() {
    auto ask = AskForPath(LevelRequest(FileRequest::Mode::Open, "editor.dialog.openFile"));
    if (const std::optional<fs::path> path = co_await ask) OpenLevelAt(*path);
}

void EditorFiles::OpenRecent() {
    const fs::path recent = Persistence::GetLastOpenedLevel();
    if (JXFile::Exists(recent)) OpenLevelAt(recent);
}

bool EditorFiles::OpenLevelAt(const fs::path& path) {
    const auto step = editor().history.Unrecorded();
    editor().panels->CloseMenus();
    const fs::path previous = LevelPath();
    if (!customLevel().LoadLevel(path)) {
        // Otherwise the next save would overwrite the file that could not be read.
        LevelPath() = previous;
        ReportFailure("editor.notification.loadingFailed");
        return false;
    }
    AdoptPath(LevelPath());
    ShowWholeLevel();
    Notify("editor.notification.levelLoaded");
    return true;
}

void EditorFiles::SaveLevel() {
    if (LevelPath().empty()) return SaveLevelAs();
    SaveTo(LevelPath());
}

void EditorFiles::SaveLevelAs() {
    StartTask(SaveLevelAsCo());
}

Task<> EditorFiles::SaveLevelAsCo() {
    Task<bool> save = SaveUnderChosenName();
    co_await save;
}

Task<bool> EditorFiles::SaveUnderChosenName() {
    editor().panels->CloseMenus();
    FileRequest request = LevelRequest(FileRequest::Mode::Save, "editor.dialog.saveLevel");
    std::optional<fs::path> path;
    while (true) {
        auto ask = AskForPath(request);
        path = co_await ask;
        if (!path) co_return false;
        if (Strings::EndsWithIgnoringCase(path->string(), LEVEL_EXTENSION)) break;
        *path += LEVEL_EXTENSION;
        if (!Files::Exists(*path)) break;
        // The dialog warns only of overwriting the very name that was typed, so it must see the full one.
        request.folder = path->parent_path();
        request.suggestedName = path->filename().string();
    }
    if (!SaveTo(*path)) co_return false;
    AdoptPath(*path);
    co_return true;
}

// A play-test cannot change the level and must not stutter, so it gets one backup as it begins.
void EditorFiles::OnUpdate() {
    const bool testing = scnEditor::playMode();
    const bool testBegan = !std::exchange(wasTesting_, testing) && testing;
    if (!testing) secondsSinceBackup_ += Time::unscaledDelta();
    if (testBegan || secondsSinceBackup_ >= backupInterval) SaveBackup();
}

void EditorFiles::SaveBackup() {
    secondsSinceBackup_ = 0;
    if (LevelPath().empty()) return;
    if (WriteLevel(LevelPath().parent_path() / "backup.korvan", "editor.notification.backupFailed")) {
        Notify("editor.notification.backupSaved");
    }
}

void EditorFiles::RevealInExplorer() const {
    if (!LevelPath().empty()) Application::Reveal(LevelPath());
}

void EditorFiles::OpenDiscord() const {
    const std::string& page = gc().addresses.communityPage;
    if (!page.empty()) Application::OpenAddress(page);
}

void EditorFiles::AcceptAgreement() const {
    editor().popups->ShowPopup(false, PopupType::CopyrightWarning, true);
    Persistence::SetAcceptedAgreement(true);
    Persistence::Save();
    editor().panels->ShowEventPicker(true);
    editor().settingsPanel->ShowInspector(true, false);
}

void EditorFiles::DeclineAgreement() const {
    scrController::QuitToMainMenu();
}

// The other groups are filled when their tabs are chosen.
void EditorFiles::UpdateSongAndLevelSettings() const {
    editor().settingsPanel->ShowPanel(LevelEventType::SongSettings, 0);
}

}  // namespace twofold
