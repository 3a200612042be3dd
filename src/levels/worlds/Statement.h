// The syntax that world files, scores and sound recipes share: one statement to a line,
//     keyword word word key=value key="a value" = the words of the body
// "# " begins a comment. A line that ends in a backslash, or is followed by one that begins with "|", runs on.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace twofold {

// Its message begins with the file and the line.
struct StatementError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Statement {
    std::string origin;  // "file:line"
    std::string keyword;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> arguments;
    std::vector<std::string> body;

    [[noreturn]] void Fail(std::string_view message) const;

    // All of these fail when the text is not what they read.
    const std::string& Word(std::size_t index) const;
    double ToNumber(std::string_view text) const;
    double ToNumber(std::string_view text, double min, double max) const;
    int ToInteger(std::string_view text, int min, int max) const;

    // Arguments, by key.
    bool Has(std::string_view key) const;
    std::string Text(std::string_view key, std::string_view fallback = "") const;
    double Number(std::string_view key, double fallback) const;
    double Number(std::string_view key, double fallback, double min, double max) const;
    int Integer(std::string_view key, int fallback, int min, int max) const;
    bool Flag(std::string_view key, bool fallback = false) const;  // yes or no
    Color Colour(std::string_view key, Color fallback) const;      // RRGGBB or RRGGBBAA
    Vec2 Pair(std::string_view key, Vec2 fallback) const;          // "x,y", or one number for both
    // Fails on any other key, so that a misspelt one is not silently passed over.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
};

std::vector<Statement> ParseStatements(std::string_view text, std::string_view fileName);
std::vector<Statement> ReadStatements(const std::filesystem::path& file);

// A decimal number or a fraction, such as "1.5" or "3/2".
std::optional<double> ParseFraction(std::string_view text);

}  // namespace twofold
