/*
 * Reads score statements into songs, and looks up the names in a section when it is asked for.
 * Statements before the first `song` fill the shared head; each `song` then copies that head and
 * receives the statements that follow it. Sections are kept as lists of statements, and
 * SectionNamed applies them in order over the song's style. Its result holds pointers into the
 * song's maps, so the song must stay in place and keep those entries while a Section is used.
 */
#include "compose/score/Score.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace twofold::compose {
namespace {

// What a section statement may set besides its roles. Each other argument of a section is read as
// an instrument's name, so ReadInstrument refuses these words as names, and a new section key has
// to be added here too.
const std::set<std::string> SECTION_KEYS{"key",     "scale", "meter",  "swing", "swingstep", "transpose",
                                         "dynamic", "like",  "chords", "bars",  "crash"};

// Returns a reference into the map, not a copy, so callers may keep its address for as long as the
// entry lives.
template <typename Map>
const auto& Find(const Map& map, const std::string& name, std::string_view kind, const Statement& where) {
    const auto found = map.find(name);
    if (found == map.end()) where.Fail(fmt::format("the score has no {} '{}'", kind, name));
    return found->second;
}

void ReadChannel(Channel& channel, const Statement& statement) {
    // When both are given, program= replaces the preset from kit=. The bank is read only along
    // with a program, and is 0 unless given, whatever it was before.
    if (statement.Has("kit")) channel.preset = {DRUM_BANK, statement.Integer("kit", 0, 0, 127)};
    if (statement.Has("program")) {
        channel.preset = {statement.Integer("bank", 0, 0, 127), statement.Integer("program", 0, 0, 127)};
    }
    // The present value is passed as the fallback, which is how a later statement leaves the other
    // settings alone.
    channel.levelDb = statement.Number("level", channel.levelDb, -40, 12);
    channel.pan = statement.Number("pan", channel.pan, -1, 1);
    channel.reverb = statement.Number("reverb", channel.reverb, 0, 2);
    channel.echo = statement.Number("echo", channel.echo, 0, 1);
    channel.lowCutHz = statement.Number("lowcut", channel.lowCutHz, 0, 20000);
    channel.highCutHz = statement.Number("highcut", channel.highCutHz, 0, 20000);
}

// Naming an instrument again changes only what is given.
void ReadInstrument(Instrument& instrument, const Statement& statement) {
    statement.AllowOnly({"program", "bank", "kit", "level", "pan", "reverb", "echo", "lowcut", "highcut", "from",
                         "shift", "harmony", "velocity", "gate", "strum", "ring"});
    if (SECTION_KEYS.contains(statement.Word(0))) statement.Fail("sections use this name for something else");
    ReadChannel(instrument.channel, statement);
    if (statement.Has("from")) {
        const auto lowest = ParsePitch(statement.Text("from"));
        if (!lowest) statement.Fail("from= is a note, such as E2");
        instrument.lowest = *lowest;
    }
    instrument.shift = statement.Integer("shift", instrument.shift, -48, 48);
    instrument.harmony = statement.Integer("harmony", instrument.harmony, -14, 14);
    instrument.velocity = statement.Integer("velocity", instrument.velocity, 1, 127);
    instrument.gate = statement.Number("gate", instrument.gate, 0.05, 8);
    instrument.strumSeconds = statement.Number("strum", instrument.strumSeconds, 0, 0.2);
    instrument.rings = statement.Flag("ring", instrument.rings);
}

void ReadSection(Song& song, const Statement& statement) {
    std::vector<Statement> layers;
    // This copies the other section's layers as they are now, so redefining that section later
    // does not change this one. If verse2 is like verse, its layers are verse, then verse2.
    // Copying before the assignment below also lets a section be like its own earlier self.
    if (statement.Has("like")) layers = Find(song.sections, statement.Text("like"), "section", statement);
    layers.push_back(statement);
    song.sections[statement.Word(0)] = std::move(layers);
}

// Lines of one name that follow each other make one beat.
void ReadDrums(Song& song, const Statement& statement, const Statement* previous) {
    statement.AllowOnly({"step", "velocity"});
    // Called only for its check, so that an unknown drum fails while reading and not when the beat
    // is played.
    DrumKey(statement.Word(1), statement);
    Part& part = song.parts[statement.Word(0)];
    // Only a drums line of the same name directly before this one continues the beat. After
    // anything else, a `song` line included, the beat starts anew, which lets a song replace a
    // beat that it got from the shared head.
    if (!previous || previous->keyword != "drums" || previous->Word(0) != statement.Word(0)) part.clear();
    part.push_back(statement);
}

void ReadStatement(Song& song, const Statement& statement, const Statement* previous) {
    const std::string& keyword = statement.keyword;
    if (keyword == "style") {
        statement.AllowOnly({"key", "scale", "meter", "swing", "swingstep", "transpose", "dynamic"});
        song.style.Apply(statement);
    } else if (keyword == "room") {
        statement.AllowOnly({"decay", "brightness", "echo", "feedback"});
        song.room = statement;
    } else if (keyword == "ending") {
        statement.AllowOnly({"chord", "note", "beats"});
        song.ending = statement;
    } else if (keyword == "instrument") {
        ReadInstrument(song.instruments[statement.Word(0)], statement);
    } else if (keyword == "chords") {
        statement.AllowOnly({"step"});
        song.chords[statement.Word(0)] = statement;
    } else if (keyword == "motif" || keyword == "pattern") {
        statement.AllowOnly({keyword == "motif" ? "cycle" : "step"});
        song.parts[statement.Word(0)] = {statement};
    } else if (keyword == "drums") {
        ReadDrums(song, statement, previous);
    } else if (keyword == "section") {
        ReadSection(song, statement);
    } else {
        statement.Fail(fmt::format("unknown statement '{}'", keyword));
    }
}

// `names` is "part" or "part,fill".
Section::Role RoleOf(const Song& song, const Instrument& instrument, const std::string& names, const Statement& where) {
    const auto partNamed = [&](const std::string& name) {
        const Part& part = Find(song.parts, name, "motif, pattern or drums", where);
        // A part has at least one statement, since ReadStatement and ReadDrums store one whenever
        // they make an entry; front() depends on that.
        if ((part.front().keyword == "drums") != instrument.isDrums()) {
            where.Fail(fmt::format("'{}' does not suit its instrument: drums go with kit=, and only they", name));
        }
        return &part;
    };
    const std::size_t comma = names.find(',');
    // Without a comma, substr up to npos takes the whole text, and the fill stays null.
    Section::Role role{partNamed(names.substr(0, comma))};
    if (comma == std::string::npos) return role;
    role.fill = partNamed(names.substr(comma + 1));
    if (role.part->front().keyword == "motif" || role.fill->front().keyword == "motif") {
        where.Fail("a motif neither has a fill nor is one");
    }
    return role;
}

}  // namespace

