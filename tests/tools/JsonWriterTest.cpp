#include "tools/table/JsonWriter.h"
#include "JsonReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace fernmoor;

// Amounts: the exact decimal of the fixed-point units, without trailing zeros.
TEST(JsonWriter, AmountsAtEveryDigitBoundary) {
    struct Case {
        std::int64_t units;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {10, "0.001"},
        {5000, "0.5"},
        {90000, "9"},
        {100000, "10"},
        {990000, "99"},
        {1000000, "100"},
        {12345670, "1234.567"},
        {999999990000, "99999999"},
        {1000000000000, "100000000"},
        {1000000000001, "100000000.0001"},
        {-7373770, "-737.377"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        std::string out;
        {
            JsonWriter json(out, 0);
            json.number(Money::fromUnits(c.units));
        }
        EXPECT_EQ(out, c.text) << c.units;
    }
}

// Strings: only quotes, backslashes and control bytes are escaped; other
// bytes, UTF-8 among them, pass as they are.
TEST(JsonWriter, StringsEscapeOnlyWhatNeedsIt) {
    const std::string text = "Smith \"home\" \\ \x1b[2J\x07\t\r\n \xc2\xa3 \x7f end";
    std::string out;
    {
        JsonWriter json(out, 0);
        json.beginArray();
        json.string(text);
        json.string("");
        json.endArray();
    }
    EXPECT_EQ(out,
              "[\"Smith \\\"home\\\" \\\\ \\u001b[2J\\u0007\\t\\r\\n \xc2\xa3 \x7f end\", \"\"]");
    // The reader reads the escaped text back as the text (UTF-8 left as it is).
    std::string ascii = text;
    ascii.replace(ascii.find("\xc2\xa3"), 2, "L");
    std::string plain;
    {
        JsonWriter json(plain, 0);
        json.string(ascii);
    }
    const std::optional<testjson::Value> back = testjson::Parse(plain);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, ascii);
}

// Laid out over lines down to the set depth, arrays of objects one object a
// line, all on one line at depth 0.
TEST(JsonWriter, Layout) {
    auto write = [](int depth) {
        std::string out;
        JsonWriter json(out, depth);
        json.beginObject();
        json.key("a").number(1);
        json.key("list").beginArray();
        json.beginObject();
        json.key("x").null();
        json.endObject();
        json.beginObject();
        json.key("y").boolean(true);
        json.endObject();
        json.endArray();
        json.key("empty").beginArray();
        json.endArray();
        json.endObject();
        json.finish();
        return out;
    };
    EXPECT_EQ(write(0), R"({"a": 1, "list": [{"x": null}, {"y": true}], "empty": []})");
    EXPECT_EQ(write(1),
              "{\n  \"a\": 1,\n  \"list\": [\n    {\"x\": null},\n    {\"y\": true}\n  ],\n"
              "  \"empty\": []\n}\n");
}

} // namespace
