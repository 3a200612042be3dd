/*
 * Brings a chosen song, picture or video into the open level's folder and finds sounds again by
 * the file name that the level keeps. The three selectors run one shared coroutine, which asks for
 * a path and hands it to ImportFile. FindClip and AudioClipFromFilename sort a name through the
 * same PlaceOfClip, so a check and a load agree on where a sound lies. Nothing is stored here: the
 * folder is worked out from the custom level's path at each call.
 */
#include "editor/files/LevelMedia.h"

#include <charconv>

#include "audio/AudioManager.h"
#include "editor/files/EditorFiles.h"
#include "editor/scnEditor.h"
#include "foundation/GCS.h"
#include "foundation/save/JXFile.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "levels/custom/CustomLevel.h"
#include "platform/device/FileDialog.h"
#include "platform/system/Log.h"

namespace twofold::JXEditorUtils {
namespace {

namespace fs = std::filesystem;
using Extensions = std::span<const std::string_view>;

// The byte that a leading "%20" stands for. A null byte would cut the path short, so it counts as no escape.
std::optional<char> LeadingEscape(std::string_view text) {
    // An escape takes three characters, so a "%" nearer the end than that is plain text.
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be read: "%20" gives 32, a space, while "%2G" stops at the G, short of the
    // end, and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end || byte == 0) return std::nullopt;
    return static_cast<char>(byte);
}

// The coroutine owns the title, but formatKey and extensions are views, and what they view must
// outlast the task. The callers here pass string literals as keys.
Task<std::optional<std::string>> ShowFileSelector(std::string title, std::string_view formatKey,
                                                  Extensions extensions) {
    // Tested before the dialog opens, since a level without a file has no folder to copy into.
    if (KRVBase::customLevel().levelPath.empty()) co_return std::nullopt;
    FileRequest request;
    request.title = std::move(title);
    request.folder = Persistence::GetLastUsedFolder();
    request.filters.emplace_back(JXString::Get(formatKey),
                                 std::vector<std::string>(extensions.begin(), extensions.end()));
    auto ask = KRVBase::editor().files->AskForPath(request);
    const std::optional<fs::path> source = co_await ask;
    if (!source) co_return std::nullopt;
    try {
        co_return ImportFile(*source, GetCurrentLevelFolderPath());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        EditorFiles::Announce("editor.notification.importFailed");
    }
    co_return std::nullopt;
}

// The extension alone decides where to look. A name with an audio extension that is not in the
// level's folder is NotFound, without a search among the built-in sounds. Asking for a built-in
// sound may load it.
ClipPlace PlaceOfClip(const std::string& filename) {
    if (HasAudioFileExtension(filename)) {
        return JXFile::Exists(GetCurrentLevelFolderPath() / filename) ? ClipPlace::LevelFolder : ClipPlace::NotFound;
    }
    return KRVBase::audioManager().FindOrLoadAudioClip(filename) ? ClipPlace::BuiltIn : ClipPlace::NotFound;
}

}  // namespace

fs::path PlainPath(std::string_view dialogResult) {
    if (!dialogResult.starts_with("file:")) return dialogResult;
    std::string_view rest = dialogResult.substr(dialogResult.starts_with("file:///") ? 7 : 5);
    std::string path;
    while (!rest.empty()) {
        const std::optional<char> escaped = LeadingEscape(rest);
        // Decoding goes byte by byte, so a letter of several bytes, such as "%C3%A9", comes
        // together again in the string.
        path += escaped.value_or(rest.front());
        rest.remove_prefix(escaped ? 3 : 1);
    }
    return path;
}

fs::path GetCurrentLevelFolderPath() {
    return KRVBase::customLevel().levelPath.parent_path();
}

std::string ImportFile(const fs::path& source, const fs::path& levelFolder) {
    const fs::path destination = levelFolder / source.filename();
    // A file picked from the level's own folder is its own destination, so it is not copied onto
    // itself.
    if (!JXFile::Exists(destination)) JXFile::Copy(source, destination);
    return source.filename().string();
}

Task<std::optional<std::string>> ShowFileSelectorForAudio(std::string title) {
    return ShowFileSelector(std::move(title), "editor.dialog.audioFileFormat", GCS::SupportedAudioFiles);
}

Task<std::optional<std::string>> ShowFileSelectorForImage(std::string title) {
    return ShowFileSelector(std::move(title), "editor.dialog.imageFileFormat", GCS::SupportedImageFiles);
}

Task<std::optional<std::string>> ShowFileSelectorForVideo(std::string title) {
    return ShowFileSelector(std::move(title), "editor.dialog.videoFileFormat", GCS::SupportedVideoFiles);
}

ClipPlace FindClip(const std::string& filename) {
    const ClipPlace place = PlaceOfClip(filename);
    if (place == ClipPlace::NotFound) Log::Warning("JXEditorUtils - Audio not found: {}", filename);
    return place;
}

// The name is taken by value because it must last while the load is awaited.
Task<JXAudioLoadResult> AudioClipFromFilename(std::string filename) {
    AudioManager& sounds = KRVBase::audioManager();
    const ClipPlace place = PlaceOfClip(filename);
    if (place == ClipPlace::LevelFolder) {
        auto load = sounds.FindOrLoadAudioClipExternal(GetCurrentLevelFolderPath() / filename, false);
        co_return co_await load;
    }
    JXAudioLoadResult result{JXAudioLoadType::ErrorFileNotFound};
    if (place == ClipPlace::BuiltIn) {
        result = {JXAudioLoadType::SuccessInternalClipLoaded, sounds.FindOrLoadAudioClip(filename)};
    } else {
        Log::Warning("AudioClip doesn't exist: {}", filename);
    }
    co_return result;
}

}  // namespace twofold::JXEditorUtils
