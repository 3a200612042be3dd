// Small helpers for texts. None depends on the locale, and letter case means that of ASCII letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold::Strings {

bool Contains(std::string_view text, std::string_view part);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string_view Trim(std::string_view text);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text must be one finite number in range. Blanks around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// At most seven significant digits: "100", "0.5", "1E-05", "1.5E+07". Always a number that can be read back.
std::string FloatText(float value);

}  // namespace twofold::Strings
