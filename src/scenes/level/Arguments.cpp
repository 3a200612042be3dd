/*
 * Turns the text of a statement's arguments into typed values and reports mistakes against the
 * line they stand on. Reads pass through Asked, which notes the key before handing over the
 * statement. FailOnUnknownKeys compares the written keys with those notes, so it must run after
 * the last read: a key asked for later, or only on a branch not taken, would count as unknown.
 */
#include "scenes/level/Arguments.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/render/Art.h"
#include "platform/system/Strings.h"

namespace twofold {

// The first word names the kind, so a second one is a stray: in "effect flash strong" it is
// "strong" that gets reported. The keys offered in the other message are those asked for so far.
void Arguments::FailOnUnknownKeys() const {
    if (statement_.words.size() > 1) Fail(fmt::format("\"{}\" is not of the form key=value", statement_.words[1]));
    for (const auto& [key, value] : statement_.arguments) {
        if (!asked_.contains(key)) Fail(fmt::format("{}= means nothing here; try: {}", key, fmt::join(asked_, " ")));
    }
}

// Has notes the key as well, so a required key is known even if its value is never read through
// this class.
void Arguments::Require(std::string_view key) {
    if (!Has(key)) Fail(fmt::format("{}= is missing", key));
}

float Arguments::Number(std::string_view key, float fallback) {
    return static_cast<float>(Asked(key).Number(key, fallback));
}

float Arguments::Number(std::string_view key, float fallback, float min, float max) {
    return static_cast<float>(Asked(key).Number(key, fallback, min, max));
}

int Arguments::Integer(std::string_view key, int fallback, int min, int max) {
    return Asked(key).Integer(key, fallback, min, max);
}

// A missing key gives an empty list without splitting an empty text.
std::vector<std::string> Arguments::Words(std::string_view key) {
    return Has(key) ? Strings::Split(Text(key), ',') : std::vector<std::string>{};
}

// The fallback is used whole or not at all: with a fallback of 1,2,3,4, writing on=2 gives just
// the one number.
std::vector<float> Arguments::Numbers(std::string_view key, std::vector<float> fallback) {
    if (!Has(key)) return fallback;
    std::vector<float> numbers;
    for (const std::string& word : Words(key)) numbers.push_back(static_cast<float>(statement_.ToNumber(word)));
    return numbers;
}

std::vector<Color> Arguments::Colours(std::string_view key, std::vector<Color> fallback) {
    if (!Has(key)) return fallback;
    std::vector<Color> colours;
    for (const std::string& word : Words(key)) {
        // Each word becomes a statement of its own with the same key and origin, so the usual
        // colour reader handles it and a bad colour is still reported against the original line.
        // The key is always present in it, so white is never used.
        const Statement single{.origin = statement_.origin, .arguments = {{std::string(key), word}}};
        colours.push_back(single.Colour(key, Colors::White));
    }
    return colours;
}

// An empty fallback stands for "no fallback", which is what makes the key required.
Sprite Arguments::Picture(std::string_view key, std::string_view fallback) {
    if (fallback.empty()) Require(key);
    return PictureNamed(Text(key, fallback));
}

std::vector<Sprite> Arguments::Pictures(std::string_view key) {
    Require(key);
    std::vector<Sprite> pictures;
    for (const std::string& name : Words(key)) pictures.push_back(PictureNamed(name));
    return pictures;
}

const Statement& Arguments::Asked(std::string_view key) {
    asked_.emplace(key);
    return statement_;
}

// A picture that cannot be read and one that does not exist both end in Fail, so callers never
// receive an empty sprite.
Sprite Arguments::PictureNamed(std::string_view name) const {
    Sprite sprite;
    try {
        sprite = Art::Find(name);
    } catch (const std::exception& failure) {
        Fail(fmt::format("art/{}.svg: {}", name, failure.what()));
    }
    if (!sprite) Fail(fmt::format("there is no art/{}.svg", name));
    return sprite;
}

// Does not note the key itself; Choice has done so through Has. Fail never returns, so no value is
// needed after it.
int Arguments::ValueIn(const EnumTable& table, std::string_view key) const {
    if (const std::optional<int> value = table.ValueOf(statement_.Text(key))) return *value;
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& entry : table.entries()) names.push_back(entry.name);
    Fail(fmt::format("{}= must be one of: {}", key, fmt::join(names, " ")));
}

}  // namespace twofold
