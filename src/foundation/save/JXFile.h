// Whole files as the game keeps them: text is UTF-8 with a byte-order mark, and a file is replaced whole or not at
// all. Failures throw FileError.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/Files.h"

namespace twofold {
namespace JXFile {

// A folder does not count.
bool Exists(const std::filesystem::path& path);

// With or without a byte-order mark.
std::string ReadAllText(const std::filesystem::path& path);
void WriteAllText(const std::filesystem::path& path, std::string_view text);
std::string ReadAllBytes(const std::filesystem::path& path);
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);

void Copy(const std::filesystem::path& source, const std::filesystem::path& destination, bool overwrite = false);
// A missing file is no failure.
void Delete(const std::filesystem::path& path);
// For writing piece by piece: the file appears when it is committed.
std::unique_ptr<PendingFile> Create(const std::filesystem::path& path);

}  // namespace JXFile

namespace JXDirectory {

bool Exists(const std::filesystem::path& path);
// With its missing parents.
void CreateDirectory(const std::filesystem::path& path);

}  // namespace JXDirectory
}  // namespace twofold
