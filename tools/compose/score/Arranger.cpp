/*
 * Turns a song into tracks of notes timed in seconds. A Form is built first, either from a level's
 * floor times or from the sections in the song's heading, and holds passages in beats with a map
 * to seconds. Perform then links the chords of neighbouring passages, lets a Band play them in
 * order, and adds a closing chord unless the song loops. Linking has to come before playing,
 * because patterns look ahead to the next chord, and playing before closing, because a closing
 * melody note starts from the last one sung.
 */
#include "compose/score/Arranger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "compose/score/Passage.h"

namespace twofold::compose {
namespace {

const std::string COUNTDOWN_SECTION = "countdown";
constexpr double DRUM_HELD_SECONDS = 4;
// A motif's note is gone this long before the next, which leaves every tap a clean edge.
constexpr double BREATH_SECONDS = 0.006;
constexpr int CRASH = 49;
constexpr int CLOSED_HAT = 42;
constexpr int PEDAL_HAT = 44;
constexpr int OPEN_HAT = 46;

// Beats to seconds and back, through changes of tempo.
class TempoMap {
public:
    TempoMap(double secondsAtBeatZero, double bpm) : spans_{{0, secondsAtBeatZero, bpm}} {}

    // Changes must be added in order of time, as BeatAt reads the spans known so far. At 120 bpm
    // from second 0, a change at 2 s falls on beat 4; if it is to 60 bpm, beat 6 then comes at 4
    // s.
    void Change(double seconds, double bpm) { spans_.push_back({BeatAt(seconds), seconds, bpm}); }

    double SecondsAt(double beat) const {
        const Span& span = SpanAt(beat, &Span::beat);
        return span.seconds + (beat - span.beat) * 60 / span.bpm;
    }
    double BeatAt(double seconds) const {
        const Span& span = SpanAt(seconds, &Span::seconds);
        return span.beat + (seconds - span.seconds) * span.bpm / 60;
    }

private:
    struct Span {
        double beat;
        double seconds;
        double bpm;
    };

    const Span& SpanAt(double position, double Span::*field) const {
        // The search skips the first span, so there is one before the result even for positions
        // before the first change, such as the negative beats of a countdown. A position exactly
        // on a change belongs to the new tempo.
        return std::ranges::upper_bound(spans_.begin() + 1, spans_.end(), position, {}, field)[-1];
    }

