// Reads the key=value arguments of a line of a world file, and remembers which keys were asked for, so that a misspelt
// one is reported without every kind having to list its own. Every mistake throws StatementError.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "levels/worlds/Statement.h"
#include "platform/render/Sprite.h"
#include "platform/system/EnumNames.h"

namespace twofold {

class Arguments {
public:
    explicit Arguments(const Statement& statement) : statement_(statement) {}

    const Statement& statement() const { return statement_; }
    [[noreturn]] void Fail(std::string_view message) const { statement_.Fail(message); }
    void FailOnUnknownKeys() const;

    bool Has(std::string_view key) { return Asked(key).Has(key); }
    void Require(std::string_view key);

    std::string Text(std::string_view key, std::string_view fallback = "") { return Asked(key).Text(key, fallback); }
    float Number(std::string_view key, float fallback);
    float Number(std::string_view key, float fallback, float min, float max);
    int Integer(std::string_view key, int fallback, int min, int max);
    bool Flag(std::string_view key, bool fallback = false) { return Asked(key).Flag(key, fallback); }
    Color Colour(std::string_view key, Color fallback) { return Asked(key).Colour(key, fallback); }
    Vec2 Pair(std::string_view key, Vec2 fallback) { return Asked(key).Pair(key, fallback); }
    // Lists are written with commas.
    std::vector<std::string> Words(std::string_view key);
    std::vector<float> Numbers(std::string_view key, std::vector<float> fallback);
    std::vector<Color> Colours(std::string_view key, std::vector<Color> fallback);
    // Names under assets/art. Without a fallback the key is required.
    Sprite Picture(std::string_view key, std::string_view fallback = "");
    std::vector<Sprite> Pictures(std::string_view key);

    template <typename Enum>
    Enum Choice(std::string_view key, Enum fallback) {
        return Has(key) ? static_cast<Enum>(ValueIn(TableOf(fallback), key)) : fallback;
    }

private:
    const Statement& Asked(std::string_view key);
    Sprite PictureNamed(std::string_view name) const;
    int ValueIn(const EnumTable& table, std::string_view key) const;

    const Statement& statement_;
    std::set<std::string, std::less<>> asked_;
};

// The entry of a table of kinds that the statement's first word names.
template <typename Table>
const auto& FindKind(const Table& kinds, const Statement& statement) {
    std::string known;
    for (const auto& kind : kinds) {
        if (kind.name == statement.Word(0)) return kind;
        known.append(" ").append(kind.name);
    }
    statement.Fail("\"" + statement.keyword + " " + statement.Word(0) + "\" is unknown; the kinds are:" + known);
}

}  // namespace twofold
