// Whole files in and out. A reader never waits on a pipe or fills the memory; a writer never leaves half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace twofold {

// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason);

    // The reason alone, as the system gives it: "Permission denied".
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A file that takes the place of its destination only once it is whole. Without Commit it leaves no trace.
// A destination that is a link stays one: the file at the end of its links is replaced, even one that does not exist
// yet. Everything but the destructor throws FileError.
class PendingFile {
public:
    // The destination's folder must exist, and so must that of the file that its links name.
    explicit PendingFile(std::filesystem::path destination);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    // For libraries that want to write to a path themselves.
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    void Append(std::string_view bytes);
    // Flushes the file to the disk and renames it.
    void Commit();

private:
    [[noreturn]] void Fail() const;

    // As given, for the messages.
    std::filesystem::path destination_;
    // Where the links of the destination lead.
    std::filesystem::path replaced_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    bool committed_ = false;
};

namespace Files {

inline constexpr std::uint64_t MEBIBYTE = 1 << 20;
inline constexpr std::uint64_t DEFAULT_MAX_BYTES = 256 * MEBIBYTE;

// These follow links and never throw. Pipes and devices are not files.
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

// Whether a name from outside, joined to a folder, stays in it: not empty, not absolute, no ".." and no null byte.
bool StaysInsideFolder(std::string_view name);

// A hidden name in the same folder, different with every call.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path);

// The rest throw FileError.
std::string ReadBytes(const std::filesystem::path& path, std::uint64_t maxBytes = DEFAULT_MAX_BYTES);
// Drops a leading byte-order mark.
std::string ReadText(const std::filesystem::path& path, std::uint64_t maxBytes = DEFAULT_MAX_BYTES);

// These create or replace the file through a PendingFile.
void Write(const std::filesystem::path& path, std::string_view bytes);
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

// With its missing parents.
void CreateFolder(const std::filesystem::path& path);

}  // namespace Files
}  // namespace twofold
