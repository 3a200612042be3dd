/*
 * Packs files into a zip archive and unpacks archives under limits, using libzip. Packing builds
 * the archive at a temporary path and commits it once it is closed. Unpacking inspects every entry
 * before it writes anything, then extracts into a staging folder that takes the target's place at
 * the end. Helpers report trouble through Refuse, and Pack and Unpack turn that into a FileError
 * that names the archive.
 */
#include "platform/system/Zip.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/system/Strings.h"

namespace twofold::Zip {
namespace fs = std::filesystem;
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

template <typename... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

Archive Open(const fs::path& path, int flags) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (archive) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied, because the message belongs to `error` and goes away with zip_error_fini.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Refuse("{}", reason);
}

// Deflating songs, pictures and videos takes long and gains nothing.
bool IsCompressedAlready(std::string_view name) {
    constexpr std::array ENDINGS{".ogg", ".mp3", ".png", ".jpg", ".jpeg", ".gif", ".mp4", ".mov", ".wmv", ".flv"};
    return std::ranges::any_of(ENDINGS, [&](auto ending) { return Strings::EndsWithIgnoringCase(name, ending); });
}

void Add(zip_t* archive, const Entry& entry) {
    if (!Files::StaysInsideFolder(entry.name)) Refuse("\"{}\" leaves the folder", entry.name);
    if (!Files::IsFile(entry.source)) Refuse("{} is not a file", entry.source.string());

    // Only names the file; libzip reads it when the archive is closed, so it must still be there
    // then.
    zip_source_t* source = zip_source_file(archive, entry.source.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        // The archive owns the source only once zip_file_add has succeeded; until then it must be
        // freed here.
        zip_source_free(source);
        Refuse("\"{}\": {}", entry.name, zip_strerror(archive));
    }
    if (IsCompressedAlready(entry.name)) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
}

void WriteArchive(const fs::path& path, const std::vector<Entry>& entries) {
    if (entries.empty()) Refuse("there is nothing to pack");
    Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const Entry& entry : entries) Add(archive.get(), entry);

    // Closing does the work, and frees the archive only when it succeeds.
    zip_t* closing = archive.release();
    if (zip_close(closing) == 0) return;
    // Ownership returns to the pointer, so that the archive is discarded when Refuse throws, after
    // the message has been read from it.
    archive.reset(closing);
    Refuse("{}", zip_strerror(closing));
}

struct StoredEntry {
    zip_uint64_t index = 0;
    std::string name;
    std::uint64_t size = 0;
};

bool IsFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode. A symbolic link with mode 0xA1FF gives 0xA000 and is
    // refused; 0 means that the packer stored no file type.
    const unsigned kind = attributes >> 16 & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

StoredEntry Inspect(zip_t* archive, zip_uint64_t index, const Limits& limits) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) Refuse("{}", zip_strerror(archive));

    // Some packers separate folders with backslashes.
    std::string name = Strings::Replace(status.name, "\\", "/");
    // Finds a drive letter, as in "C:/songs". This and the checks below need the slashes unified
    // first, or "..\x" would be judged as a plain name.
    const bool namesDrive = name.find(":/") == 1;
    if (namesDrive || !Files::StaysInsideFolder(name)) Refuse("\"{}\" leaves the folder", name);
    if (std::ranges::count(name, '/') > limits.maxFolderDepth) Refuse("its folders are nested too deeply");
    if (!IsFileOrFolder(archive, index)) Refuse("\"{}\" is a link or a device", name);
    return {index, std::move(name), status.size};
}

std::vector<StoredEntry> InspectAll(zip_t* archive, const Limits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > limits.maxEntries) Refuse("it has more than {} entries", limits.maxEntries);

    std::vector<StoredEntry> entries;
    std::uint64_t bytesLeft = limits.maxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        const StoredEntry& entry = entries.emplace_back(Inspect(archive, index, limits));
        // Subtracting from what is left cannot overflow, as a sum of stated sizes could. With a
        // limit of 100, sizes of 60 and 50 fail at the second, since only 40 are left.
        if (entry.size > bytesLeft) Refuse("it expands to more than {} bytes", limits.maxBytes);
        bytesLeft -= entry.size;
    }
    return entries;
}

