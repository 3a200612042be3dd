// Notes, scales and chords. A pitch is a MIDI key: C4, middle C, is 60.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace twofold::compose {

inline constexpr int OCTAVE = 12;

// Such as "C", "F#" or "Bb": 0 to 11.
std::optional<int> ParsePitchClass(std::string_view name);
// Such as "C4" or "Bb2".
std::optional<int> ParsePitch(std::string_view name);

// The first pitch of that class from `lowest` upwards.
int PitchFrom(int lowest, int pitchClass);

// The same notes in every octave.
class PitchSet {
public:
    PitchSet() = default;
    PitchSet(int root, const std::vector<int>& intervals);
    // Such as "major", "dorian" or "blues".
    static std::optional<PitchSet> Scale(int tonic, std::string_view name);

    bool Has(int pitch) const { return classes_[PitchFrom(0, pitch)]; }
    void Set(int pitch, bool member) { classes_[PitchFrom(0, pitch)] = member; }
    // The lower one of two that are equally near.
    int Nearest(int pitch) const;
    // That many members higher, or lower when negative.
    int Step(int pitch, int steps) const;

private:
    std::bitset<OCTAVE> classes_;
};

struct Chord {
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;

    // Such as "Am7" or "G/B".
    static std::optional<Chord> Parse(std::string_view symbol);

    PitchSet tones() const { return {root, intervals}; }
    // The key's scale, bent to hold this chord.
    PitchSet ScaleIn(PitchSet key) const;
    // Semitones from the root up to a degree: 1 is the root, 3 the third, 8 the octave, 10 the tenth.
    int IntervalOf(int degree, const PitchSet& key) const;
    // Up to four notes, rising, within an octave from `lowest`; chords voiced alike move little from one to the next.
    std::vector<int> Voicing(int lowest) const;

    bool operator==(const Chord&) const = default;
};

}  // namespace twofold::compose