void Style::Apply(const Statement& statement) {
    if (statement.Has("key")) {
        const auto pitchClass = ParsePitchClass(statement.Text("key"));
        if (!pitchClass) statement.Fail("key= is a note's name, such as Bb");
        tonic = *pitchClass;
    }
    scale = statement.Text("scale", scale);
    // Style::key() takes the value of this same lookup without checking, so an unknown scale must
    // fail here.
    if (!PitchSet::Scale(tonic, scale)) statement.Fail(fmt::format("unknown scale '{}'", scale));
    meter = statement.Number("meter", meter, 1, 32);
    swing = statement.Number("swing", swing, 0.5, 0.8);
    // The lower limit has to stay above zero, because Passage::Swung divides by twice this step.
    swingStep = statement.Number("swingstep", swingStep, 0.125, 1);
    transpose = statement.Integer("transpose", transpose, -24, 24);
    if (statement.Has("dynamic")) {
        const std::string range = statement.Text("dynamic");
        // "0.7..1.1" gives 0.7 at the start and 1.1 at the end. A lone "0.8" has no dots and gives
        // 0.8 for both.
        const std::size_t dots = range.find("..");
        dynamicFrom = statement.ToNumber(range.substr(0, dots), 0.1, 1.5);
        dynamicTo = dots == std::string::npos ? dynamicFrom : statement.ToNumber(range.substr(dots + 2), 0.1, 1.5);
    }
}

