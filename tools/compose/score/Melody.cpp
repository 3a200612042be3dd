// Fits a motif, which is only pitches, to the rhythm that the player taps.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "compose/score/Passage.h"

namespace twofold::compose {
namespace {

using Pitches = std::vector<int>;

std::vector<Pitches> ReadMotif(const Statement& motif) {
    std::vector<Pitches> bars;
    for (const Bar& bar : BarsOf(motif)) {
        bars.emplace_back();
        for (const std::string& word : bar) {
            const auto pitch = ParsePitch(word);
            if (!pitch) motif.Fail(fmt::format("'{}' is not a note, such as E5 or Bb4", word));
            bars.back().push_back(*pitch);
        }
    }
    return bars;
}

PitchSet ScaleAt(const Passage& passage, double beat) {
    return passage.ChangeAt(beat).chord.ScaleIn(passage.section.style.key());
}

// Each tap takes the note that stands where it falls in the bar, but none is taken twice.
void Thin(std::span<Stroke> taps, const Pitches& notes, double barStart, double meter) {
    const int count = static_cast<int>(notes.size());
    int index = -1;
    for (int left = static_cast<int>(taps.size()); Stroke & tap : taps) {
        const int byPosition = static_cast<int>((tap.beat - barStart + BEAT_TOLERANCE) / meter * count);
        index = std::clamp(byPosition, index + 1, count - left--);
        tap.pitches = {notes[index]};
    }
}

// A step towards the target, or past it when a step would already arrive.
int PassingNote(int from, int target, const PitchSet& scale) {
    const int direction = target < from ? -1 : 1;
    const int step = scale.Step(from, direction);
    return step == target ? scale.Step(step, direction) : step;
}

// The notes are spread over the taps, with passing notes between them.
void Embellish(std::span<Stroke> taps, const Pitches& notes, int following, const Passage& passage) {
    const auto noteOf = [&](std::size_t tap) { return tap * notes.size() / taps.size(); };
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const std::size_t note = noteOf(i);
        if (i == 0 || note != noteOf(i - 1)) {
            taps[i].pitches = {notes[note]};
            continue;
        }
        const int target = note + 1 < notes.size() ? notes[note + 1] : following;
        taps[i].pitches = {PassingNote(taps[i - 1].pitches.front(), target, ScaleAt(passage, taps[i].beat))};
    }
}

void FitByBars(std::span<Stroke> taps, const std::vector<Pitches>& bars, const Passage& passage) {
    const double meter = passage.section.style.meter;
    const auto barOf = [&](const Stroke& tap) {
        return static_cast<std::size_t>((tap.beat - passage.start + BEAT_TOLERANCE) / meter);
    };
    while (!taps.empty()) {
        const std::size_t bar = barOf(taps.front());
        const std::size_t count = std::ranges::upper_bound(taps, bar, {}, barOf) - taps.begin();
        const Pitches& notes = bars[bar % bars.size()];
        if (count <= notes.size()) {
            Thin(taps.first(count), notes, passage.start + bar * meter, meter);
        } else {
            Embellish(taps.first(count), notes, bars[(bar + 1) % bars.size()].front(), passage);
        }
        taps = taps.subspan(count);
    }
}

void FitInTurn(std::span<Stroke> taps, const std::vector<Pitches>& bars) {
    Pitches notes;
    for (const Pitches& bar : bars) notes.insert(notes.end(), bar.begin(), bar.end());
    for (std::size_t i = 0; i < taps.size(); ++i) taps[i].pitches = {notes[i % notes.size()]};
}

// Notes from outside the key are taken to be meant. The others give way where they would grate against the chord.
int Consonant(const Stroke& tap, bool exposed, const Passage& passage) {
    const int pitch = tap.pitches.front();
    if (!passage.section.style.key().Has(pitch)) return pitch;
    // A long note just before a change belongs to the chord under which it is mostly heard.
    const double heardAt = tap.beat + std::min(tap.length / 2 - 2 * BEAT_TOLERANCE, 0.5);
    const PitchSet tones = passage.ChangeAt(heardAt).chord.tones();
    if (tones.Has(pitch)) return pitch;
    const bool grates = !ScaleAt(passage, heardAt).Has(pitch) || (exposed && tones.Has(pitch - 1));
    return grates ? tones.Nearest(pitch) : pitch;
}

}  // namespace

std::vector<Stroke> Sing(const Passage& passage, const Statement& motif, std::span<const double> taps, int harmony) {
    std::vector<Stroke> strokes;
    for (std::size_t i = 0; i + 1 < taps.size(); ++i) {
        const double beat = taps[i] + BEAT_TOLERANCE;
        if (beat >= passage.start && beat < passage.end) strokes.push_back({taps[i], taps[i + 1] - taps[i]});
    }
    if (motif.Flag("cycle")) {
        FitInTurn(strokes, ReadMotif(motif));
    } else {
        FitByBars(strokes, ReadMotif(motif), passage);
    }
    for (Stroke& stroke : strokes) {
        const double sinceStart = stroke.beat - passage.start;
        const bool downbeat = std::abs(std::remainder(sinceStart, passage.section.style.meter)) < BEAT_TOLERANCE;
        const bool isLong = stroke.length > 1 + BEAT_TOLERANCE;
        stroke.pitches = {Consonant(stroke, downbeat || isLong, passage)};
        if (harmony != 0) {
            stroke.pitches = {ScaleAt(passage, stroke.beat).Step(stroke.pitches.front(), harmony)};
            stroke.pitches = {Consonant(stroke, true, passage)};
        }
        stroke.force = downbeat || isLong ? 1.08 : stroke.length < 1 - BEAT_TOLERANCE ? 0.94 : 1;
    }
    return strokes;
}

}  // namespace twofold::compose
