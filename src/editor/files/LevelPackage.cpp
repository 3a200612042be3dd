/*
 * Lists what goes into a level's package, finds the level in an unpacked one, and gives downloads
 * a place on the disk. GetExportLevelFiles starts with the level file and its parts, then reads
 * each of them for media names, and CheckPackable tests parts and media before they are listed.
 * DownloadPlace takes the path that GetDataPathFromURL makes of an address and numbers it until
 * file and folder are both free.
 */
#include "editor/files/LevelPackage.h"

#include <tuple>

#include <fmt/format.h>

#include "foundation/save/Persistence.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Files.h"

namespace twofold::LevelPackage {
namespace {

namespace fs = std::filesystem;
using KORVAN::LevelData;

// Export gives the level file this name, and FindKorvanLevelOnDirectory prefers it, so both depend
// on the one constant.
constexpr std::string_view MAIN_FILE = "main.korvan";
// Counted in bytes. A number and "_unzip" may still be added to the name, and common file systems
// stop at 255.
constexpr size_t LONGEST_DOWNLOAD_NAME = 200;

// "level.zip" as "level-2.zip", so that the kind of file still shows.
fs::path NumberedName(const fs::path& path, int number) {
    return path.parent_path() / fmt::format("{}-{}{}", path.stem().string(), number, path.extension().string());
}

// What is needed to play the level, without the preview pictures, which MediaNames adds.
std::vector<std::string> PlayedMedia(const LevelData& level) {
    std::vector<std::string> names{level.bgImage(), level.songFilename(), level.bgVideo()};
    for (const KORVAN::LevelEvent& evnt : level.levelEvents) {
        if (evnt.eventType == LevelEventType::CustomBackground) names.push_back(evnt.GetString("bgImage"));
        if (evnt.eventType == LevelEventType::AddDecoration) names.push_back(evnt.GetString("decorationImage"));
    }
    // A setting left blank gives an empty name. It must go, or the export would look for a file
    // without a name.
    std::erase(names, "");
    return names;
}

void CheckPackable(const fs::path& folder, const std::string& name) {
    using enum UnpackableFile::Why;
    // The second test follows links.
    if (!Files::StaysInsideFolder(name) || !IsInside(folder / name, folder)) throw UnpackableFile(name, OutsideFolder);
    if (!Files::IsFile(folder / name)) throw UnpackableFile(name, Missing);
}

}  // namespace

std::vector<std::string_view> GetMissingExportParams(const LevelData& level) {
    std::vector<std::string_view> missing;
    if (level.song().empty()) missing.push_back("song");
    if (level.artist().empty()) missing.push_back("artist");
    if (level.author().empty()) missing.push_back("author");
    if (level.previewImage().empty()) missing.push_back("previewImage");
    return missing;
}

std::vector<std::string> MediaNames(const LevelData& level) {
    std::vector<std::string> names{level.previewImage(), level.previewIcon(), level.artistPermission()};
    std::erase(names, "");
    std::ranges::move(PlayedMedia(level), std::back_inserter(names));
    return names;
}

std::vector<Zip::Entry> GetExportLevelFiles(const fs::path& levelFile) {
    const fs::path folder = levelFile.parent_path();
    std::vector<Zip::Entry> entries{{std::string(MAIN_FILE), levelFile}};
    for (const fs::path& part : CustomLevel::GetWorldPaths(levelFile, true, false)) {
        CheckPackable(folder, part.filename());
        // The size is 1 when the first part is added, so the parts become "sub1.korvan",
        // "sub2.korvan" and so on.
        entries.push_back({fmt::format("sub{}.korvan", entries.size()), part});
    }

    // The count is fixed before the loop, because media are appended to the same list and must not
    // be read as levels. Entries are reached by index, since push_back may move them.
    for (size_t i = 0, levels = entries.size(); i < levels; ++i) {
        LevelData level;
        level.Setup();
        // A level that does not load stays in the package, but adds no media.
        if (!level.LoadLevel(entries[i].source)) continue;
        for (const std::string& name : i == 0 ? MediaNames(level) : PlayedMedia(level)) {
            // "./a.png" and "a.png" both become "a.png", so the picture is packed once.
            const std::string plain = fs::path(name).lexically_normal();
            if (std::ranges::count(entries, plain, &Zip::Entry::name) > 0) continue;
            CheckPackable(folder, name);
            entries.push_back({plain, folder / name});
        }
    }
    return entries;
}

std::optional<fs::path> FindKorvanLevelOnDirectory(const fs::path& folder) {
    std::vector<fs::path> levels;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // An archive made on macOS can hold "._main.korvan" beside the real file, and the leading
        // dot rules it out.
        if (entry.is_regular_file() && name.ends_with(".korvan") && !name.starts_with('.')) levels.push_back(entry);
    }
    if (levels.empty()) return std::nullopt;
    // False sorts before true, so "b/main.korvan" wins over "a.korvan". Among equals the smallest
    // path wins, which makes the choice independent of the order in which the folder is read.
    return std::ranges::min(levels, {},
                            [](const fs::path& path) { return std::tuple(path.filename() != MAIN_FILE, path); });
}

fs::path WorkingFolder() {
    return Persistence::DataPath() / "Temp";
}

bool IsInside(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    // relative() resolves links in both paths first, so a link in the folder that leads elsewhere
    // gives a path with "..". A path that cannot be resolved counts as outside.
    const fs::path relative = fs::relative(file, folder, error);
    return !error && Files::StaysInsideFolder(relative.native());
}

fs::path GetDataPathFromURL(std::string_view url) {
    // Without a slash rfind gives npos, and adding 1 makes it 0, so the whole text is the name.
    // "files/level.zip?x=1" ends up as "level.zipx1".
    std::string name(url.substr(url.rfind('/') + 1));
    std::erase_if(name, [](char letter) { return letter == '?' || letter == '='; });
    const bool usable = Files::StaysInsideFolder(name) && name != "." && name.size() <= LONGEST_DOWNLOAD_NAME;
    return WorkingFolder() / (usable ? name : "download");
}

DownloadPlace::DownloadPlace(std::string_view url) {
    const fs::path first = GetDataPathFromURL(url);
    Files::CreateFolder(first.parent_path());
    for (int number = 1;; ++number) {
        package_ = number == 1 ? first : NumberedName(first, number);
        folder_ = package_.string() + "_unzip";
        std::error_code error;
        // Creating the folder is what claims the name: create_directory returns true for just one
        // caller, and false without an error when the folder is there already. Then the next
        // number is tried.
        if (!Files::Exists(package_) && fs::create_directory(folder_, error)) return;
        // A file of that name takes the place as well as a folder does.
        if (error && error != std::errc::file_exists) throw FileError("make", folder_, error.message());
    }
}

DownloadPlace::~DownloadPlace() {
    if (kept_) return;
    // A destructor must not throw, so failures are dropped. The package may never have been
    // written, which is no error for remove.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    fs::remove(package_, ignored);
}

}  // namespace twofold::LevelPackage
