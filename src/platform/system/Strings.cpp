/*
 * Searches, converts and parses texts byte by byte, without the locale. The three number parsers
 * share one template, which trims first and then demands that the number fill the rest.
 */
#include "platform/system/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace twofold::Strings {
namespace {

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars knows no plus sign, so one is dropped here. "+-5" keeps its plus and is therefore
    // refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // A number followed by anything else, such as "12px", is refused. from_chars also accepts
    // "inf" and "nan", which the last test rules out.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // The sizes are compared first, as the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= ending.size() && EqualIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` is found at 0 each time and would keep the loop going forever.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        // The search goes on behind the match and never looks at inserted text: replacing "aa" by
        // "a" in "aaa" gives "aa".
        text.remove_prefix(found + from.size());
    }
    result += text;
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string FloatText(float value) {
    constexpr int SIGNIFICANT_DIGITS = 7;
    constexpr float LARGEST = std::numeric_limits<float>::max();
    // Negative zero also equals 0 and so loses its sign.
    if (value == 0 || std::isnan(value)) return "0";

    char buffer[24];
    // The clamp turns an infinity into the largest finite float. The longest results, such as
    // "-3.402823e+38", have 13 characters and fit the buffer.
    char* end = std::to_chars(buffer, std::end(buffer), std::clamp(value, -LARGEST, LARGEST),
                              std::chars_format::general, SIGNIFICANT_DIGITS)
                    .ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

}  // namespace twofold::Strings
