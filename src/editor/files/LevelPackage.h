// What goes into a level's package, and how a level is found in an unpacked one. docs/level-format.md has the format.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/model/LevelData.h"
#include "platform/system/Zip.h"

namespace twofold::LevelPackage {

// A file that the level names cannot go into its package.
struct UnpackableFile : std::runtime_error {
    enum class Why { Missing, OutsideFolder };

    UnpackableFile(const std::string& name, Why reason) : std::runtime_error(name), why(reason) {}

    Why why;
};

// The keys of the settings that must be filled in first.
std::vector<std::string_view> GetMissingExportParams(const KORVAN::LevelData& level);

// The pictures, the song and the video, as the level names them.
std::vector<std::string> MediaNames(const KORVAN::LevelData& level);

// The level file, its parts and their media, each once. Only files inside the level's folder are ever listed: a level
// from a stranger could name any file on the disk. Throws UnpackableFile.
std::vector<Zip::Entry> GetExportLevelFiles(const std::filesystem::path& levelFile);

// The main file if there is one. Hidden files are never chosen.
std::optional<std::filesystem::path> FindKorvanLevelOnDirectory(const std::filesystem::path& folder);

// Holds downloads and the thumbnail, and is removed when the game quits.
std::filesystem::path WorkingFolder();
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder);

// Always a plain name in the working folder, whatever the address.
std::filesystem::path GetDataPathFromURL(std::string_view url);

// A download's own file and unpack folder in the working folder. Undo can go back to a level opened from any earlier
// download, so no other download takes these while they are there: a name that is taken gets a number, as
// "level-2.zip" beside "level.zip". The folder is made, empty, to hold the place; both go with the place unless kept.
class DownloadPlace {
public:
    // Throws FileError when the working folder takes no folder.
    explicit DownloadPlace(std::string_view url);
    DownloadPlace(const DownloadPlace&) = delete;
    DownloadPlace& operator=(const DownloadPlace&) = delete;
    ~DownloadPlace();

    const std::filesystem::path& package() const { return package_; }
    const std::filesystem::path& folder() const { return folder_; }

    // For the level opened from it. The unpacking's thread may be the one that drops the place last.
    void Keep() { kept_ = true; }

private:
    std::filesystem::path package_;
    std::filesystem::path folder_;
    std::atomic<bool> kept_ = false;
};

}  // namespace twofold::LevelPackage