Section Song::SectionNamed(const std::string& name, const Statement& where) const {
    Section section{.style = style};
    for (const Statement& layer : Find(sections, name, "section", where)) {
        // Ends up at the last layer, which is the section's own statement, so the failure for
        // missing chords is reported there and not at a section that it is like.
        section.statement = &layer;
        section.style.Apply(layer);
        section.bars = layer.Number("bars", section.bars, 0, 256);
        section.crash = layer.Flag("crash", section.crash);
        if (layer.Has("chords")) section.chords = &Find(chords, layer.Text("chords"), "chords", layer);
        for (const auto& [key, value] : layer.arguments) {
            if (SECTION_KEYS.contains(key)) continue;
            // Looked up even when the value is "-", so a misspelt instrument fails instead of
            // being passed over.
            const Instrument& instrument = Find(instruments, key, "instrument", layer);
            // Erasing first is what makes "-" silence an instrument that an earlier layer gave a
            // role. A new value replaces the whole role: "a,b" followed by "c" leaves no fill.
            section.roles.erase(key);
            if (value != "-") section.roles[key] = RoleOf(*this, instrument, value, layer);
        }
    }
    if (!section.chords) section.statement->Fail("a section needs chords=");
    return section;
}

Score Score::FromStatements(const std::vector<Statement>& statements) {
    Score score;
    Song* song = &score.shared;
    const Statement* previous = nullptr;
    for (const Statement& statement : statements) {
        if (statement.keyword == "song") {
            // The copy is taken at the first line of the song. `song` never points back to the
            // shared head after this, so all songs start from the same one. Entries of a std::map
            // do not move, so the pointer holds while songs are added.
            const auto [entry, isNew] = score.songs.emplace(statement.Word(0), score.shared);
            if (!isNew) statement.Fail("this name is taken");
            song = &entry->second;
            song->heading = statement;
        } else {
            ReadStatement(*song, statement, previous);
        }
        previous = &statement;
    }
    return score;
}

const Song& Score::SongFor(const std::string& level) const {
    const auto song = songs.find(level);
    // A level without a song of its own gets the shared head.
    return song == songs.end() ? shared : song->second;
}

int DrumKey(const std::string& name, const Statement& where) {
    static const std::map<std::string, int> KEYS{
        {"kick", 36},     {"rim", 37},      {"snare", 38},    {"clap", 39},        {"snare2", 40},     {"floortom", 41},
        {"hat", 42},      {"pedal", 44},    {"lowtom", 45},   {"openhat", 46},     {"midtom", 47},     {"crash", 49},
        {"hightom", 50},  {"ride", 51},     {"china", 52},    {"bell", 53},        {"tambourine", 54}, {"splash", 55},
        {"cowbell", 56},  {"bongo", 60},    {"lowbongo", 61}, {"conga", 63},       {"lowconga", 64},   {"timbale", 65},
        {"agogo", 67},    {"cabasa", 69},   {"maracas", 70},  {"guiro", 73},       {"claves", 75},     {"block", 76},
        {"lowblock", 77}, {"triangle", 81}, {"shaker", 82},   {"sleighbells", 83}, {"castanets", 85}};
    // A name that reads as a number is the key itself, so "38" and "snare" both give 38.
    return ParseFraction(name) ? where.ToInteger(name, 0, 127) : Find(KEYS, name, "drum", where);
}

}  // namespace twofold::compose
