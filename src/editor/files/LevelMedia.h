// The songs, pictures and videos of the open level. They all lie in its folder, and the level names them by file name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "audio/SoundData.h"
#include "levels/model/MediaFiles.h"
#include "platform/scene/Task.h"

namespace twofold::JXEditorUtils {

// Only what begins with "file:" is an address; any other name is taken as it stands.
std::filesystem::path PlainPath(std::string_view dialogResult);

// Empty while the level has no file.
std::filesystem::path GetCurrentLevelFolderPath();

// Copies the file into the folder, unless one of its name is there already, and gives that name. Throws FileError.
std::string ImportFile(const std::filesystem::path& source, const std::filesystem::path& levelFolder);

// Each has the author choose a file, and imports it. None when the level has no file, when the dialog is cancelled, or
// when the copy fails, which is said on screen.
Task<std::optional<std::string>> ShowFileSelectorForAudio(std::string title);
Task<std::optional<std::string>> ShowFileSelectorForImage(std::string title);
Task<std::optional<std::string>> ShowFileSelectorForVideo(std::string title);

// A name with an audio extension means a file of the level, and any other a built-in sound.
ClipPlace FindClip(const std::string& filename);
Task<JXAudioLoadResult> AudioClipFromFilename(std::string filename);

}  // namespace twofold::JXEditorUtils
