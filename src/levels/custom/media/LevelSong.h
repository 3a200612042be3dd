// Keeps the conductor supplied with the song that a custom level names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/KRVBase.h"

namespace twofold {

class LevelSong final : public KRVBase {
public:
    // Takes some frames, and none when the conductor has this file already. A file that fails is announced, and leaves
    // the previous song in place if that is of the same level. With `streamedSeconds` an MP3 is decoded as it plays,
    // and lasts at least that long.
    void Load(const std::filesystem::path& levelPath, const std::string& songFilename,
              std::optional<float> streamedSeconds);
    void Drop();

    bool loading() const { return static_cast<bool>(task_); }

private:
    Task<> LoadCo(std::filesystem::path file, std::string songFilename, std::optional<float> streamedSeconds);
    void ForgetCachedClip() const;

    std::filesystem::path levelPath_;
    std::filesystem::path loadedFile_;
    std::filesystem::path loadingFile_;
    Handle<RunningTask> task_;
};

}  // namespace twofold
