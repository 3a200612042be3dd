/*
 * Reads text into statements and gives typed access to their parts. ParseStatements splits each
 * line into words, joins the lines that run on in the body of one statement, and then sorts those
 * words into keyword, plain words, arguments and body. Values stay text until a caller asks for a
 * number, a flag or a colour, so a bad value is reported at that moment. Failures go through Fail,
 * which puts the statement's origin before the message.
 */
#include "levels/worlds/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace twofold {
namespace {

std::optional<double> ParseDecimal(std::string_view text) {
    // from_chars takes no plus sign, which offsets such as "+4" have.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "1.5x" is no number. Neither are "inf" and "nan", which
    // from_chars does read.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> SplitLine(std::string_view line, const Statement& where) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == '"') {
            // The marks themselves are dropped and may stand inside a word: key="a value" becomes
            // the one word key=a value.
            quoted = !quoted;
        } else if (quoted || (character != ' ' && character != '\t' && character != '\r')) {
            words.back() += character;
        } else if (words.back() == "#") {
            // A # begins a comment when it is a word of its own, so chorus#2 goes through whole.
            // The rest of the line is not looked at, and may hold a lone quotation mark.
            break;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted) where.Fail("a quotation mark is not closed");
    if (words.back().empty() || words.back() == "#") words.pop_back();
    return words;
}

// Sorts the words of a whole statement, gathered in its body, into their places.
void SortWords(Statement& statement) {
    const std::vector<std::string> all = std::exchange(statement.body, {});
    statement.keyword = all.front();
    for (auto word = all.begin() + 1; word != all.end(); ++word) {
        if (*word == "=") {
            statement.body.assign(word + 1, all.end());
            return;
        }
        // Split at the first equals sign, so the value may have more of them: a=b=c gives a the
        // value b=c.
        const std::size_t equals = word->find('=');
        if (equals == std::string::npos) {
            statement.words.push_back(*word);
            continue;
        }
        const std::string key = word->substr(0, equals);
        if (statement.Has(key)) statement.Fail(fmt::format("'{}' is given twice", key));
        statement.arguments.emplace_back(key, word->substr(equals + 1));
    }
}

}  // namespace

void Statement::Fail(std::string_view message) const {
    throw StatementError(fmt::format("{}: {}", origin, message));
}

const std::string& Statement::Word(std::size_t index) const {
    if (index >= words.size()) Fail(fmt::format("'{}' needs {} word(s) after it", keyword, index + 1));
    return words[index];
}

double Statement::ToNumber(std::string_view text) const {
    const auto number = ParseFraction(text);
    if (!number) Fail(fmt::format("'{}' is not a number", text));
    return *number;
}

double Statement::ToNumber(std::string_view text, double min, double max) const {
    const double number = ToNumber(text);
    if (number < min || number > max) Fail(fmt::format("{} is not between {} and {}", text, min, max));
    return number;
}

int Statement::ToInteger(std::string_view text, int min, int max) const {
    const double number = ToNumber(text, min, max);
    if (number != std::floor(number)) Fail(fmt::format("{} is not a whole number", text));
    // ToNumber has checked the range, so the cast fits. 4/2 passes as 2, while 5/2 is refused.
    return static_cast<int>(number);
}

bool Statement::Has(std::string_view key) const {
    return std::ranges::any_of(arguments, [&](const auto& argument) { return argument.first == key; });
}

std::string Statement::Text(std::string_view key, std::string_view fallback) const {
    for (const auto& [name, value] : arguments) {
        if (name == key) return value;
    }
    return std::string(fallback);
}

double Statement::Number(std::string_view key, double fallback) const {
    return Has(key) ? ToNumber(Text(key)) : fallback;
}

double Statement::Number(std::string_view key, double fallback, double min, double max) const {
    // The fallback is returned as it is, without the check against min and max.
    return Has(key) ? ToNumber(Text(key), min, max) : fallback;
}

int Statement::Integer(std::string_view key, int fallback, int min, int max) const {
    return Has(key) ? ToInteger(Text(key), min, max) : fallback;
}

bool Statement::Flag(std::string_view key, bool fallback) const {
    const std::string text = Text(key, fallback ? "yes" : "no");
    if (text != "yes" && text != "no") Fail(fmt::format("'{}' is either yes or no", key));
    return text == "yes";
}

Color Statement::Colour(std::string_view key, Color fallback) const {
    if (!Has(key)) return fallback;
    const std::string text = Text(key);
    std::uint32_t value = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), value, 16).ptr;
    // The size check also refuses an empty text, for which the parse stops right at its end.
    if (end != text.data() + text.size() || (text.size() != 6 && text.size() != 8)) {
        Fail(fmt::format("'{}' is not a colour (RRGGBB or RRGGBBAA)", text));
    }
    // FF800080 is split into the colour FF8000 and the alpha 80, which is 128 / 255 or about 0.5.
    return text.size() == 6 ? Color::Rgb(value) : Color::Rgb(value >> 8, (value & 0xFF) / 255.0f);
}

Vec2 Statement::Pair(std::string_view key, Vec2 fallback) const {
    if (!Has(key)) return fallback;
    const std::string text = Text(key);
    const std::size_t comma = text.find(',');
    const double x = ToNumber(text.substr(0, comma));
    // The first comma divides the text, so "1,2,3" fails on "2,3".
    return {x, comma == std::string::npos ? x : ToNumber(text.substr(comma + 1))};
}

void Statement::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Plain words and the body are not checked.
    for (const auto& [name, value] : arguments) {
        if (std::ranges::find(keys, name) == keys.end()) {
            Fail(fmt::format("'{}' has no '{}'; it takes: {}", keyword, name, fmt::join(keys, ", ")));
        }
    }
}

std::vector<Statement> ParseStatements(std::string_view text, std::string_view fileName) {
    std::vector<Statement> statements;
    std::istringstream lines{std::string(text)};
    bool runsOn = false;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        Statement fresh{.origin = fmt::format("{}:{}", fileName, ++lineNumber)};
        std::vector<std::string> words = SplitLine(line, fresh);
        // Leaves runsOn as it was, so a blank line or a comment after a backslash does not end the
        // statement. The line has been counted by now, which keeps the origins right.
        if (words.empty()) continue;
        if (statements.empty() || (!runsOn && words.front() != "|")) statements.push_back(std::move(fresh));
        runsOn = words.back() == "\\";
        std::vector<std::string>& gathered = statements.back().body;
        // The backslash is left out, but a leading bar stays in the body as a word.
        gathered.insert(gathered.end(), words.begin(), words.end() - (runsOn ? 1 : 0));
    }
    // A lone backslash with nothing after it leaves an empty body, and SortWords needs a first
    // word.
    std::erase_if(statements, [](const Statement& statement) { return statement.body.empty(); });
    std::ranges::for_each(statements, SortWords);
    return statements;
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw StatementError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file adds nothing to text and gives no statements.
    text << stream.rdbuf();
    return ParseStatements(text.str(), file.filename().string());
}

std::optional<double> ParseFraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    const auto numerator = ParseDecimal(text.substr(0, slash));
    if (slash == std::string_view::npos) return numerator;
    const auto denominator = ParseDecimal(text.substr(slash + 1));
    // 3/2 gives 1.5; a zero below the line or a second slash gives nothing.
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    return *numerator / *denominator;
}

}  // namespace twofold
