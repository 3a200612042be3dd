/*
 * Forwards whole-file reads, writes, copies and folder work to Files and PendingFile, and adds the
 * byte-order mark, the overwrite check and the refusal to delete folders.
 */
#include "foundation/save/JXFile.h"

#include "platform/system/Utf8.h"

namespace twofold {
namespace fs = std::filesystem;

bool JXFile::Exists(const fs::path& path) {
    return Files::IsFile(path);
}

std::string JXFile::ReadAllText(const fs::path& path) {
    return Files::ReadText(path);
}

void JXFile::WriteAllText(const fs::path& path, std::string_view text) {
    PendingFile file(path);
    // Must be appended first, since a byte-order mark counts only at the very start of a text.
    file.Append(Utf8::BYTE_ORDER_MARK);
    file.Append(text);
    file.Commit();
}

std::string JXFile::ReadAllBytes(const fs::path& path) {
    return Files::ReadBytes(path);
}

void JXFile::WriteAllBytes(const fs::path& path, std::string_view bytes) {
    Files::Write(path, bytes);
}

void JXFile::Copy(const fs::path& source, const fs::path& destination, bool overwrite) {
    if (!overwrite && Files::Exists(destination)) throw FileError("write", destination, "it exists already");
    Files::Copy(source, destination);
}

void JXFile::Delete(const fs::path& path) {
    // fs::remove would also delete an empty folder, so folders are refused before it.
    if (Files::IsFolder(path)) throw FileError("delete", path, "it is a folder");
    std::error_code error;
    // For a missing path this returns false and sets no error, so nothing is thrown.
    fs::remove(path, error);
    if (error) throw FileError("delete", path, error.message());
}

std::unique_ptr<PendingFile> JXFile::Create(const fs::path& path) {
    return std::make_unique<PendingFile>(path);
}

bool JXDirectory::Exists(const fs::path& path) {
    return Files::IsFolder(path);
}

void JXDirectory::CreateDirectory(const fs::path& path) {
    Files::CreateFolder(path);
}

}  // namespace twofold
