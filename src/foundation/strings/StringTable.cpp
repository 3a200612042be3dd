/*
 * Keeps one table of texts per language for the life of the program and fills it from two sources.
 * Of loads a language's file on the first request: Parse trims its lines and AddLine splits them
 * into keys and texts, noting problems. ImportSheet also goes through Of, so a language's file is
 * loaded before the sheet's cells replace its entries by way of Set. Both ways store an empty text
 * as one blank, so a null from Find means a missing key and nothing else.
 */
#include "foundation/strings/StringTable.h"

#include <span>

#include "foundation/Diagnostics.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

constexpr std::size_t LANGUAGE_COLUMNS = 10;

// Reads pairs from left to right, so two backslashes followed by n give a backslash and an n, not
// a line break. A backslash before another character, or at the end, stays as it is.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == '\\')) {
            plain += next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// A quoted cell may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> SplitSheet(std::string_view sheet) {
    // Starting with one row of one empty cell keeps back() valid and gives ImportSheet a first row
    // to skip even when the sheet is empty.
    std::vector<std::vector<std::string>> rows{{""}};
    bool quoted = false;
    char previous = '\0';
    for (const char character : sheet) {
        if (character == '"') {
            // The first of two doubled quotes closes the cell and the second, seen right after it,
            // adds a quote and reopens it: "a""b" becomes a"b.
            if (!quoted && previous == '"') rows.back().back() += '"';
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            rows.back().emplace_back();
        } else if (character == '\n' && !quoted) {
            rows.push_back({""});
        } else {
            rows.back().back() += character;
        }
        previous = character;
    }
    return rows;
}

}  // namespace

StringTable& StringTable::Of(SystemLanguage language) {
    static std::map<SystemLanguage, StringTable> tables;
    if (const auto known = tables.find(language); known != tables.end()) return known->second;

    const std::string file = fmt::format("strings/JXStrings_{}.txt", EnumName(language));
    // References into a std::map survive later insertions, so a table handed out earlier stays
    // valid when another language loads.
    StringTable& table = tables.emplace(language, Parse(Resources::Text(file))).first->second;
    for (const std::string& problem : table.problems()) printw("{}: {}", file, problem);
    return table;
}

StringTable StringTable::Parse(std::string_view file) {
    StringTable table;
    for (const std::string& line : Strings::Split(file, '\n')) table.AddLine(Strings::Trim(line));
    return table;
}

void StringTable::ImportSheet(std::string_view sheet) {
    const std::vector<std::vector<std::string>> rows = SplitSheet(sheet);
    for (const std::vector<std::string>& cells : std::span(rows).subspan(1)) {
        if (Strings::Trim(cells[0]).empty()) continue;
        // Column 1 fills English and column 10 Romanian, so Chinese and Unknown get nothing. A row
        // that ends early leaves the remaining languages alone, whereas an empty cell overwrites
        // with a blank.
        for (std::size_t column = 1; column < cells.size() && column <= LANGUAGE_COLUMNS; ++column) {
            Of(static_cast<SystemLanguage>(column - 1)).Set(cells[0], cells[column]);
        }
    }
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? nullptr : &entry->second;
}

void StringTable::Set(std::string_view key, std::string_view text) {
    const std::string_view trimmed = Strings::Trim(text);
    // Replaces an earlier text without noting a problem, and does not unescape: a backslash and n
    // in a sheet's cell stay two characters.
    texts_[std::string(Strings::Trim(key))] = trimmed.empty() ? " " : trimmed;
}

void StringTable::AddLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    // The first equals sign divides the line, so a text may hold more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        problems_.push_back(fmt::format("not an entry: {}", line));
        return;
    }

    const std::string_view key = Strings::Trim(line.substr(0, equals));
    const std::string_view written = Strings::Trim(line.substr(equals + 1));
    // Trimming comes before unescaping, so a line break written as \n at either end of the text
    // survives.
    const std::string text = written.empty() ? " " : Unescape(written);
    // emplace leaves an existing entry untouched, which lets the old text be compared first; a
    // repeated line with the same text is no problem.
    const auto [entry, isNew] = texts_.emplace(key, text);
    if (isNew || entry->second == text) return;
    problems_.push_back(fmt::format("two texts for {}", key));
    entry->second = text;
}

}  // namespace twofold
