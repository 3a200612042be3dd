// World::FromStatements: the statements of a world file, one by one.
#include <algorithm>

#include <fmt/format.h>

#include "levels/worlds/PathWriter.h"
#include "levels/worlds/World.h"

namespace twofold {
namespace {

using Words = std::vector<std::string>;
using Phrases = std::map<std::string, Words>;

constexpr int MAX_REPEATS = 256;
// Nested repeats multiply, so MAX_REPEATS alone would let two of them reach 65536 copies.
constexpr std::size_t MAX_PHRASE_WORDS = 20000;

// Makes words of their own of brackets and of "*n", but leaves raw path characters alone.
Words Separated(const Words& body) {
    // (1/2 1)*2 arrives as "(1/2" and "1)*2" and leaves as "(", "1/2", "1", ")" and "*2". The
    // empty words made on the way are erased at the end.
    Words words;
    for (const std::string& word : body) {
        // A star may be part of the path, as in [*0]. To repeat raw characters, the star therefore
        // needs a space before it.
        if (word.starts_with("raw=")) {
            words.push_back(word);
            continue;
        }
        words.emplace_back();
        for (const char character : word) {
            if (character == '(' || character == ')' || character == '*') words.emplace_back();
            words.back() += character;
            if (character == '(' || character == ')') words.emplace_back();
        }
    }
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    return words;
}

// The body with its phrases, groups and repeats written out.
Words Expanded(const Statement& statement, const Phrases& phrases) {
    Words result;
    std::vector<std::size_t> openGroups;
    // Where the last item begins in result: a word, a phrase or a closed group. A star repeats
    // from there to the end. In "1 (1/2 1/2)*2" it is 1 once the bracket closes, which gives one 1
    // and four 1/2.
    std::size_t lastItem = 0;
    for (const std::string& word : Separated(statement.body)) {
        if (word == "(") {
            openGroups.push_back(result.size());
        } else if (word == ")") {
            if (openGroups.empty()) statement.Fail("a bracket is closed that was not opened");
            lastItem = openGroups.back();
            openGroups.pop_back();
        } else if (word.starts_with('*')) {
            // Copied, because inserting into result may move what the iterators point to. lastItem
            // stays, so a second star repeats the repeats: 1*2*3 makes six notes.
            const Words item(result.begin() + lastItem, result.end());
            for (int left = statement.ToInteger(word.substr(1), 1, MAX_REPEATS); left > 1; --left) {
                result.insert(result.end(), item.begin(), item.end());
            }
        } else {
            lastItem = result.size();
            const auto phrase = phrases.find(word);
            // Phrases are stored expanded, so one look-up is enough, and a phrase can use just
            // those defined before it. A word that is no phrase goes through as it is, for
            // PathWriter::Write to judge.
            const Words item = phrase == phrases.end() ? Words{word} : phrase->second;
            result.insert(result.end(), item.begin(), item.end());
        }
        if (result.size() > MAX_PHRASE_WORDS) statement.Fail("this is far too long");
    }
    if (!openGroups.empty()) statement.Fail("a bracket is not closed");
    if (result.empty()) statement.Fail("the notes are missing; they follow ' = '");
    return result;
}

template <typename Enum>
Enum Named(std::string_view name, std::string_view kind, const Statement& where) {
    const std::optional<Enum> value = EnumFromName<Enum>(name);
    if (!value) where.Fail(fmt::format("'{}' is not a {}", name, kind));
    return *value;
}

// A level, or the head of the file, from which every level starts.
struct Block {
    WorldLevel level;
    Phrases phrases;
    std::vector<Statement> sections;
    std::vector<Statement> effects;
};

void ReadPalette(WorldPalette& palette, const Statement& statement) {
    statement.AllowOnly({"sky", "horizon", "accent"});
    // The current value is the fallback, so a level's line changes what it names and keeps the
    // rest from the head.
    palette.sky = statement.Colour("sky", palette.sky);
    palette.horizon = statement.Colour("horizon", palette.horizon);
    palette.accent = statement.Colour("accent", palette.accent);
}

void ReadTrack(WorldTrack& track, const Statement& statement) {
    statement.AllowOnly({"colour", "second", "edge", "style", "big"});
    track.colour = statement.Colour("colour", track.colour);
    // Without second=, a given colour= sets both colours; with neither, the old second colour
    // stays.
    track.secondColour = statement.Colour("second", statement.Colour("colour", track.secondColour));
    track.edge = statement.Colour("edge", track.edge);
    track.style = Named<TrackStyle>(statement.Text("style", EnumName(track.style)), "track style", statement);
    track.bigTiles = statement.Flag("big", track.bigTiles);
}

void ReadHitSound(WorldLevel& level, const Statement& statement) {
    statement.AllowOnly({"volume"});
    level.hitSound = Named<HitSound>(statement.Word(0), "hitsound", statement);
    level.hitSoundVolume = static_cast<float>(statement.Number("volume", level.hitSoundVolume, 0, 1));
}

void ReadStatement(Block& block, const Statement& statement) {
    WorldLevel& level = block.level;
    const std::string& keyword = statement.keyword;
    if (keyword == "palette") return ReadPalette(level.palette, statement);
    if (keyword == "track") return ReadTrack(level.track, statement);
    if (keyword == "hitsound") return ReadHitSound(level, statement);

    // palette and track are dealt with above because they need no plain word. From here on a
    // statement without one fails.
    const std::string& word = statement.Word(0);
    if (keyword == "bpm") {
        level.bpm = static_cast<float>(statement.ToNumber(word, 20, 1000));
    } else if (keyword == "countdown") {
        level.countdownTicks = statement.ToInteger(word, 1, 12);
    } else if (keyword == "intro") {
        level.introBeats = statement.ToNumber(word, 0, 64);
    } else if (keyword == "phrase") {
        // A name given again replaces the phrase for the lines after it. Sections already read
        // have been expanded and keep the old one.
        block.phrases[word] = Expanded(statement, block.phrases);
    } else if (keyword == "section") {
        if (level.name.empty()) statement.Fail("a section belongs in a level");
        if (word == "start" || word == "end") statement.Fail("'start' and 'end' name the first and the last floor");
        block.sections.push_back(statement);
        block.sections.back().body = Expanded(statement, block.phrases);
    } else if (keyword == "scenery" || keyword == "with") {
        level.scenery.push_back({statement});
    } else if (keyword == "effect") {
        if (!statement.Has("at")) statement.Fail("an effect needs at=, a floor or a label");
        block.effects.push_back(statement);
    } else {
        statement.Fail(fmt::format("unknown statement '{}'", keyword));
    }
}

WorldLevel Finished(Block block) {
    WorldLevel& level = block.level;
    // Runs after the whole block is read, so a bpm line below a section still sets the level's
    // starting tempo.
    PathWriter writer(level);
    for (const Statement& section : block.sections) {
        writer.BeginSection(section);
        for (const std::string& word : section.body) writer.Write(word, section);
    }
    // Sets the end label, which FloorsAt needs, so the effects have to come after. The statement
    // made here lends the level's origin to the messages.
    writer.Finish({.origin = level.origin});
    for (const Statement& effect : block.effects) {
        for (const int floor : level.FloorsAt(effect.Text("at"), effect)) level.effects.push_back({effect, floor});
    }
    return std::move(level);
}

}  // namespace

World World::FromStatements(std::string key, const std::vector<Statement>& statements) {
    Block head;
    auto statement = statements.begin();
    const auto readBlock = [&](Block& block) {
        for (; statement != statements.end() && statement->keyword != "level"; ++statement) {
            ReadStatement(block, *statement);
        }
    };
    readBlock(head);

    World world{.key = std::move(key), .palette = head.level.palette, .track = head.level.track};
    while (statement != statements.end()) {
        // A level starts from a copy of the head, phrases and effects included. The head's effects
        // are thus placed in every level, and the labels they name must exist in each.
        Block block = head;
        const std::string& name = block.level.name = statement->Word(0);
        block.level.origin = statement->origin;
        // World::Load finds the file from a level's name by cutting it at the first hyphen, which
        // needs this prefix.
        if (!name.starts_with(world.key + "-")) statement->Fail(fmt::format("the name must begin with {}-", world.key));
        if (std::ranges::count(world.levels, name, &WorldLevel::name) > 0) statement->Fail("this name is taken");
        // readBlock stops at a level statement, so this one has to be passed first, or nothing
        // would be read into the block.
        ++statement;
        readBlock(block);
        world.levels.push_back(Finished(std::move(block)));
    }
    return world;
}

}  // namespace twofold
