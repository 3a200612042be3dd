/*
 * Reads the names of notes, scales and chords, and works out pitches from them. Pitches are
 * counted in semitones with C4 at 60, while roots and basses are pitch classes from 0 to 11 that
 * PitchFrom places in a range. Chord combines its own notes with those of a key to find scales,
 * intervals and voicings.
 */
#include "compose/score/Harmony.h"

#include <algorithm>
#include <array>
#include <map>

namespace twofold::compose {
namespace {

using IntervalTable = std::map<std::string_view, std::vector<int>>;

// clang-format off
const IntervalTable SCALES{
    {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},   {"lydian", {0, 2, 4, 6, 7, 9, 11}},   {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"pentatonic", {0, 2, 4, 7, 9}},      {"blues", {0, 3, 5, 6, 7, 10}}};

// The root comes first in each list, because Voicing leaves out the first entry of a chord with
// more than four notes. Ninths and other extensions are folded into one octave, so a ninth is 2.
const IntervalTable QUALITIES{
    {"", {0, 4, 7}},            {"m", {0, 3, 7}},            {"5", {0, 7}},               {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},         {"sus2", {0, 2, 7}},         {"sus4", {0, 5, 7}},         {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}},       {"7", {0, 4, 7, 10}},        {"maj7", {0, 4, 7, 11}},     {"m7", {0, 3, 7, 10}},
    {"m7b5", {0, 3, 6, 10}},    {"dim7", {0, 3, 6, 9}},      {"mmaj7", {0, 3, 7, 11}},    {"7sus4", {0, 5, 7, 10}},
    {"7#5", {0, 4, 8, 10}},     {"add9", {0, 4, 7, 2}},      {"madd9", {0, 3, 7, 2}},     {"69", {0, 4, 7, 9, 2}},
    {"9", {0, 4, 7, 10, 2}},    {"maj9", {0, 4, 7, 11, 2}},  {"m9", {0, 3, 7, 10, 2}},    {"9sus4", {0, 5, 7, 10, 2}},
    {"7b9", {0, 4, 7, 10, 1}},  {"7#9", {0, 4, 7, 10, 3}},   {"m11", {0, 3, 7, 10, 5}},   {"13", {0, 4, 10, 2, 9}},
    {"maj7#11", {0, 4, 7, 11, 6}}};
// clang-format on

std::size_t NameLength(std::string_view text) {
    return std::min<std::size_t>(text.size(), text.size() > 1 && (text[1] == '#' || text[1] == 'b') ? 2 : 1);
}

// From the C of the same octave, so "Cb" is -1.
std::optional<int> SemitonesOf(std::string_view name) {
    if (name.empty() || name.size() != NameLength(name) || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // The position of a letter in this string is its distance from C in semitones: E is at 4 and F
    // at 5.
    const int natural = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(name[0]));
    return natural + (name.size() == 1 ? 0 : name[1] == '#' ? 1 : -1);
}

}  // namespace

// Wraps into 0 to 11, so "Cb" gives 11.
std::optional<int> ParsePitchClass(std::string_view name) {
    const auto semitones = SemitonesOf(name);
    return semitones ? std::optional(PitchFrom(0, *semitones)) : std::nullopt;
}

// The octave is a single digit from 0 to 8. "Cb4" is 5 * 12 - 1 = 59, just below C4.
std::optional<int> ParsePitch(std::string_view name) {
    if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const auto semitones = SemitonesOf(name.substr(0, name.size() - 1));
    return semitones ? std::optional((name.back() - '0' + 1) * OCTAVE + *semitones) : std::nullopt;
}

