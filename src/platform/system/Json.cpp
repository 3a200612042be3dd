/*
 * Holds the ordered members of JSON objects, gives checked access to values and writes them as
 * text. Objects are vectors searched from the front, and their constructor removes repeated keys
 * so that a search has one answer. The As methods share one template that throws on the wrong
 * kind, while ToInt and ToFloat go through ToNumber and then check the range. Writing is a
 * recursion in AppendTo that adds to a single string.
 */
#include "platform/system/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

using Members = std::vector<JsonObject::Member>;

// Up to here, comparing every pair of keys is quicker than hashing them.
constexpr std::size_t FEW_MEMBERS = 32;

// A true answer may be a false alarm: above 32 members nothing is compared, and
// WithoutRepeatedKeys settles it. At 32 members the loops make at most 496 comparisons.
bool MayRepeatKeys(const Members& members) {
    if (members.size() > FEW_MEMBERS) return true;
    for (std::size_t i = 1; i < members.size(); ++i) {
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (members[earlier].first == members[i].first) return true;
        }
    }
    return false;
}

// Given a:1, b:2, a:3, the result is a:3, b:2.
Members WithoutRepeatedKeys(Members members) {
    Members unique;
    std::unordered_map<std::string, std::size_t> places;
    for (auto& member : members) {
        // The map keeps its own copy of the key, so the member can be moved from afterwards. It
        // stores an index because growing the vector would invalidate pointers.
        const auto [place, isNew] = places.try_emplace(member.first, unique.size());
        if (isNew) {
            unique.push_back(std::move(member));
        } else {
            unique[place->second].second = std::move(member.second);
        }
    }
    return unique;
}

void AppendUnicodeEscape(std::string& out, char32_t character) {
    if (character < 0x10000) {
        out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        return;
    }
    AppendUnicodeEscape(out, 0xD800 + ((character - 0x10000) >> 10));
    AppendUnicodeEscape(out, 0xDC00 + (character & 0x3FF));
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // The loop has no step of its own; it relies on Next to move the position past the character
    // it returns.
    for (std::size_t at = 0; at < text.size();) {
        switch (const char32_t character = Utf8::Next(text, at)) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (character >= ' ' && character <= '~') {
                    out += static_cast<char>(character);
                } else {
                    AppendUnicodeEscape(out, character);
                }
        }
    }
    out += '"';
}

