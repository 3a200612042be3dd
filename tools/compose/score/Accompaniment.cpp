// Patterns and drum beats, played over a passage's chords.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "compose/score/Passage.h"

namespace twofold::compose {
namespace {

// Factors for the force of a stroke; 1 is an unmarked one.
constexpr double ACCENT = 1.22;
constexpr double SOFT = 0.68;
// A note that starts this shortly before a change of chord, and is held over it, announces the new chord.
constexpr double ANTICIPATION_BEATS = 0.5;

// What the symbols of a pattern stand for at one moment.
struct Context {
    const Chord& chord;
    const Chord& nextChord;
    PitchSet key;
    // Bottom of the instrument's range. Chord and scale notes are first placed in the octave that
    // starts here, and octave marks then move them.
    int lowest = 0;
    const Statement& pattern;
};

// Reads a step number from 1 to 22, with an optional # or b. With an accidental it counts along
// the major scale on the chord's root, whatever the key: "b7" over C with a lowest pitch of 48
// gives 48 + 11 - 1 = 58. Without one, the chord and the key decide the size of the interval.
int PitchOfDegree(std::string_view symbol, const Context& context) {
    constexpr std::array MAJOR{0, 2, 4, 5, 7, 9, 11};
    const int accidental = symbol.starts_with('#') ? 1 : symbol.starts_with('b') ? -1 : 0;
    if (!ParseFraction(symbol.substr(std::abs(accidental)))) {
        context.pattern.Fail(fmt::format("'{}' is not a step of a pattern", symbol));
    }
    const int degree = context.pattern.ToInteger(symbol.substr(std::abs(accidental)), 1, 22) - 1;
    const int octaves = degree / 7 * OCTAVE;
    const int root = PitchFrom(context.lowest, context.chord.root);
    if (accidental != 0) return root + octaves + MAJOR[degree % 7] + accidental;
    // Steps 1, 8, 15 and 22 follow the bass, not the root: over C/E with a lowest pitch of 48, "1"
    // is 52 and "8" is 64.
    if (degree % 7 == 0) return PitchFrom(context.lowest, context.chord.bass) + octaves;
    // IntervalOf already counts the octaves of higher degrees, so they are not added here.
    return root + context.chord.IntervalOf(degree + 1, context.key);
}

// Octave marks are peeled off from the end, one for each call, so they can be stacked and work on
// any symbol. Pitch names need a capital letter, which keeps "b7" from being read as a note.
std::vector<int> PitchesOfSymbol(std::string_view symbol, const Context& context) {
    if (symbol.ends_with('\'') || symbol.ends_with(',')) {
        std::vector<int> pitches = PitchesOfSymbol(symbol.substr(0, symbol.size() - 1), context);
        for (int& pitch : pitches) pitch += symbol.ends_with(',') ? -OCTAVE : OCTAVE;
        return pitches;
    }
    if (const auto pitch = ParsePitch(symbol)) return {*pitch};
    if (symbol == "x") return context.chord.Voicing(context.lowest);
    // One scale step below the next chord's bass, to lead into it. In C major with a lowest pitch
    // of 36 and G coming, the bass is 43 and the result is 41.
    if (symbol == "n")
        return {context.chord.ScaleIn(context.key).Step(PitchFrom(context.lowest, context.nextChord.bass), -1)};
    if (symbol.starts_with('v')) {
        const std::vector<int> voicing = context.chord.Voicing(context.lowest);
        // Numbers beyond the voicing go on an octave higher: "v5" on three notes has index 4,
        // which is the second note plus one octave.
        const int index = context.pattern.ToInteger(symbol.substr(1), 1, 12) - 1;
        const int count = static_cast<int>(voicing.size());
        return {voicing[index % count] + index / count * OCTAVE};
    }
    return {PitchOfDegree(symbol, context)};
}

std::vector<int> PitchesOf(std::string_view word, const Context& context) {
    const std::size_t plus = word.find('+');
    std::vector<int> pitches = PitchesOfSymbol(word.substr(0, plus), context);
    if (plus != std::string_view::npos) {
        std::ranges::copy(PitchesOf(word.substr(plus + 1), context), std::back_inserter(pitches));
    }
    return pitches;
}

// A step that is held over a change of chord is struck again there, if that changes its notes.
void PlayStep(std::vector<Stroke>& strokes, const Passage& passage, const Grid::Step& step, const Statement& pattern,
              int lowest) {
    std::string_view word = step.word;
    const double force = word.ends_with('!') ? ACCENT : word.ends_with('?') ? SOFT : 1;
    if (force != 1) word.remove_suffix(1);

    const double end = step.beat + step.length;
    // A change at the very end of the step belongs to the next step, and the tolerance keeps
    // inexact floor times from splitting off a sliver.
    const auto changeWithin = [&](double beat) {
        const Passage::Change* change = passage.ChangeAfter(beat);
        return change && change->beat < end - BEAT_TOLERANCE ? change : nullptr;
    };
    // With a change on beat 4, a step at 3.5 that lasts 2 beats takes the new chord from its
    // start. A step at 3 begins with the old chord and is struck again at 4.
    const Passage::Change* change = changeWithin(step.beat);
    if (!change || change->beat - step.beat > ANTICIPATION_BEATS + BEAT_TOLERANCE)
        change = &passage.ChangeAt(step.beat);

    // Each round plays one chord of the step up to the step's end; a later round shortens that
    // stroke if it strikes again.
    for (bool first = true; change; change = changeWithin(change->beat), first = false) {
        const Passage::Change* next = passage.ChangeAfter(change->beat);
        const Context context{change->chord, (next ? next : change)->chord, passage.section.style.key(), lowest,
                              pattern};
        std::vector<int> pitches = PitchesOf(word, context);
        // The last stroke is from this same step, since the first round always adds one. If the
        // notes are equal, it simply rings on.
        if (!first && pitches == strokes.back().pitches) continue;
        const double beat = first ? step.beat : change->beat;
        if (!first) strokes.back().length = beat - strokes.back().beat;
        strokes.push_back({beat, end - beat, std::move(pitches), force});
    }
}

Stroke DrumStroke(const Grid::Step& step, const Statement& line) {
    constexpr double GHOST = 0.55;
    if (step.word != "x" && step.word != "X" && step.word != "o") {
        line.Fail(fmt::format("'{}' is not a stroke: x, X (accent), o (ghost) or . (none)", step.word));
    }
    const double force = step.word == "X" ? ACCENT : step.word == "o" ? GHOST : 1;
    return {step.beat, step.length, {DrumKey(line.Word(1), line)}, force * line.Number("velocity", 1, 0.1, 2)};
}

// Every line repeats over its own length, so a line of 3 beats runs against one of 4. The strokes
// come line after line, not sorted by time.
void PlayPart(std::vector<Stroke>& strokes, const Passage& passage, const Part& part, const Instrument& instrument,
              double from, double to) {
    for (const Statement& line : part) {
        for (const Grid::Step& step : Grid(line, passage.section.style.meter).Repeated(from, to)) {
            if (instrument.isDrums()) {
                strokes.push_back(DrumStroke(step, line));
            } else {
                PlayStep(strokes, passage, step, line, instrument.lowest);
            }
        }
    }
}

}  // namespace

// The fill's first line sets its length, counted back from the end: in a passage of 16 beats a
// fill of 4 takes over at 12. A fill longer than the passage starts with it and is cut off.
std::vector<Stroke> Accompany(const Passage& passage, const Section::Role& role, const Instrument& instrument) {
    const double fillBeats = role.fill ? Grid(role.fill->front(), passage.section.style.meter).beats : 0;
    const double fillStart = std::max(passage.start, passage.end - fillBeats);
    std::vector<Stroke> strokes;
    PlayPart(strokes, passage, *role.part, instrument, passage.start, fillStart);
    if (role.fill) PlayPart(strokes, passage, *role.fill, instrument, fillStart, passage.end);
    return strokes;
}

// The part's first line decides how it ends: the same drum for drums, a full voicing if a word
// contains "x" or "v", and otherwise the bass note alone.
std::vector<int> ClosingPitches(const Part& part, const Instrument& instrument, const Chord& chord) {
    const Statement& line = part.front();
    if (instrument.isDrums()) return {DrumKey(line.Word(1), line)};
    const auto isChordal = [](const std::string& word) { return word.find_first_of("xv") != std::string::npos; };
    if (std::ranges::any_of(line.body, isChordal)) return chord.Voicing(instrument.lowest);
    return {PitchFrom(instrument.lowest, chord.bass)};
}

}  // namespace twofold::compose
