// A song with nothing left to decide: every note in seconds, and how to mix them.
#pragma once

#include <string>
#include <vector>

namespace twofold::compose {

inline constexpr int DRUM_BANK = 128;

struct Preset {
    int bank = 0;
    int program = 0;

    auto operator<=>(const Preset&) const = default;
};

struct PlayedNote {
    double start = 0;
    double held = 0;
    int key = 60;
    int velocity = 96;
    double cutAfter = 0;  // silent by then, release and all; 0 lets it ring
    bool exact = false;   // a slow attack is cut off, so that the note is heard at `start`
};

struct Channel {
    Preset preset;
    double levelDb = 0;  // loudness while it plays, relative to the other channels
    double pan = 0;      // -1 to 1
    double reverb = 0;   // sends, 0 to 1
    double echo = 0;
    double lowCutHz = 0;  // 0 for none
    double highCutHz = 0;
};

struct Track {
    Channel channel;
    std::vector<PlayedNote> notes;
};

struct Room {
    double decaySeconds = 1.8;
    double brightnessHz = 5000;
    double echoSeconds = 0.375;
    double echoFeedback = 0.35;
};

struct Performance {
    static constexpr double STANDARD_LUFS = -17;

    std::vector<Track> tracks;
    Room room;
    double loudnessLufs = STANDARD_LUFS;
    double seconds = 0;  // up to the end of the last note; a song that does not loop rings on after that
    bool loops = false;

    // Equal for performances that sound the same.
    std::string Fingerprint() const;
};

}  // namespace twofold::compose
