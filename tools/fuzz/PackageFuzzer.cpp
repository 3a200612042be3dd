// A level package imported by the level browser's own code into the player's folder of levels, then looked through
// for its level as the editor does and read as the browser does. Whatever the archive's names say, nothing may appear
// outside the new level's folder but the package itself, the folder may hold only files and folders, and a refused
// package leaves no folder behind.
//
// An input that begins as a zip archive is taken as it is. Any other input describes the entries of an archive, which
// is packed here with names, kinds and contents as chosen, because the checksums of a real archive make it hard for
// mutations to reach past the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <set>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <zip.h>

#include "FuzzSupport.h"
#include "editor/files/LevelPackage.h"
#include "levels/model/LevelEventInfo.h"
#include "menus/browser/LevelLibrary.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/system/Files.h"
#include "platform/system/Zip.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ZIP_SIGNATURE = "PK\x03\x04";
constexpr int MOST_ENTRIES = 12;
constexpr std::size_t LONGEST_NAME = 80;
constexpr std::size_t LONGEST_CONTENT = 2048;

// Where the game sees the player's home, far below the fuzzer's own.
fs::path playerHome;

enum class Kind : std::uint8_t { File, Folder, Link, Device, Pipe };

unsigned ModeOf(Kind kind) {
    switch (kind) {
        case Kind::File: return S_IFREG | 0644;
        case Kind::Folder: return S_IFDIR | 0755;
        case Kind::Link: return S_IFLNK | 0777;
        case Kind::Device: return S_IFCHR | 0644;
        case Kind::Pipe: return S_IFIFO | 0644;
    }
    return 0;
}

// Packs the described entries with libzip directly, which writes any name it is given.
void PackDescribed(const fs::path& archivePath, FuzzedDataProvider& input) {
    int code = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) fuzz::Fail("Cannot create an archive to import");
    // The archive reads them when it is closed.
    std::list<std::string> contents;
    const int count = input.ConsumeIntegralInRange(0, MOST_ENTRIES);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        const std::string name = input.ConsumeRandomLengthString(LONGEST_NAME);
        const auto kind = static_cast<Kind>(input.ConsumeIntegralInRange(0, 4));
        const bool deflated = input.ConsumeBool();
        const std::string& content = contents.emplace_back(input.ConsumeRandomLengthString(LONGEST_CONTENT));

        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, ModeOf(kind) << 16);
        zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) zip_discard(archive);
}

std::set<fs::path> Everything(const fs::path& root) {
    std::set<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) paths.insert(entry.path());
    return paths;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto [end, _] = std::ranges::mismatch(folder, path);
    return end == folder.end();
}

void CheckImport(LevelLibrary::ImportResult result, const fs::path& target, const std::set<fs::path>& before,
                 const fs::path& package) {
    for (const fs::path& path : Everything(fuzz::Home())) {
        if (before.contains(path) || path == package || IsWithin(path, target)) continue;
        fuzz::Fail("The import wrote outside the level's folder: " + path.string());
    }
    if (result != LevelLibrary::ImportResult::Imported) {
        if (fs::exists(fs::symlink_status(target))) fuzz::Fail("A refused package left its folder behind");
        return;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_symlink() && (entry.is_regular_file() || entry.is_directory())) continue;
        fuzz::Fail("The import made something other than a file or a folder: " + entry.path().string());
    }
}

void Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace
}  // namespace twofold

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace twofold;
    fuzz::IsolateFromUser();
    fuzz::AbortOnCaughtExceptions();
    // So deep that a name climbing out of the level's folder, as far as the unpacker's limit on nesting allows, still
    // lands below the home, where the check looks.
    playerHome = fuzz::Home();
    for (int depth = 0; depth <= Zip::Limits{}.maxFolderDepth; ++depth) playerHome /= "up";
    Files::CreateFolder(playerHome);
    setenv("HOME", playerHome.c_str(), 1);
    // Reading a level's settings asks for the device's language.
    static const Engine& engine = *new Engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
    (void)engine;
    KORVAN::SetupLevelEventsInfo();
    Files::CreateFolder(LevelLibrary::levelsDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace twofold;
    const fs::path package = playerHome / "Downloads" / "level.korvanzip";
    const fs::path target = LevelLibrary::levelsDir() / "level";
    Remove(package.parent_path());
    Remove(target);
    Files::CreateFolder(package.parent_path());

    const std::string_view bytes = fuzz::AsText(data, size);
    if (bytes.starts_with(ZIP_SIGNATURE)) {
        Files::Write(package, bytes);
    } else {
        FuzzedDataProvider input(data, size);
        PackDescribed(package, input);
    }

    const std::set<fs::path> before = Everything(fuzz::Home());
    const LevelLibrary::ImportResult result = LevelLibrary::UnpackZip(package);
    CheckImport(result, target, before, package);
    if (result == LevelLibrary::ImportResult::Imported) {
        LevelPackage::FindKorvanLevelOnDirectory(target);
        LevelLibrary::ScanLevels({});
    }
    return 0;
}