// Always has a point or an exponent, so that it never reads back as an int.
std::string DoubleText(double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return "null";
    std::string text = fmt::format("{}", value);
    // A value of 3 formats as "3" and becomes "3.0", while "1e+20" stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

JsonObject::JsonObject(std::initializer_list<Member> members) : JsonObject(Members(members)) {}

JsonObject::JsonObject(std::vector<Member> members) : members_(std::move(members)) {
    if (MayRepeatKeys(members_)) members_ = WithoutRepeatedKeys(std::move(members_));
}

const Json* JsonObject::Find(std::string_view key) const {
    for (const auto& [name, value] : members_) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* JsonObject::Find(std::string_view key) {
    // The cast is sound because this overload runs only on an object that is not const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& JsonObject::operator[](std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

Json& JsonObject::Set(std::string_view key, Json value) {
    // An existing key keeps its place and gets the new value. The returned reference lasts only
    // until the vector next grows or loses members.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    return members_.emplace_back(key, std::move(value)).second;
}

void JsonObject::Remove(std::string_view key) {
    // The members behind the removed one move up, so their order is kept.
    members_.erase(std::ranges::remove(members_, key, &Member::first).begin(), members_.end());
}

bool JsonObject::empty() const {
    return members_.empty();
}

std::size_t JsonObject::size() const {
    return members_.size();
}

const JsonObject::Member* JsonObject::begin() const {
    return members_.data();
}

const JsonObject::Member* JsonObject::end() const {
    return members_.data() + members_.size();
}

bool JsonObject::operator==(const JsonObject& other) const {
    // Order counts: objects with the same members in a different order are unequal.
    return members_ == other.members_;
}

std::string_view Json::KindName() const {
    if (isNull()) return "null";
    if (isBool()) return "a boolean";
    if (isInt()) return "a whole number";
    if (isFloat()) return "a decimal number";
    if (isString()) return "a text";
    return isArray() ? "an array" : "an object";
}

template <typename T>
const T& Json::As(std::string_view wanted) const {
    // No conversion takes place, so asking a float 3.0 for an int throws.
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw JsonError(fmt::format("expected {} but found {}", wanted, KindName()));
}

bool Json::AsBool() const {
    return As<bool>("a boolean");
}

int Json::AsInt() const {
    return As<int>("a whole number");
}

double Json::AsNumber() const {
    // An int or a float widens to double without loss. Whatever is left must be a double, or As
    // throws.
    if (const int* whole = std::get_if<int>(&value_)) return *whole;
    if (const float* single = std::get_if<float>(&value_)) return *single;
    return As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const JsonArray& Json::AsArray() const {
    return As<JsonArray>("an array");
}

JsonArray& Json::AsArray() {
    return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& Json::AsObject() const {
    return As<JsonObject>("an object");
}

JsonObject& Json::AsObject() {
    return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

double Json::ToNumber() const {
    if (isNull()) return 0;
    if (isBool()) return AsBool() ? 1 : 0;
    // Arrays and objects land here as well, and AsNumber throws for them.
    if (!isString()) return AsNumber();
    if (const auto number = Strings::ParseDouble(AsString())) return *number;
    throw JsonError(fmt::format("\"{:.40}\" is not a number", AsString()));
}

int Json::ToInt() const {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double number = std::nearbyint(ToNumber());
    // Compared as doubles before the cast, which would be undefined for a value out of range. NaN
    // fails both comparisons and so throws.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    throw JsonError(fmt::format("{} is out of range", number));
}

float Json::ToFloat() const {
    const double number = ToNumber();
    // Infinity and NaN fail this test too.
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    throw JsonError(fmt::format("{} is out of range", number));
}

const Json* Json::Find(std::string_view key) const {
    return isObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::operator[](std::size_t index) const {
    const JsonArray& array = AsArray();
    if (index < array.size()) return array[index];
    // Index 2 in an array of two reports "expected at least 3 elements but found 2".
    throw JsonError(fmt::format("expected at least {} elements but found {}", index + 1, array.size()));
}

std::string Json::ToText(Layout layout) const {
    std::string text;
    AppendTo(text, layout);
    return text;
}

void Json::AppendTo(std::string& out, Layout layout) const {
    if (isNull()) {
        out += "null";
    } else if (isBool()) {
        out += AsBool() ? "true" : "false";
    } else if (isInt()) {
        out += std::to_string(AsInt());
    } else if (const float* single = std::get_if<float>(&value_)) {
        // Must come before the isFloat branch, which is true for both widths and would write a
        // float with the digits of a double.
        out += Strings::FloatText(*single);
    } else if (isFloat()) {
        out += DoubleText(AsNumber());
    } else if (isString()) {
        AppendQuoted(out, AsString());
    } else if (isArray()) {
        out += '[';
        for (const Json& element : AsArray()) {
            // The first element is recognized by its address, as equal values may occur more than
            // once.
            if (&element != AsArray().data()) out += ',';
            element.AppendTo(out, layout);
        }
        out += ']';
    } else {
        // With MemberPerLine, a:1 and b:2 give an opening brace, one line for each member and a
        // closing brace on its own line. The layout is passed down, so nested objects break too,
        // while arrays add no breaks of their own.
        const std::string_view lineBreak = layout == Layout::MemberPerLine ? "\n" : "";
        out.append("{").append(lineBreak);
        for (const JsonObject::Member& member : AsObject()) {
            if (&member != AsObject().begin()) out.append(",").append(lineBreak);
            AppendQuoted(out, member.first);
            out += ':';
            member.second.AppendTo(out, layout);
        }
        out.append(lineBreak).append("}");
    }
}

}  // namespace twofold
