/*
 * Finds, reads, sorts and unpacks the player's custom levels, and prepares what their authors
 * wrote for display. A scan goes through the subfolders and keeps the settings of each level that
 * can be read; sorting then orders that list in place. Names, texts and links come from the level
 * files, so they pass through FileNamed(), Plain() and ParseLinks() before use. Nothing is kept
 * between calls: the lists belong to the caller.
 */
#include "menus/browser/LevelLibrary.h"

#include <algorithm>
#include <compare>

#include "foundation/util/JXUtils.h"
#include "platform/system/Collation.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"
#include "platform/system/Zip.h"

namespace twofold {

namespace fs = std::filesystem;

std::optional<fs::path> LibraryLevel::FileNamed(const std::string& name) const {
    // The name is checked before the disk is asked, so one like "../other/a.png" is refused
    // whether or not such a file exists.
    if (!Files::StaysInsideFolder(name) || !Files::IsFile(folder / name)) return std::nullopt;
    return folder / name;
}

namespace LevelLibrary {
namespace {

// Far beyond what anyone writes, and only there so that a hostile file cannot stall the card's layout.
constexpr size_t LONGEST_TEXT_CHARACTERS = 10'000;
constexpr size_t MOST_LINKS = 100;

std::optional<LibraryLevel> Read(const fs::path& folder) {
    LibraryLevel level{.key = folder.filename(), .folder = folder};
    level.data.Setup();
    if (!level.data.LoadLevel(level.mainFile())) return std::nullopt;
    // The browser needs only the settings. New empty values are assigned because clearing a vector
    // or string would keep its memory.
    level.data.levelEvents = std::vector<KORVAN::LevelEvent>();
    level.data.pathData = std::string();
    return level;
}

std::weak_ordering Order(const KORVAN::LevelData& a, const KORVAN::LevelData& b, SortType sortType) {
    // The chosen key decides first, and ties fall through to artist and then song. In reversed
    // difficulty a 9 comes before a 4, and two 9s are ordered by artist. Title has no key of its
    // own in front, so difficulty is its last tie-break.
    std::weak_ordering order = std::weak_ordering::equivalent;
    if (sortType == SortType::Author) order = Collation::Compare(a.author(), b.author());
    if (sortType == SortType::Difficulty) order = a.difficulty() <=> b.difficulty();
    if (sortType == SortType::DifficultyReversed) order = b.difficulty() <=> a.difficulty();
    if (std::is_eq(order)) order = Collation::Compare(a.artist(), b.artist());
    if (std::is_eq(order)) order = Collation::Compare(a.song(), b.song());
    if (std::is_eq(order) && sortType == SortType::Title) order = a.difficulty() <=> b.difficulty();
    return order;
}

std::string IconOf(std::string_view link) {
    for (const std::string_view prefix : {"https://", "http://", "www."}) {
        if (link.starts_with(prefix)) link.remove_prefix(prefix.size());
    }
    const auto parts = Strings::Split(link, '.');
    // These two are also looked for in second place, since the first part may be a subdomain, as
    // in "artist.bandcamp.com".
    if (parts.size() > 1 && (parts[1] == "bandcamp" || parts[1] == "spotify")) return std::string(parts[1]);
    for (const std::string_view known : {"youtube", "spotify", "bandcamp", "twitter", "soundcloud"}) {
        if (parts[0] == known) return std::string(known);
    }
    return parts[0] == "youtu" ? "youtube" : "link_white";
}

}  // namespace

fs::path levelsDir() {
    return Folders::Documents() / "Twofold Orbit" / "Levels";
}

std::vector<LibraryLevel> ScanLevels(const std::set<std::string>& hidden) {
    std::error_code error;
    if (!Files::IsFolder(levelsDir())) {
        Log::Warning("First time launching CLS, making directory");
        fs::create_directories(levelsDir(), error);
    }
    // Directory order is unspecified. The set puts the folders in path order, which the stable
    // sort later keeps among equal levels.
    std::set<fs::path> folders;
    // With an error code, a failure ends the listing instead of throwing, and the levels found so
    // far are still returned.
    for (fs::directory_iterator entry(levelsDir(), error), end; entry != end; entry.increment(error)) {
        if (Files::IsFolder(*entry)) folders.insert(*entry);
    }

    std::vector<LibraryLevel> levels;
    for (const fs::path& folder : folders) {
        if (hidden.contains(folder.filename()) || !Files::IsFile(folder / "main.korvan")) {
            Log::Warning("Invalid world format at {}!", folder.string());
        } else if (std::optional<LibraryLevel> level = Read(folder)) {
            levels.push_back(std::move(*level));
        } else {
            Log::Warning("Invalid level at {}!", (folder / "main.korvan").string());
        }
    }
    return levels;
}

void Sort(std::vector<LibraryLevel>& levels, SortType sortType) {
    std::ranges::stable_sort(levels,
                             [=](const auto& a, const auto& b) { return std::is_lt(Order(a.data, b.data, sortType)); });
}

ImportResult UnpackZip(const fs::path& zip) {
    // "Song.zip" goes to the folder "Song". If anything has that name already, it is left
    // untouched and nothing is unpacked.
    const fs::path target = levelsDir() / zip.stem();
    if (Files::Exists(target)) {
        Log::Warning("Level not unpacked: Directory already exists!");
        return ImportResult::AlreadyThere;
    }
    try {
        Files::CreateFolder(levelsDir());
        Zip::Unpack(zip, target);
        return ImportResult::Imported;
    } catch (const FileError& error) {
        Log::Error("Unzip failed: {}", error.what());
        return ImportResult::Failed;
    }
}

std::string Plain(std::string_view text) {
    // Cut first, then stripped, so that the search for tags has a bounded length too.
    return JXUtils::RemoveRichTags(Utf8::Prefix(text, LONGEST_TEXT_CHARACTERS));
}

std::vector<ArtistLink> ParseLinks(std::string artistLinks) {
    // Authors may write "a.com, b.com"; without this the second link would begin with a space.
    std::erase(artistLinks, ' ');
    std::vector<ArtistLink> links;
    for (const std::string_view link : Strings::Split(artistLinks, ',')) {
        if (links.size() == MOST_LINKS) break;
        if (link.empty()) continue;
        const bool whole = link.starts_with("http://") || link.starts_with("https://");
        links.push_back({(whole ? "" : "https://") + std::string(link), IconOf(link)});
    }
    return links;
}

}  // namespace LevelLibrary
}  // namespace twofold
