// A built-in world, as read from its file in assets/worlds. docs/worlds.md describes the format.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/model/LevelEnums.h"
#include "levels/path/Path.h"
#include "levels/worlds/Statement.h"
#include "platform/math/Color.h"

namespace twofold {

// A scenery layer or a hand-placed effect. What its kind and arguments mean is up to the scene builder.
struct Placement : Statement {
    int floor = 0;  // an effect's `at`; an effect placed on several floors is listed once for each

    const std::string& kind() const { return words.front(); }
};

struct WorldPalette {
    Color sky = Color::Rgb(0x0B1026);
    Color horizon = Color::Rgb(0x232A5C);
    Color accent = Color::Rgb(0xFFC857);
};

struct WorldTrack {
    Color colour = Color::Rgb(0xE8E2D0);
    Color secondColour = Color::Rgb(0xE8E2D0);
    Color edge = Color::Rgb(0x11142B);
    TrackStyle style = TrackStyle::Standard;
    bool bigTiles = true;
};

struct WorldLevel {
    // A run of floors that the score's section of the same name accompanies.
    struct Section {
        std::string name;
        int firstFloor = 0;
    };
    // From this floor on the music itself is faster or slower, not only the planets.
    struct TempoChange {
        int floor = 0;
        double bpm = 0;
    };
    // A change of speed for which the path has no modifier.
    struct SpeedChange {
        int floor = 0;
        double factor = 1;
    };

    std::string name;    // also that of its scene, such as "1-X"
    std::string origin;  // "file:line"

    float bpm = 100;
    int countdownTicks = 4;
    double introBeats = 0;  // of music before the countdown
    HitSound hitSound = HitSound::Kick;
    float hitSoundVolume = 0.6f;
    WorldPalette palette;
    WorldTrack track;

    // Not the whole story: take the floors from LayOut.
    std::string path;
    std::vector<SpeedChange> speedChanges;
    std::vector<TempoChange> tempoChanges;
    std::vector<Section> sections;
    std::vector<int> checkpoints;
    std::map<std::string, std::vector<int>, std::less<>> labels;  // with the sections' names, "start" and "end"

    std::vector<Placement> scenery;  // the world's, then the level's own
    std::vector<Placement> effects;

    std::vector<PathFloor> LayOut(float radius) const;
    // Song positions, one for each floor.
    std::vector<double> EntryTimes() const;
    // The conductor's offset. The countdown is part of the song's audio, not played before it.
    double offsetSeconds() const { return introBeats * 60 / bpm; }
    // The song, for Resources::RenderedPath.
    std::string songFile() const { return "Music/" + name + ".ogg"; }

    // The floors that a reference such as "12", "chorus", "chorus#2+4" or "verse..end/4" names. Fails at `where`.
    std::vector<int> FloorsAt(std::string_view reference, const Statement& where) const;
};

struct World {
    std::string key;
    WorldPalette palette;
    WorldTrack track;
    std::vector<WorldLevel> levels;

    // All of these throw StatementError.
    static World FromStatements(std::string key, const std::vector<Statement>& statements);
    static World Read(const std::filesystem::path& file);
    static World Load(std::string_view key);
    static WorldLevel LoadLevel(std::string_view name);

    // Whether the world of a key, or of a level's name, has a file.
    static bool Exists(std::string_view keyOrLevel);
};

}  // namespace twofold
