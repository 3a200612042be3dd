/*
 * Loads a song over several frames and gives its clip to the conductor when it arrives. At most
 * one load is kept in task_, and loadedFile_ changes only on success or when the song is dropped,
 * so that it names the song in place.
 */
#include "levels/custom/media/LevelSong.h"

#include "audio/AudioManager.h"
#include "audio/scrConductor.h"
#include "foundation/strings/JXString.h"
#include "gameplay/PlayRoles.h"
#include "platform/sound/AudioSource.h"

namespace twofold {

void LevelSong::Load(const std::filesystem::path& levelPath, const std::string& songFilename,
                     std::optional<float> streamedSeconds) {
    const std::filesystem::path file = levelPath.parent_path() / songFilename;
    // Stored before the early returns, so that the next call compares with the latest level.
    const bool sameLevel = std::exchange(levelPath_, levelPath) == levelPath;
    if (loading() && file == loadingFile_) return;
    // A running load for another file must not replace the song later, even if the wanted one is
    // already in place.
    StopTask(task_);
    if (file == loadedFile_) return;

    // Within a level the old clip stays with the conductor until the new one replaces it.
    sameLevel ? ForgetCachedClip() : Drop();
    loadingFile_ = file;
    task_ = StartTask(LoadCo(file, songFilename, streamedSeconds));
}

void LevelSong::Drop() {
    StopTask(task_);
    ForgetCachedClip();
    loadedFile_.clear();
    conductor().song->SetClip(nullptr);
}

void LevelSong::ForgetCachedClip() const {
    if (!loadedFile_.empty()) audioManager().RemoveClip(AudioManager::ExternalKey(loadedFile_));
}

Task<> LevelSong::LoadCo(std::filesystem::path file, std::string songFilename, std::optional<float> streamedSeconds) {
    auto load =
        audioManager().FindOrLoadAudioClipExternal(file, streamedSeconds.has_value(), streamedSeconds.value_or(0));
    const JXAudioLoadResult result = co_await load;
    if (result.clip) {
        conductor().song->SetClip(result.clip);
        loadedFile_ = file;
    } else if (Singletons::editorRole) {
        Singletons::editorRole->ShowNotification(
            JXString::Get("editor.notification.songNotFound", {{"[file]", songFilename}}));
    }
}

}  // namespace twofold
