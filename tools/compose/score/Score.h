// The material of one song, as read from a score file. docs/worlds.md describes the format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "compose/render/Performance.h"
#include "compose/score/Harmony.h"
#include "levels/worlds/Statement.h"

namespace twofold::compose {

struct Instrument {
    Channel channel;
    int lowest = 52;  // of the octave in which it plays roots and chords
    int shift = 0;    // semitones
    int harmony = 0;  // scale steps away from a motif
    int velocity = 92;
    double gate = 0.92;  // the part of a note's length for which it is held
    double strumSeconds = 0;
    bool rings = false;  // whether a motif's note sounds on under the next

    bool isDrums() const { return channel.preset.bank == DRUM_BANK; }
};

// What a `style` statement sets for a whole song, and a section may change for itself.
struct Style {
    int tonic = 0;
    std::string scale = "major";
    double meter = 4;  // beats in a bar
    double swing = 0.5;
    double swingStep = 0.5;
    int transpose = 0;
    double dynamicFrom = 1;
    double dynamicTo = 1;

    void Apply(const Statement& statement);
    PitchSet key() const { return PitchSet::Scale(tonic, scale).value(); }
};

// A motif or a pattern, or the lines of a drum beat.
using Part = std::vector<Statement>;

// A section with its names looked up. It points into its Song.
struct Section {
    struct Role {
        const Part* part = nullptr;
        const Part* fill = nullptr;  // takes over at the end of the section
    };

    const Statement* statement = nullptr;
    Style style;
    const Statement* chords = nullptr;
    std::map<std::string, Role> roles;  // by instrument
    double bars = 0;                    // of a free-standing song; 0 for once through the chords
    bool crash = false;
};

struct Song {
    Statement heading;
    Style style;
    Statement room;
    Statement ending;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Statement> chords;
    std::map<std::string, Part> parts;
    std::map<std::string, std::vector<Statement>> sections;  // each after the sections that it is like

    // Fails at `where` when there is no such section.
    Section SectionNamed(const std::string& name, const Statement& where) const;
};

struct Score {
    Song shared;  // the head of the file, from which every song starts
    std::map<std::string, Song> songs;

    // Throws StatementError.
    static Score FromStatements(const std::vector<Statement>& statements);

    const Song& SongFor(const std::string& level) const;
};

// Such as "kick" or "ride", or a key's number. Fails at `where`.
int DrumKey(const std::string& name, const Statement& where);

}  // namespace twofold::compose
