// JSON values, a forgiving reader for files that people edit by hand, and a compact writer.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace twofold {

// Text that cannot be read, a missing member or element, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json;
using JsonArray = std::vector<Json>;

// Members keep the order in which they were added.
class JsonObject {
public:
    using Member = std::pair<std::string, Json>;

    JsonObject() = default;
    JsonObject(std::initializer_list<Member> members);
    // A repeated key keeps its first place and its last value.
    explicit JsonObject(std::vector<Member> members);

    // Null when absent.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Throws when absent.
    const Json& operator[](std::string_view key) const;

    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool empty() const;
    std::size_t size() const;
    const Member* begin() const;
    const Member* end() const;

    bool operator==(const JsonObject& other) const;

private:
    std::vector<Member> members_;
};

class Json {
public:
    enum class Layout { OneLine, MemberPerLine };

    static constexpr int MAX_DEPTH = 200;

    // Commas are optional, texts may hold raw control characters, and whatever follows the first value is ignored. A
    // number with a point or an exponent is a float, any other an int; one that is malformed or out of range is 0.
    // Throws JsonError, which names the line.
    static Json Parse(std::string_view text);

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(int value) : value_(value) {}
    Json(float value) : value_(value) {}
    // Written with all its digits, where a float gets seven. The reader never makes one.
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(JsonArray value) : value_(std::move(value)) {}
    Json(JsonObject value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<int>(value_); }
    bool isFloat() const { return std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_); }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<JsonArray>(value_); }
    bool isObject() const { return std::holds_alternative<JsonObject>(value_); }

    // These throw when the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // These convert numbers (to the nearest int, halves to even), numeric texts, booleans (1 or 0) and null (0), and
    // throw for anything else or out of range.
    int ToInt() const;
    float ToFloat() const;

    // Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    // These throw when there is no such member or element.
    const Json& operator[](std::string_view key) const { return AsObject()[key]; }
    const Json& operator[](std::size_t index) const;

    // Printable ASCII without blanks between tokens; other characters are escaped.
    std::string ToText(Layout layout = Layout::OneLine) const;

    bool operator==(const Json&) const = default;

private:
    template <typename T>
    const T& As(std::string_view wanted) const;
    std::string_view KindName() const;
    double ToNumber() const;
    void AppendTo(std::string& out, Layout layout) const;

    std::variant<std::monostate, bool, int, float, double, std::string, JsonArray, JsonObject> value_;
};

}  // namespace twofold