    std::vector<Span> spans_;
};

struct Form {
    TempoMap tempo;
    std::vector<Passage> passages;
    std::vector<double> taps;  // in beats; none without a level
};

// Beat 0 is the moment at which floor 1 is entered, so the level needs at least two entry times.
// The offset is added before anything is converted to beats.
Form FormOf(const Song& song, const WorldLevel& level) {
    std::vector<double> times = level.EntryTimes();
    for (double& time : times) time += level.offsetSeconds();
    Form form{TempoMap(times[1], level.bpm)};
    for (const auto& [floor, bpm] : level.tempoChanges) form.tempo.Change(times[floor], bpm);
    for (const double seconds : TapSeconds(level)) form.taps.push_back(form.tempo.BeatAt(seconds));

    // Carries only the level's origin, for errors that belong to the level and not to a line of
    // the song.
    const Statement where{.origin = level.origin};
    if (song.sections.contains(COUNTDOWN_SECTION)) {
        const Section section = song.SectionNamed(COUNTDOWN_SECTION, where);
        // Rounded up to whole bars so that the countdown ends on beat 0: 6 beats in a meter of 4
        // start at -8. Strike drops whatever would fall before the song begins.
        const double bars = std::ceil((level.introBeats + level.countdownTicks) / section.style.meter);
        form.passages.emplace_back(section, -bars * section.style.meter, 0);
    }
    for (auto section = level.sections.begin(); section != level.sections.end(); ++section) {
        const double start = times[section->firstFloor];
        // A section lasts until the first floor of the next one, and the last section until the
        // final entry time.
        const double end = section + 1 == level.sections.end() ? times.back() : times[section[1].firstFloor];
        if (end <= start) where.Fail(fmt::format("section '{}' has no notes", section->name));
        form.passages.emplace_back(song.SectionNamed(section->name, where), form.tempo.BeatAt(start),
                                   form.tempo.BeatAt(end));
    }
    return form;
}

Form FormOf(const Song& song, double bpm) {
    Form form{TempoMap(0, bpm)};
    double beat = 0;
    for (const std::string& name : song.heading.body) {
        const Section section = song.SectionNamed(name, song.heading);
        const double meter = section.style.meter;
        // A given number of bars wins, so 8 bars of 4 last 32 beats and the chords may repeat
        // within them. Otherwise the section is as long as its chords.
        const double beats = section.bars > 0 ? section.bars * meter : Grid(*section.chords, meter).beats;
        form.passages.emplace_back(section, beat, beat + beats);
        beat += beats;
    }
    // Perform takes the first and the last passage without checking that there are any.
    if (form.passages.empty()) song.heading.Fail("the sections are missing; they follow ' = '");
    return form;
}

// Without chord= this is the triad on the tonic, with a major third if the key has it and a minor
// third if not.
Chord ClosingChord(const Song& song, const Style& style) {
    if (!song.ending.Has("chord")) {
        return {style.tonic, style.tonic, {0, style.key().Has(style.tonic + 4) ? 4 : 3, 7}};
    }
    const auto chord = Chord::Parse(song.ending.Text("chord"));
    if (!chord) song.ending.Fail("unknown chord");
    return *chord;
}

// Tells each passage which chord comes after it, so that its bass can lead there.
void LinkPassages(std::vector<Passage>& passages, const Chord& afterLast) {
    for (std::size_t i = 0; i + 1 < passages.size(); ++i) {
        Chord next = passages[i + 1].changes.front().chord;
        // Strike adds a passage's own transposition to its notes, so the chord ahead has to be
        // written in the current passage's terms. From transpose 0 to 2, a coming C becomes D
        // here. Roots outside 0 to 11 do no harm, because PitchFrom wraps them.
        const int modulation = passages[i + 1].section.style.transpose - passages[i].section.style.transpose;
        next.root += modulation;
        next.bass += modulation;
        passages[i].changes.push_back({passages[i].end, next});
    }
    // Close reads this one back as the chord to end on.
    passages.back().changes.push_back({passages.back().end, afterLast});
}

// Ends an open hi-hat 0.02 s after the next hi-hat starts: open at 1.0 s and closed at 1.5 s gives
// a cut after 0.52 s. Hats struck together with the open one do not stop it. Sorting comes first,
// because the strokes arrive line by line.
void ChokeOpenHats(std::vector<PlayedNote>& notes) {
    std::ranges::stable_sort(notes, {}, &PlayedNote::start);
    PlayedNote* open = nullptr;
    for (PlayedNote& note : notes) {
        if (note.key != OPEN_HAT && note.key != CLOSED_HAT && note.key != PEDAL_HAT) continue;
        if (open && note.start <= open->start) continue;
        if (open) open->cutAfter = note.start - open->start + 0.02;
        open = note.key == OPEN_HAT ? &note : nullptr;
    }
}

// Collects notes by instrument name. It keeps references to the song and the form, which must both
// outlive it.
class Band {
public:
    Band(const Song& song, const Form& form) : song_(song), form_(form) {}

    void Play(const Passage& passage) {
        bool crash = passage.section.crash;
        for (const auto& [name, role] : passage.section.roles) {
            const Instrument& instrument = song_.instruments.at(name);
            // Motif strokes go to Strike as Sing places them on the taps; swing is applied only to
            // accompaniment.
            if (IsMotif(role)) {
                PlayMotif(passage, name, role.part->front());
                continue;
            }
            std::vector<Stroke> strokes = Accompany(passage, role, instrument);
            // The flag is cleared on first use, so with several drum instruments only the first
            // one plays the crash.
            if (instrument.isDrums() && std::exchange(crash, false)) strokes.push_back({passage.start, 1, {CRASH}});
            for (Stroke& stroke : strokes) {
                // The end has to be worked out before the beat is overwritten. Swinging both ends
                // keeps a stroke joined to the one after it.
                const double end = passage.Swung(stroke.beat + stroke.length);
                stroke.beat = passage.Swung(stroke.beat);
                stroke.length = end - stroke.beat;
                Strike(passage, name, stroke, false);
            }
        }
    }

