/*
 * Turns a section's chords into timed changes and answers questions about a beat from them. The
 * constructor repeats the chord grid from `start` to `end`, merges equal neighbours and fails if
 * no change results. The lookups rely on that first entry and on rising beats.
 */
#include "compose/score/Passage.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace twofold::compose {

Passage::Passage(Section played, double startBeat, double endBeat)
    : section(std::move(played)), start(startBeat), end(endBeat) {
    for (const Grid::Step& step : Grid(*section.chords, section.style.meter).Repeated(start, end)) {
        const auto chord = Chord::Parse(step.word);
        if (!chord) section.chords->Fail(fmt::format("unknown chord '{}'", step.word));
        if (changes.empty() || changes.back().chord != *chord) changes.push_back({step.beat, *chord});
    }
    if (changes.empty()) section.chords->Fail("there is no chord");
}

const Passage::Change& Passage::ChangeAt(double beat) const {
    const auto next = std::ranges::upper_bound(changes, beat + BEAT_TOLERANCE, {}, &Change::beat);
    // Before the first change there is nothing at or before the beat, so the first chord already
    // counts there.
    return next == changes.begin() ? *next : next[-1];
}

const Passage::Change* Passage::ChangeAfter(double beat) const {
    const auto next = std::ranges::upper_bound(changes, beat + BEAT_TOLERANCE, {}, &Change::beat);
    return next == changes.end() ? nullptr : &*next;
}

double Passage::DynamicAt(double beat) const {
    return std::lerp(section.style.dynamicFrom, section.style.dynamicTo, (beat - start) / (end - start));
}

double Passage::Swung(double beat) const {
    const Style& style = section.style;
    const double pair = 2 * style.swingStep;
    const double pairStart = start + std::floor((beat - start) / pair) * pair;
    const double phase = (beat - pairStart) / pair;
    // Triplets are written where they are meant to fall.
    if (std::abs(std::remainder(phase, 0.25)) > BEAT_TOLERANCE) return beat;
    // With swing 2/3 and swingstep 0.5 a pair lasts one beat: from its start, 0.5 moves to 0.667
    // and 0.25 to 0.333, while the pair's ends stay put.
    return pairStart + pair * (phase < 0.5 ? 2 * phase * style.swing : std::lerp(style.swing, 1, 2 * phase - 1));
}

}  // namespace twofold::compose
