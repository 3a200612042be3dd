// The player's folder of custom levels: one subfolder for each, holding "main.korvan".
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/model/LevelData.h"

namespace twofold {

struct LibraryLevel {
    std::filesystem::path mainFile() const { return folder / "main.korvan"; }
    // A file that the level names. None when it is missing or lies outside the level's folder.
    std::optional<std::filesystem::path> FileNamed(const std::string& name) const;

    // The folder's name.
    std::string key;
    std::filesystem::path folder;
    // Its settings alone.
    KORVAN::LevelData data;
};

namespace LevelLibrary {

enum class SortType { Title, Author, Difficulty, DifficultyReversed };

std::filesystem::path levelsDir();

// Creates the folder when it is missing. What is hidden or holds no readable level is passed over with a warning.
std::vector<LibraryLevel> ScanLevels(const std::set<std::string>& hidden);
void Sort(std::vector<LibraryLevel>& levels, SortType sortType);

enum class ImportResult { Imported, AlreadyThere, Failed };
// Into a new subfolder named after the package. A failure leaves nothing behind.
ImportResult UnpackZip(const std::filesystem::path& zip);

// A stranger's text as it may be shown: without tags, and whole unless it is of a hostile length.
std::string Plain(std::string_view text);

struct ArtistLink {
    std::string address;
    std::string icon;
};
// From a list with commas. Every address begins with http:// or https://.
std::vector<ArtistLink> ParseLinks(std::string artistLinks);

}  // namespace LevelLibrary
}  // namespace twofold
