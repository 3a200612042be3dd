#include "editor/files/EditorFiles.h"

#include "editor/EditorNotification.h"
#include "editor/files/LevelMedia.h"
#include "editor/files/LevelPackage.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "foundation/Diagnostics.h"
#include "foundation/JXConstants.h"
#include "foundation/save/JXFile.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/CustomLevel.h"
#include "platform/device/Application.h"
#include "platform/device/FileDialog.h"
#include "platform/math/Math.h"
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
        EditorFiles::Announce(failureKey);
        return false;
    }
}

// The speed change of a SetSpeed event as the mark that built-in levels write in their path.
char SpeedMark(int floor) {
    const float speed = scnEditor::floor(floor).speed;
    const float before = floor > 0 ? scnEditor::floor(floor - 1).speed : 1;
    constexpr std::pair<float, char> MARKS[] = {{2, '>'},    {1 / 0.75f, '_'}, {4, '*'},
                                                {0.5f, '<'}, {0.75f, '-'},     {0.25f, '%'}};
    for (const auto& [ratio, mark] : MARKS) {
        if (NearlyEqual(speed, before * ratio)) return mark;
    }
    return '>';
}

// For development runs: the level's path with the marks of its twirls and speed changes, to be pasted into a world.
void PrintMarkedPath() {
    std::string marked = scnEditor::levelData().pathData;
    std::size_t inserted = 0;
    for (const KORVAN::LevelEvent& evnt : scnEditor::events()) {
        const bool twirl = evnt.eventType == LevelEventType::Twirl;
        if (!twirl && evnt.eventType != LevelEventType::SetSpeed) continue;
        if (evnt.floor < 0 || evnt.floor >= scnEditor::floorCount()) continue;
        const std::size_t at = std::min(inserted + static_cast<std::size_t>(evnt.floor), marked.size());
        marked.insert(at, 1, twirl ? '/' : SpeedMark(evnt.floor));
        ++inserted;
    }
    printe("Dev Level Data: {}", marked);
}

bool SaveTo(const fs::path& path) {
    KRVBase::editor().panels->CloseMenus();
    if (!WriteLevel(path, "editor.notification.saveFailed")) return false;
    // The answer to a command, which must not wait behind other news, such as the failure of the save before.
    EditorFiles::Announce("editor.notification.levelSaved");
    if (KRVBase::isEngineEditor()) PrintMarkedPath();
    return true;
}

// Such a level is deleted when the game quits.
bool IsDownloaded(const fs::path& level) {
    return !level.empty() && LevelPackage::IsInside(level, LevelPackage::WorkingFolder());
}

// Its media would be deleted with it. Files that are at the new place already stay as they are.
void RescueMedia(const fs::path& newFolder) {
    for (const std::string& name : LevelPackage::MediaNames(scnEditor::levelData())) {
        const fs::path source = KRVBase::customLevel().FileOfLevel(name);
        const fs::path copy = newFolder / name;
        if (!Files::StaysInsideFolder(name) || !Files::IsFile(source) || Files::Exists(copy)) continue;
        try {
            Files::CreateFolder(copy.parent_path());
            Files::Copy(source, copy);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
            EditorFiles::Announce("editor.notification.importFailed");
        }
    }
}

void AdoptPath(const fs::path& path) {
    KRVBase::editor().files->SetLevelPath(path);
    if (IsDownloaded(path)) return;
    Persistence::UpdateLastUsedFolder(path);
    Persistence::UpdateLastOpenedLevel(path);
}

// After the level's data has been replaced.
void ShowWholeLevel() {
    scnEditor& editor = KRVBase::editor();
    editor.RebuildPath();
    editor.files->UpdateSongAndLevelSettings();
    KRVBase::customLevel().ReloadAssets();
    editor.UpdateDecorationSprites();
    editor.selection.SelectFirstFloor();
}

}  // namespace

void EditorFiles::Announce(std::string_view key, std::string_view file) {
    editor().notification->object().SetActive(false);
    editor().ShowNotification(JXString::Get(key, {{"[file]", JXUtils::RemoveRichTags(file)}}));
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
    auto ask = AskForLevelName();
    const std::optional<fs::path> path = co_await ask;
    if (!path || !SaveTo(*path)) co_return;
    // Before the level takes the new name, so that undo brings it back under its own.
    const auto step = editor().history.SaveState();
    MoveLevelTo(*path);
    ResetLevel();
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
    editor().panels->CloseMenus();
    std::optional<KORVAN::LevelData> read = CustomLevel::ReadLevel(path);
    if (!read) {
        Announce("editor.notification.loadingFailed");
        return false;
    }
    // Undo brings back the level that was open, as it was left and under its own name.
    const auto step = editor().history.SaveState();
    customLevel().AdoptLevel(path, std::move(*read));
    AdoptPath(path);
    ShowWholeLevel();
    Notify("editor.notification.levelLoaded");
    return true;
}

void EditorFiles::SaveLevel() {
    if (LevelPath().empty() || IsDownloaded(LevelPath())) return SaveLevelAs();
    SaveTo(LevelPath());
}

void EditorFiles::SaveLevelAs() {
    StartTask(SaveLevelAsCo());
}

Task<> EditorFiles::SaveLevelAsCo() {
    auto ask = AskForLevelName();
    const std::optional<fs::path> path = co_await ask;
    if (path && SaveTo(*path)) MoveLevelTo(*path);
}

Task<std::optional<fs::path>> EditorFiles::AskWhereToSave(FileRequest request, std::string extension) {
    while (true) {
        auto ask = AskForPath(request);
        std::optional<fs::path> path = co_await ask;
        if (!path || Strings::EndsWithIgnoringCase(path->string(), extension)) co_return path;
        *path += extension;
        if (!Files::Exists(*path)) co_return path;
        // The dialog warns only of overwriting the very name that was typed, so it must see the full one.
        request.folder = path->parent_path();
        request.suggestedName = path->filename().string();
    }
}

Task<std::optional<fs::path>> EditorFiles::AskForLevelName() {
    editor().panels->CloseMenus();
    return AskWhereToSave(LevelRequest(FileRequest::Mode::Save, "editor.dialog.saveLevel"),
                          std::string(LEVEL_EXTENSION));
}

// Once the level has been saved at `path`.
void EditorFiles::MoveLevelTo(const fs::path& path) {
    if (IsDownloaded(LevelPath())) RescueMedia(path.parent_path());
    AdoptPath(path);
}

void EditorFiles::SetLevelPath(const fs::path& path) {
    LevelPath() = path;
    editor().ShowFileName(path.filename().string());
    UpdatePresence();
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
    if (!WriteLevel(LevelPath().parent_path() / "backup.korvan", "editor.notification.backupFailed")) return;
    // A backup comes unasked, so it pushes aside only its own failure, which would otherwise stay in sight.
    if (editor().notification->IsShowing(JXString::Get("editor.notification.backupFailed"))) {
        Announce("editor.notification.backupSaved");
    } else {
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
