// One section in its place in a song, and the notes that its parts play there. Everything is in beats.
#pragma once

#include <span>
#include <vector>

#include "compose/score/Grid.h"
#include "compose/score/Score.h"

namespace twofold::compose {

struct Passage {
    struct Change {
        double beat = 0;
        Chord chord;
    };

    Section section;
    double start = 0;
    double end = 0;
    std::vector<Change> changes;  // the last is the chord that follows the passage, when that is known

    Passage(Section played, double startBeat, double endBeat);

    const Change& ChangeAt(double beat) const;
    // Null when none is known.
    const Change* ChangeAfter(double beat) const;
    double DynamicAt(double beat) const;
    double Swung(double beat) const;
};

struct Stroke {
    double beat = 0;
    double length = 0;
    std::vector<int> pitches;  // before transposition
    double force = 1;          // times the instrument's velocity
};

// What a pattern or a drum beat plays in the passage, with its fill.
std::vector<Stroke> Accompany(const Passage& passage, const Section::Role& role, const Instrument& instrument);

// What an accompanying part plays on the song's last chord.
std::vector<int> ClosingPitches(const Part& part, const Instrument& instrument, const Chord& chord);

// One stroke for each tap in the passage. `taps` are those of the whole level, with the last floor.
std::vector<Stroke> Sing(const Passage& passage, const Statement& motif, std::span<const double> taps, int harmony);

}  // namespace twofold::compose
