// Plays single notes of a sound font, dry. The synthesiser can only start a note on one of its 64-sample blocks;
// a note rendered alone can be placed on any sample, and be used again.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "compose/render/Signal.h"

namespace twofold::compose {

class SoundFont {
public:
    // Presets are loaded when first played.
    explicit SoundFont(std::filesystem::path file);
    ~SoundFont();

    // The note with its release. Any thread may call. Throws when the font or the preset is missing.
    Stereo Play(Preset preset, int key, int velocity, double heldSeconds);

private:
    class Player;

    Player& PlayerOf(Preset preset);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::map<Preset, std::unique_ptr<Player>> players_;
};

// The frame at which a note is first clearly heard.
std::int64_t OnsetOf(const Stereo& note);

// Removes all but the last moment of what comes before the onset, and returns where the onset then is.
std::int64_t SharpenAttack(Stereo& note);

}  // namespace twofold::compose
