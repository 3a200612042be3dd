// The texts of one language, by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/strings/SystemLanguage.h"

namespace twofold {

class StringTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // The table of one of the ten languages, read from assets/strings on first use.
    static StringTable& Of(SystemLanguage language);

    // Lines of "key = text", in which \n is a line break and \\ a backslash. Lines that begin with # are comments.
    static StringTable Parse(std::string_view file);

    // Lays the translators' sheet over the tables: comma-separated, with a heading row, the keys in the first column
    // and then one column for each language in the order of SystemLanguage.
    static void ImportSheet(std::string_view sheet);

    // Null when the key is absent.
    const std::string* Find(std::string_view key) const;
    // Trims both. An empty text reads as one blank.
    void Set(std::string_view key, std::string_view text);

    const Texts& texts() const { return texts_; }
    // Lines that are not entries, and keys that were given two different texts (the last one holds).
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void AddLine(std::string_view line);

    Texts texts_;
    std::vector<std::string> problems_;
};

}  // namespace twofold