    // Everyone who played the last passage holds one chord. Returns the beat on which they let go.
    double Close(const Passage& last) {
        const Chord& chord = last.changes.back().chord;
        const double beats = song_.ending.Number("beats", 4, 0.25, 32);
        for (const auto& [name, role] : last.section.roles) {
            const Instrument& instrument = song_.instruments.at(name);
            Stroke stroke{last.end, beats};
            stroke.pitches =
                IsMotif(role) ? std::vector{ClosingNote(name, chord)} : ClosingPitches(*role.part, instrument, chord);
            Strike(last, name, stroke, IsMotif(role));
            // Strike shortens notes on floors to make room for the next tap, and here none
            // follows. A motif closes on a single pitch, so resetting the last note is enough.
            notes_[name].back().cutAfter = 0;
        }
        return last.end + beats;
    }

    // Moves the notes out, so it comes last and is called once.
    std::vector<Track> TakeTracks() {
        std::vector<Track> tracks;
        for (auto& [name, notes] : notes_) {
            const Instrument& instrument = song_.instruments.at(name);
            if (instrument.isDrums()) ChokeOpenHats(notes);
            tracks.push_back({instrument.channel, std::move(notes)});
        }
        return tracks;
    }

private:
    static bool IsMotif(const Section::Role& role) { return role.part->front().keyword == "motif"; }

    void PlayMotif(const Passage& passage, const std::string& name, const Statement& motif) {
        const std::vector<Stroke> strokes = Sing(passage, motif, form_.taps, song_.instruments.at(name).harmony);
        if (strokes.empty()) passage.section.statement->Fail("a motif needs floors; write this melody as a pattern");
        for (const Stroke& stroke : strokes) Strike(passage, name, stroke, true);
        // Remembered for ClosingNote, which looks for an ending close to it.
        lastSung_[name] = strokes.back().pitches.front();
    }

    // A harmony voice goes to the nearest chord tone: after 62, a C major chord gives 60, as ties
    // go down. The melody takes note= if given, or else the nearest root: after 67 that is 72.
    int ClosingNote(const std::string& name, const Chord& chord) const {
        if (song_.instruments.at(name).harmony != 0) return chord.tones().Nearest(lastSung_.at(name));
        if (!song_.ending.Has("note")) return PitchSet(chord.root, {0}).Nearest(lastSung_.at(name));
        const auto note = ParsePitch(song_.ending.Text("note"));
        if (!note) song_.ending.Fail("note= is a note, such as C5");
        return *note;
    }

    // Where beats become seconds: adds one note for each pitch of the stroke, with velocity,
    // length and transposition applied.
    void Strike(const Passage& passage, const std::string& name, const Stroke& stroke, bool onFloor) {
        // Coarse steps let the renderer use a note again.
        constexpr int VELOCITY_STEP = 3;
        const Instrument& instrument = song_.instruments.at(name);
        PlayedNote note{.start = form_.tempo.SecondsAt(stroke.beat), .exact = onFloor};
        // Both ends go through the tempo map, so the length is right even across a change of
        // tempo.
        const double length = form_.tempo.SecondsAt(stroke.beat + stroke.length) - note.start;
        // Drops what lies before the song's start, with a little slack for a first note that is
        // inexactly timed.
        if (note.start < -BREATH_SECONDS) return;

        const double velocity = instrument.velocity * stroke.force * passage.DynamicAt(stroke.beat);
        // A velocity of 100 becomes 33 steps, or 99. Rounding can reach 0 or 129, hence the clamp.
        note.velocity = std::clamp(RoundToInt(velocity / VELOCITY_STEP) * VELOCITY_STEP, 1, 127);
        note.held = instrument.isDrums() ? DRUM_HELD_SECONDS : length * instrument.gate;
        if (onFloor && !instrument.rings) note.cutAfter = length - BREATH_SECONDS;
        for (const int pitch : stroke.pitches) {
            // A drum's key selects the drum, so it is not transposed.
            note.key = pitch + (instrument.isDrums() ? 0 : passage.section.style.transpose + instrument.shift);
            if (note.key < 0 || note.key > 127) passage.section.statement->Fail(name + " leaves the keyboard");
            notes_[name].push_back(note);
            // Strums the pitches in order: with 0.01 s, the third note starts 0.02 s after the
            // first.
            note.start += instrument.strumSeconds;
        }
    }

