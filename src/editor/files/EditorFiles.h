// The editor's file commands, and the automatic backup. A command that fails or is cancelled changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "foundation/KRVBase.h"

namespace twofold {

struct FileRequest;

class EditorFiles final : public KRVBase {
public:
    // Saves what is open under a new name, and goes on there with an empty level.
    void NewLevel();
    void ResetLevel();

    void OpenLevel();
    void OpenRecent();
    // False when the file holds no level.
    bool OpenLevelAt(const std::filesystem::path& path);

    void SaveLevel();
    void SaveLevelAs();
    void SaveBackup();

    void RevealInExplorer() const;
    void OpenDiscord() const;
    void AcceptAgreement() const;
    void DeclineAgreement() const;

    // Saves and backups go to `path` from now on, and the title and the chat presence name its file. The level's media
    // are not read again.
    void SetLevelPath(const std::filesystem::path& path);

    // Fills the settings inspector from the level, and brings the song's settings to the front.
    void UpdateSongAndLevelSettings() const;

    // Shows a file dialog. None when it is cancelled.
    Task<std::optional<std::filesystem::path>> AskForPath(FileRequest request);
    // The same, for a name that must end in `extension`, which is given with its dot.
    Task<std::optional<std::filesystem::path>> AskWhereToSave(FileRequest request, std::string extension);
    // Also in the frame in which a dialog closes: the editor takes no input meanwhile.
    bool dialogIsOpen() const { return dialogSeenInFrame_ && Time::frame() <= *dialogSeenInFrame_ + 1; }

    // Unlike other news, it is not dropped while a notification is showing. `file` takes the place of "[file]".
    static void Announce(std::string_view key, std::string_view file = {});

    // In real seconds.
    float backupInterval = 60;
    // The file in the level's folder that the conversion popup is about.
    std::filesystem::path songToConvert;

private:
    void OnUpdate() override;

    Task<> NewLevelCo();
    Task<> OpenLevelCo();
    Task<> SaveLevelAsCo();
    Task<std::optional<std::filesystem::path>> AskForLevelName();
    void MoveLevelTo(const std::filesystem::path& path);

    std::optional<std::int64_t> dialogSeenInFrame_;
    float secondsSinceBackup_ = 0;
    bool wasTesting_ = false;
};

}  // namespace twofold
