/*
 * Turns a JSON text into a tree of values by recursive descent with a single cursor. ReadValue
 * looks at the first character that is not blank and hands over to the reader for an object, an
 * array, a string or a bare word; objects and arrays call it again, one level deeper. Their
 * contents wait on two stacks shared by all levels. Commas and unknown escapes are treated
 * leniently, while a broken structure ends the reading with a JsonError that names the line.
 */
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "platform/system/Json.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

// A value takes far more room in memory than in the file, so the size of the file is not bound enough.
constexpr int MAX_VALUES = 8'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsWord(char c) {
    return IsBlank(c) || c == ',' || c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == '"';
}

// Only a point or an exponent makes a float: "2" is an integer, "2e0" a float. A word that starts
// like a number but does not parse, such as "12px", or does not fit, becomes 0.
Json NumberFrom(std::string_view word) {
    const bool isFloat = std::ranges::any_of(word, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    return isFloat ? Json(Strings::ParseFloat(word).value_or(0)) : Json(Strings::ParseInt(word).value_or(0));
}

// Malformed bytes become the replacement character, as the writer would write them, so that a text reads back as it
// was read, and two keys that differ only in malformed bytes are one key and not two that the writer merges.
std::string WellFormed(std::string text) {
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
    std::string wellFormed;
    wellFormed.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) Utf8::Append(wellFormed, Utf8::Next(text, at));
    return wellFormed;
}

// Moves the top of a stack into a vector of exactly the right size.
template <typename T>
std::vector<T> PopFrom(std::vector<T>& stack, std::size_t first) {
    // `first` is the height of the stack when the bracket opened, so all above it belongs to the
    // container that closes now.
    std::vector<T> top(std::make_move_iterator(stack.begin() + first), std::make_move_iterator(stack.end()));
    stack.erase(stack.begin() + first, stack.end());
    return top;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Json ReadValue(int depth) {
        if (depth > Json::MAX_DEPTH) Fail("values are nested too deeply");
        if (++valueCount_ > MAX_VALUES) Fail("there are too many values");
        switch (PeekToken()) {
            case '{': return ReadObject(depth);
            case '[': return ReadArray(depth);
            case '"': return ReadString();
            default: return ReadWord();
        }
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw JsonError(fmt::format("line {}: {}", 1 + std::ranges::count(text_.substr(0, at_), '\n'), reason));
    }

    char Peek() const {
        if (at_ >= text_.size()) Fail("the text ends too early");
        return text_[at_];
    }

    char Take() {
        const char c = Peek();
        ++at_;
        return c;
    }

    // Peek fails at the end of the text, so after this call at_ lies inside it and callers may
    // index text_ directly.
    char PeekToken() {
        while (IsBlank(Peek())) ++at_;
        return text_[at_];
    }

    // Commas are skipped like blanks, so "[1,,2 3,]" has three elements.
    bool TakeClosing(char bracket) {
        while (PeekToken() == ',') ++at_;
        if (text_[at_] != bracket) return false;
        ++at_;
        return true;
    }

    JsonObject ReadObject(int depth) {
        ++at_;
        const std::size_t first = members_.size();
        while (!TakeClosing('}')) {
            if (Peek() != '"') Fail("expected a key in double quotes");
            std::string key = ReadString();
            if (PeekToken() != ':') Fail("expected a colon after the key");
            ++at_;
            // The key waits in a local, because nested objects push to the same stack. They have
            // popped their members again when ReadValue returns.
            Json value = ReadValue(depth + 1);
            members_.emplace_back(std::move(key), std::move(value));
        }
        return JsonObject(PopFrom(members_, first));
    }

    JsonArray ReadArray(int depth) {
        ++at_;
        const std::size_t first = elements_.size();
        while (!TakeClosing(']')) elements_.push_back(ReadValue(depth + 1));
        return PopFrom(elements_, first);
    }

    Json ReadWord() {
        const std::size_t start = at_;
        while (at_ < text_.size() && !EndsWord(text_[at_])) ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        // Taken from the text and not from the word, which is empty when a stray ']' or ':' stands
        // in place of a value.
        const char first = text_[start];
        if (first == '-' || (first >= '0' && first <= '9')) return NumberFrom(word);
        if (word == "true") return true;
        if (word == "false") return false;
        if (word == "null") return nullptr;
        Fail("expected a value");
    }

    std::string ReadString() {
        ++at_;
        std::string result(TakePlainRun());
        // A plain run ends at a quote, a backslash or the end of the text. The quote ends the
        // loop, and at the end of the text Take fails.
        while (Take() == '\\') {
            AppendEscaped(result);
            result += TakePlainRun();
        }
        return WellFormed(std::move(result));
    }

    std::string_view TakePlainRun() {
        const auto rest = text_.substr(at_);
        const auto end = std::ranges::find_if(rest, [](char c) { return c == '"' || c == '\\'; });
        at_ += end - rest.begin();
        return {rest.begin(), end};
    }

    void AppendEscaped(std::string& out) {
        // The backslash is taken already, so the escape starts one byte back and only five of its
        // six bytes remain to be skipped.
        if (const auto unit = CodeUnitAt(at_ - 1)) {
            at_ += UNICODE_ESCAPE_LENGTH - 1;
            Utf8::Append(out, WithSecondSurrogate(*unit));
            return;
        }
        switch (const char c = Take()) {
            case '"':
            case '\\':
            case '/': out += c; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            // An unknown or incomplete escape stays as written, with its backslash.
            default: out += {'\\', c};
        }
    }

    std::optional<char32_t> CodeUnitAt(std::size_t backslash) const {
        const std::string_view escape = text_.substr(backslash, UNICODE_ESCAPE_LENGTH);
        if (escape.size() < UNICODE_ESCAPE_LENGTH || !escape.starts_with("\\u")) return std::nullopt;
        const char* end = escape.data() + escape.size();
        unsigned unit = 0;
        if (std::from_chars(escape.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
        return unit;
    }

    char32_t WithSecondSurrogate(char32_t first) {
        const auto second = CodeUnitAt(at_);
        // Characters above U+FFFF come as two escapes of ten bits each: D83D and DE00 give 0x10000
        // + 0xF400 + 0x200 = 0x1F600. Without a fitting partner the cursor stays, the next escape
        // is read by itself, and Utf8::Append replaces a lone surrogate.
        if ((first & 0xFC00) != 0xD800 || !second || (*second & 0xFC00) != 0xDC00) return first;
        at_ += UNICODE_ESCAPE_LENGTH;
        return 0x10000 + ((first & 0x3FF) << 10) + (*second & 0x3FF);
    }

    static constexpr std::size_t UNICODE_ESCAPE_LENGTH = 6;

    std::string_view text_;
    std::size_t at_ = 0;
    int valueCount_ = 0;
    // The contents of all open objects and arrays, so that each is allocated once, when it closes.
    std::vector<JsonObject::Member> members_;
    JsonArray elements_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    return Reader(text).ReadValue(1);
}

}  // namespace twofold