// The pitch of this class from `lowest` to `lowest` + 11. The remainder of a negative number is
// negative, so an octave is added and the remainder taken again: from 40, class 0 gives -4, then
// 8, and so 48.
int PitchFrom(int lowest, int pitchClass) {
    return lowest + ((pitchClass - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

PitchSet::PitchSet(int root, const std::vector<int>& intervals) {
    for (const int interval : intervals) Set(root + interval, true);
}

std::optional<PitchSet> PitchSet::Scale(int tonic, std::string_view name) {
    const auto scale = SCALES.find(name);
    return scale == SCALES.end() ? std::nullopt : std::optional(PitchSet(tonic, scale->second));
}

// The lower neighbour wins a tie. With an empty set the pitch comes back unchanged.
int PitchSet::Nearest(int pitch) const {
    if (Has(pitch)) return pitch;
    const int below = Step(pitch, -1);
    const int above = Step(pitch, 1);
    return pitch - below <= above - pitch ? below : above;
}

// Counts only members of the set, so from a pitch outside it the first member reached is one step.
// The test for an empty set keeps the loop from running forever.
int PitchSet::Step(int pitch, int steps) const {
    const int direction = steps < 0 ? -1 : 1;
    while (steps != 0 && classes_.any()) {
        pitch += direction;
        if (Has(pitch)) steps -= direction;
    }
    return pitch;
}

// "Am7/G" gives root 9, bass 7 and the intervals of "m7". Whatever follows the root must match a
// quality exactly, and without a slash the bass is the root.
std::optional<Chord> Chord::Parse(std::string_view symbol) {
    const std::size_t slash = symbol.find('/');
    const std::string_view upper = symbol.substr(0, slash);
    const auto root = ParsePitchClass(upper.substr(0, NameLength(upper)));
    const auto bass = slash == std::string_view::npos ? root : ParsePitchClass(symbol.substr(slash + 1));
    const auto quality = QUALITIES.find(upper.substr(NameLength(upper)));
    if (!root || !bass || quality == QUALITIES.end()) return std::nullopt;
    return Chord{*root, *bass, quality->second};
}

// The key, bent to contain the chord. Each chord note outside the key replaces a neighbour: the
// one above for flat intervals or when the root itself is foreign, and otherwise the one below. A7
// in C major puts C# in place of C. A neighbour that belongs to the chord stays.
PitchSet Chord::ScaleIn(PitchSet key) const {
    const PitchSet flatIntervals(0, {1, 3, 5, 6, 10});
    const bool borrowed = !key.Has(root);
    const PitchSet own = tones();
    for (const int interval : intervals) {
        if (key.Has(root + interval)) continue;
        const int replaced = root + interval + (borrowed || flatIntervals.Has(interval) ? 1 : -1);
        if (!own.Has(replaced)) key.Set(replaced, false);
        key.Set(root + interval, true);
    }
    return key;
}

// Tries the sizes a degree can have in order of preference, first among the chord's notes and then
// in its scale. The 3 of Csus4 is 5, its fourth; the 7 of a plain C in C major is 11, found in the
// scale. Degree 9 is degree 2 plus an octave.
int Chord::IntervalOf(int degree, const PitchSet& key) const {
    // The third of a suspended chord is its fourth or its second.
    static const std::array<std::vector<int>, 7> CANDIDATES{
        {{0}, {2, 1}, {4, 3, 5, 2}, {5, 6}, {7, 6, 8}, {9, 8}, {10, 11}}};
    const std::vector<int>& candidates = CANDIDATES[(degree - 1) % 7];
    const int octaves = (degree - 1) / 7 * OCTAVE;
    for (const PitchSet& source : {tones(), ScaleIn(key)}) {
        for (const int interval : candidates) {
            if (source.Has(root + interval)) return interval + octaves;
        }
    }
    return candidates.front() + octaves;
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> pitches;
    // A rich chord leaves its root to the bass.
    for (std::size_t i = intervals.size() > 4 ? 1 : 0; i < intervals.size(); ++i) {
        pitches.push_back(PitchFrom(lowest, root + intervals[i]));
    }
    std::ranges::sort(pitches);
    // A semitone on top is harsh; inside the chord it is colour.
    if (pitches.back() - pitches.rbegin()[1] == 1) {
        pitches.back() -= OCTAVE;
        std::ranges::sort(pitches);
    }
    return pitches;
}

}  // namespace twofold::compose