    const Song& song_;
    const Form& form_;
    std::map<std::string, std::vector<PlayedNote>> notes_;
    std::map<std::string, int> lastSung_;
};

Room RoomOf(const Statement& statement, double bpm) {
    Room room;
    room.decaySeconds = statement.Number("decay", room.decaySeconds, 0.2, 6);
    room.brightnessHz = statement.Number("brightness", room.brightnessHz, 500, 20000);
    // The echo is written in beats: 0.75 at 90 bpm is 0.5 s. Later changes of tempo do not alter
    // it.
    room.echoSeconds = statement.Number("echo", 0.75, 0.05, 4) * 60 / bpm;
    room.echoFeedback = statement.Number("feedback", room.echoFeedback, 0, 0.8);
    return room;
}

// Takes the form by value because linking adds changes to its passages. `last` stays valid, as the
// list of passages itself does not grow. A looping song ends exactly where its last passage does,
// and the first chord counts as the one that follows.
Performance Perform(const Song& song, Form form, double bpm, bool loops) {
    const Passage& last = form.passages.back();
    LinkPassages(form.passages,
                 loops ? Chord(form.passages.front().changes.front().chord) : ClosingChord(song, last.section.style));
    Band band(song, form);
    for (const Passage& passage : form.passages) band.Play(passage);
    const double endBeat = loops ? last.end : band.Close(last);
    return {.tracks = band.TakeTracks(),
            .room = RoomOf(song.room, bpm),
            .seconds = form.tempo.SecondsAt(endBeat),
            .loops = loops};
}

}  // namespace

// The first entry is dropped, and equal neighbours count once: entries at 0, 1, 1.5, 1.5 and 2
// give taps at 1, 1.5 and 2, before the offset is added.
std::vector<double> TapSeconds(const WorldLevel& level) {
    std::vector<double> taps = level.EntryTimes();
    taps.erase(taps.begin());
    // One tap takes a mid-spin floor and the floor after it.
    taps.erase(std::unique(taps.begin(), taps.end()), taps.end());
    for (double& tap : taps) tap += level.offsetSeconds();
    return taps;
}

Performance Arrange(const Song& song, const WorldLevel& level) {
    song.heading.AllowOnly({});
    const Form form = FormOf(song, level);
    for (const Passage& passage : form.passages) {
        const auto sings = [](const auto& role) { return role.second.part->front().keyword == "motif"; };
        // A countdown ends on beat 0 and has no floors to sound, so it may do without a motif.
        if (passage.end > 0 && std::ranges::none_of(passage.section.roles, sings)) {
            passage.section.statement->Fail("no instrument plays a motif here, so the floors would be silent");
        }
    }
    return Perform(song, form, level.bpm, false);
}

Performance Arrange(const Song& song) {
    const Statement& heading = song.heading;
    heading.AllowOnly({"bpm", "loop", "loudness"});
    const double bpm = heading.Number("bpm", 100, 20, 1000);
    Performance performance = Perform(song, FormOf(song, bpm), bpm, heading.Flag("loop"));
    // Added to the default loudness; the range allows a song to be made quieter but not louder.
    performance.loudnessLufs += heading.Number("loudness", 0, -20, 0);
    return performance;
}

std::vector<std::string> BrokenBars(const Song& song, const WorldLevel& level) {
    std::vector<std::string> found;
    for (const Passage& passage : FormOf(song, level).passages) {
        const double beats = passage.end - passage.start;
        const double meter = passage.section.style.meter;
        // The remainder is taken from the nearest multiple, so in a meter of 4 both 15.999 and
        // 16.001 beats pass, while 14 is off by 2.
        if (std::abs(std::remainder(beats, meter)) > BEAT_TOLERANCE) {
            found.push_back(fmt::format("section '{}' lasts {:.5g} beats, which is no whole number of bars of {}",
                                        passage.section.statement->Word(0), beats, meter));
        }
    }
    return found;
}

}  // namespace twofold::compose
