/*
 * Pins down which malformed JSON the parser tolerates, which it refuses with JsonError, and what
 * the writer produces. Expected values are built directly as JsonArray and JsonObject and compared
 * with the parsed ones, and ToText supplies the failure messages.
 */
#include <gmock/gmock.h>

#include "platform/system/Json.h"

namespace twofold {
namespace {

using namespace testing;

TEST(Json, ReadsLeniently) {
    // Stray or missing commas and text after the value are tolerated, and an unknown or incomplete
    // escape keeps its backslash. A number with a point or exponent becomes a float. One that
    // cannot be read or does not fit, such as 2147483648, becomes 0 instead of failing.
    const std::pair<std::string, Json> cases[] = {
        {"[,1 2,,true\r\n\tnull,]", JsonArray{1, 2, true, nullptr}},
        {R"({,"b":1"a":{},,"b":2,} trailing)", JsonObject{{"b", 2}, {"a", JsonObject{}}}},
        {"[-7, 1.0, 1E-05, 1E+07, 1.5e2]", JsonArray{-7, 1.0f, 1e-5f, 1e7f, 150.0f}},
        {"[2147483648, 12x, -, 1.2.3, 1e99, -infinite]", JsonArray{0, 0, 0, 0.0f, 0.0f, 0.0f}},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"\"raw\ttab\nline\"", "raw\ttab\nline"},
        {R"("\u00e9\ud83c\udfb5\ud83c!")", "é🎵\uFFFD!"},
        {R"("art\planet\u12")", R"(art\planet\u12)"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_TRUE(Json::Parse(text) == value) << text << " gave " << Json::Parse(text).ToText();
    }
}

TEST(Json, MalformedBytesReadAsTheWriterWritesThem) {
    // Both keys decode to the same text, a and U+FFFD, so they count as one repeated key: it keeps
    // the first place and takes the last value, 2.
    const Json read = Json::Parse("{\"a\xff\": 1, \"b\": \"\xc3(\xed\xa0\x80\", \"a\xfe\": 2}");
    EXPECT_TRUE(read == (JsonObject{{"a\uFFFD", 2}, {"b", "\uFFFD(\uFFFD"}})) << read.ToText();
    EXPECT_TRUE(Json::Parse(read.ToText()) == read);
}

TEST(Json, RefusesBrokenText) {
    const std::string whole = R"({"a": [1, "x\u00e9\n", {"b": null}]})";
    // Every proper prefix has to fail, from the empty text up to the one lacking just the final
    // brace.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Json::Parse(whole.substr(0, length)), JsonError) << length;
    }
    for (const char* text : {"{a: 1}", R"({"a" 1})", R"({"a": })", "[1}", "[:]", "[nil]"}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    EXPECT_THAT([] { Json::Parse("[\n1,\noops]"); }, ThrowsMessage<JsonError>(HasSubstr("line 3")));
    // Nesting this deep must end in a JsonError and not exhaust the stack.
    EXPECT_THAT([] { Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')); },
                ThrowsMessage<JsonError>(HasSubstr("too deeply")));
}

TEST(Json, ARepeatedKeyInAHugeObjectKeepsItsPlaceAndLastValue) {
    std::string text = "{";
    // With this many members, a linear search for duplicates on each insertion would need about 20
    // billion comparisons.
    for (int i = 0; i < 200'000; ++i) text += fmt::format("\"k{}\":{},", i, i);
    const Json value = Json::Parse(text + "\"k0\":-1}");
    EXPECT_EQ(value.AsObject().size(), 200'000u);
    EXPECT_EQ(value.AsObject().begin()->second.AsInt(), -1);
}

TEST(Json, ConvertsNumbers) {
    // Halves round to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    const std::pair<Json, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {" 12 ", 12}, {true, 1}, {nullptr, 0}};
    for (const auto& [value, number] : cases) EXPECT_EQ(value.ToInt(), number) << value.ToText();
    for (const Json& value : {Json(2147483648.0f), Json("twelve"), Json("nan"), Json(JsonArray{})}) {
        EXPECT_THROW(value.ToInt(), JsonError) << value.ToText();
    }
    EXPECT_EQ(Json("0.25").ToFloat(), 0.25f);
    EXPECT_THROW(Json("1e60").ToFloat(), JsonError);
}

TEST(Json, WritesCompactAscii) {
    const Json value = JsonObject{{"text", "\"é🎵\x01\n"}, {"list", JsonArray{1.0f, 2.0, JsonObject{{"a", nullptr}}}}};
    EXPECT_EQ(value.ToText(), R"({"text":"\"\u00e9\ud83c\udfb5\u0001\n","list":[1,2.0,{"a":null}]})");
    EXPECT_EQ(value["list"].ToText(Json::Layout::MemberPerLine), "[1,2.0,{\n\"a\":null\n}]");
    EXPECT_EQ(Json(JsonObject{{"a", 1}, {"b", false}}).ToText(Json::Layout::MemberPerLine),
              "{\n\"a\":1,\n\"b\":false\n}");
}

}  // namespace
}  // namespace twofold