void ExtractFile(zip_t* archive, const StoredEntry& entry, const fs::path& path) {
    // The staging folder starts empty, so whatever is here came from an earlier entry.
    if (Files::Exists(path)) Refuse("\"{}\" occurs twice", entry.name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!in) Refuse("\"{}\": {}", entry.name, zip_strerror(archive));

    std::ofstream out(path, std::ios::binary);
    std::array<char, 1 << 16> buffer{};
    std::uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(in.get(), buffer.data(), buffer.size())) {
        if (count < 0) Refuse("\"{}\": {}", entry.name, zip_file_strerror(in.get()));
        // The limits were checked against the stated sizes, which may lie.
        total += count;
        // Tested before the write, so no more than the stated size reaches the disk.
        if (total > entry.size) Refuse("\"{}\" is larger than it claims", entry.name);
        if (!out.write(buffer.data(), count)) break;
    }
    // Closing flushes the last bytes and may fail itself, so the stream is tested only afterwards.
    out.close();
    if (!out) Refuse("\"{}\" could not be written", entry.name);
}

// A hidden folder beside the target, which becomes the target in one step.
class StagingFolder {
public:
    explicit StagingFolder(const fs::path& target) : target_(fs::absolute(target).lexically_normal()) {
        // A path that ends in a slash has no file name, and its parent would be the target itself:
        // "/a/b/" becomes "/a/b".
        if (!target_.has_filename()) target_ = target_.parent_path();
        Files::CreateFolder(target_.parent_path());
        // create_directory returns false when the folder exists already, and then another name is
        // tried.
        do {
            path_ = Files::TemporaryPathBeside(target_);
        } while (!fs::create_directory(path_));
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    ~StagingFolder() {
        std::error_code ignored;
        // After Commit nothing is left at this path, and the call does nothing. Otherwise it
        // clears away a partial extraction; errors are dropped, as a destructor may run while
        // another exception is under way.
        fs::remove_all(path_, ignored);
    }

    const fs::path& path() const { return path_; }
    void Commit() { fs::rename(path_, target_); }

private:
    fs::path target_;
    fs::path path_;
};

void ExtractAll(const fs::path& path, const fs::path& folder, const Limits& limits) {
    if (!Files::IsFile(path)) Refuse("it is not a file");
    // The final rename can replace an empty folder, but not one with contents.
    if (Files::Exists(folder) && !fs::is_empty(folder)) Refuse("{} exists already", folder.string());
    const Archive archive = Open(path, ZIP_RDONLY);
    const std::vector<StoredEntry> entries = InspectAll(archive.get(), limits);

    StagingFolder staging(folder);
    for (const StoredEntry& entry : entries) {
        const fs::path place = staging.path() / entry.name;
        Files::CreateFolder(place.parent_path());
        // The name of a folder entry ends in a slash, so its place has no file name and there is
        // nothing to extract.
        if (place.has_filename()) ExtractFile(archive.get(), entry, place);
    }
    staging.Commit();
}

}  // namespace

void Pack(const fs::path& archive, const std::vector<Entry>& entries) {
    PendingFile file(archive);
    try {
        WriteArchive(file.temporaryPath(), entries);
    } catch (const std::runtime_error& error) {
        throw FileError("pack", archive, error.what());
    }
    file.Commit();
}

void Unpack(const fs::path& archive, const fs::path& folder, const Limits& limits) {
    try {
        ExtractAll(archive, folder, limits);
    } catch (const std::runtime_error& error) {
        // Errors of std::filesystem are runtime errors too and are wrapped here as well.
        throw FileError("unpack", archive, error.what());
    }
}

}  // namespace twofold::Zip
