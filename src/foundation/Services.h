// What start-up and the save store need from the floors above, for the life of the process. Each of those floors
// implements its interface and src/app installs it. A program made of fewer floors leaves some out, and their steps
// are then skipped.
#pragma once

#include <memory>
#include <vector>

namespace twofold {

class AudioManager;
class Json;

class Service {
public:
    virtual ~Service() = default;
};

class LevelMetadataService : public Service {
public:
    virtual void SetupLevelEventsInfo() = 0;
};

class CalibrationService : public Service {
public:
    // The player's presets, in the form that the save file holds.
    virtual void ReadUserPresets(const std::vector<Json>& saved) = 0;
    virtual std::vector<Json> WriteUserPresets() const = 0;
    // Makes presets of the single offset that releases before the presets kept.
    virtual void AdoptSingleOffset(int milliseconds) = 0;
    // Loads the default presets and picks the one for the current output.
    virtual void ChooseStartingPreset() = 0;
};

class SoundService : public Service {
public:
    // The scene's sound player, made when the scene has none.
    virtual AudioManager& SoundPlayer() = 0;
    virtual void FlushClips() = 0;
    virtual void RestoreVisualOffset() = 0;
};

class PlayService : public Service {
public:
    virtual void SetVolume(int tenths) = 0;
};

class MenuService : public Service {
public:
    // Progress was erased: forget the count of unlocked worlds and the speed-trial toggle.
    virtual void ForgetProgress() = 0;
};

class ChatPresenceService : public Service {
public:
    virtual void CreatePresenceObject() = 0;
};

namespace Services {

inline std::unique_ptr<LevelMetadataService> levelMetadata;
inline std::unique_ptr<CalibrationService> calibration;
inline std::unique_ptr<SoundService> sound;
inline std::unique_ptr<PlayService> play;
inline std::unique_ptr<MenuService> menu;
inline std::unique_ptr<ChatPresenceService> chatPresence;

}  // namespace Services
}  // namespace twofold
