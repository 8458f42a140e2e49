/*
 * Fixes how JSON is parsed, converted to plain types, mapped onto structs and written back as
 * text. Most tests parse a literal, pass it through one layer and compare the written text, which
 * works because the writer's output is fully determined, down to the key order. The structs name
 * their members in VT_FIELDS, and decode, encode and example all follow that one list.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/json/Example.h"
#include "util/json/Fields.h"
#include "util/json/JsonPlainWriter.h"
#include "util/json/Parse.h"

namespace {

using testing::ElementsAre;

Json::Value parsed(std::string_view text) {
    // value() throws on text that does not parse, so a mistyped literal fails its test at once.
    return json::parse(text).value();
}

// Only a TypeError becomes the exclamation mark; another exception would still fail the test.
template <class Convert>
std::string outcome(Convert convert, const Json::Value& value) {
    try {
        return fmt::format("{}", convert(value));
    } catch (const json::TypeError&) {
        return "!";
    }
}

// A whole number too large for int gives 0, but one too large for int64 is a type error. Fractions
// are cut towards zero, so -3.9 is -3. A string is true whenever it is not empty, even "0", and a
// list or object is true when it has content.
TEST(JsonConvert, FollowsTheProtocolsTable) {
    // int | int64 | double | string | bool, with "!" for a type error.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "0|0|0||false"},
        {"0", "0|0|0|!|false"},
        {"-2147483648", "-2147483648|-2147483648|-2147483648|!|true"},
        {"2147483648", "0|2147483648|2147483648|!|true"},
        {"18446744073709551615", "0|!|1.8446744073709552e+19|!|true"},
        {"-3.9", "-3|-3|-3.9|!|true"},
        {"0.5", "0|0|0.5|!|true"},
        {"3e10", "0|30000000000|30000000000|!|true"},
        {"1e19", "0|!|1e+19|!|true"},
        {R"("0")", "0|0|!|0|true"},
        {R"("")", "0|0|!||false"},
        {"true", "1|1|1|true|true"},
        {"[]", "0|0|!|!|false"},
        {R"({"a":1})", "0|0|!|!|true"},
    };
    for (const auto& [text, expected] : cases) {
        const Json::Value value = parsed(text);
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", outcome(json::toInt, value), outcome(json::toInt64, value),
                              outcome(json::toDouble, value), outcome(json::toString, value), json::toBool(value)),
                  expected)
            << text;
    }
}

TEST(JsonParse, RefusesBrokenAndBottomlessTextsAndCarriesOn) {
    // The million open brackets need a depth limit, or a recursive parser would run out of stack.
    // The good text after each bad one shows that a failure leaves nothing behind.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(1'000'000, '[')}) {
        EXPECT_FALSE(json::parse(text));
        EXPECT_TRUE(json::parse("[[1]]"));
    }
}

TEST(JsonPlainWriter, WritesTheServersDialect) {
    // Keys are sorted by their bytes, so B comes before a, and é last. Whole doubles keep their .0
    // up to 1e15, and 1e20 turns to exponent form. A slash is not escaped, control characters use
    // capital hex digits, and a string ends at its first NUL, which loses the word cut.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": [1, -2, null, true], "é": {}, "B": [], "ab": 18446744073709551615})",
         R"({"B":[],"a":[1,-2,null,true],"ab":18446744073709551615,"é":{}})"},
        {"[3.0, 0.25, 0.1, 100.0, 0.0, 1e15, 1e20]",
         "[3.0,0.25,0.1,100.0,0.0,1000000000000000.0,1.000000000000000e+20]"},
        {R"("\"\\\/\b\f\n\r\t\u001b\u00e9\u0000cut")", R"("\"\\/\b\f\n\r\t\u001Bé")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(JsonPlainWriter::write(parsed(text)), expected);
}

// Zero is neither colour, so a Sample that was never given one is written with colour 0.
enum class Colour { Red = 1, Blue = 3 };

struct Item {
    int id = 0;
    VT_FIELDS(id);
};

struct Sample : Item {
    std::string unionName;
    Colour colour{};
    bool flag = false;
    int narrow = 0;
    int lastAction = -1;
    std::vector<int> ids;
    std::set<int> kinds;
    IntMap soldiers;
    std::vector<Item> items;
    std::optional<Item> extra;
    Item head;
    // The base's id lands in the same object, and the slash in union/name makes a nested one.
    // text() stores a list as one comma-separated string, while items is a real array. first()
    // reads and writes head as the first element of an array.
    VT_FIELDS(json::base<Item>(*this), json::key("union/name", unionName), colour, json::as<int>(flag),
              json::as<std::int64_t>(narrow), json::optional(lastAction), json::text(ids),
              json::text(json::key("kind_list", kinds)), soldiers, items, extra, json::first(head));
};

TEST(JsonFields, EveryFormIsReadAndWrittenBack) {
    const std::string text = R"({"colour":3,"extra":{"id":8},"flag":1,"head":[{"id":9}],"id":7,"ids":"3,17,5",)"
                             R"("items":[{"id":1},{"id":2}],"kind_list":"1,4","lastAction":2,"narrow":5,)"
                             R"("soldiers":"2,1,10,2,20","union":{"name":"Oak"}})";
    Sample sample;
    json::decode(parsed(text), sample);
    // The second pass has to replace the lists rather than add to them, or ids would hold six
    // numbers.
    json::decode(parsed(text), sample);
    EXPECT_EQ(sample.unionName, "Oak");
    EXPECT_THAT(sample.ids, ElementsAre(3, 17, 5));
    EXPECT_EQ(sample.soldiers, (IntMap{{1, 10}, {2, 20}}));

    Json::Value written;
    json::encode(sample, written);
    EXPECT_EQ(JsonPlainWriter::write(written), text);
}

struct Branch {
    int id = 0;
    std::vector<Branch> twigs;
    VT_FIELDS(id, twigs);
};

// The example cannot come from a filled Sample: kind_list shows "1,1", and a set would keep only a
// single 1. For Branch the nesting stops after five levels with an empty object.
TEST(JsonFields, AnExampleHasEveryKeyWithAValueOfItsKind) {
    EXPECT_EQ(JsonPlainWriter::write(json::example<Sample>()),
              R"({"colour":1,"extra":{"id":1},"flag":1,"head":[{"id":1}],"id":1,"ids":"1,1","items":[{"id":1}],)"
              R"("kind_list":"1,1","lastAction":1,"narrow":1,"soldiers":"1,1,1","union":{"name":"1"}})");
    // A record that holds its own kind ends.
    EXPECT_EQ(JsonPlainWriter::write(json::example<Branch>()),
              R"({"id":1,"twigs":[{"id":1,"twigs":[{"id":1,"twigs":[{"id":1,"twigs":[{"id":1,"twigs":[{}]}]}]}]}]})");
}

TEST(JsonFields, AbsentAndOddValues) {
    // The last text has wrong types throughout, yet gives the same defaults as an empty object.
    // The empty items and the unset extra are left out of the output, while the empty map is
    // written as its count, "0".
    for (const char* text : {"{}", "null", "7", R"({"items":{"a":1},"head":{"id":1},"union":3,"flag":"1"})"}) {
        Json::Value written;
        json::encode(json::read<Sample>(parsed(text)), written);
        EXPECT_EQ(JsonPlainWriter::write(written), R"({"colour":0,"flag":0,"head":[{"id":0}],"id":0,"ids":"",)"
                                                   R"("kind_list":"","lastAction":-1,"narrow":0,"soldiers":"0",)"
                                                   R"("union":{"name":""}})");
    }
    // A null is not the same as an absent key: lastAction becomes 0 instead of keeping -1, and
    // extra gets a value. 4294967301 is 2^32 + 5, and going through int64 keeps its low 32 bits,
    // 5.
    const auto sample = json::read<Sample>(parsed(R"({"lastAction":null,"extra":null,"narrow":4294967301})"));
    EXPECT_EQ(sample.lastAction, 0);
    EXPECT_TRUE(sample.extra);
    EXPECT_EQ(sample.narrow, 5);
    EXPECT_THROW(json::read<Sample>(parsed(R"({"union":{"name":1}})")), json::TypeError);
}

struct Kept {
    Json::Value data;
    Item item;
    VT_FIELDS(json::whole(data), json::whole(item));
    // Runs after the fields are filled, since it needs item.id, and its answer becomes the result
    // of decode.
    bool onDecode(const Json::Value& object) { return item.id == json::get<int>(object, "check"); }
};

TEST(JsonFields, KeepsTheWholeObjectAndAsksTheHookLast) {
    const Json::Value object = parsed(R"({"id":4,"check":4})");
    Kept copied;
    Kept moved;
    EXPECT_TRUE(json::decode(object, copied));
    // A temporary may be moved into data, but item is read from the same object. If the move came
    // first, id would be 0 and the check against 4 would fail.
    EXPECT_TRUE(json::decode(Json::Value(object), moved));
    EXPECT_EQ(copied.data, object);
    EXPECT_EQ(moved.data, object);
    // The missing check reads as 0, which differs from the id 4, so the hook refuses.
    EXPECT_FALSE(json::decode(parsed(R"({"id":4})"), copied));
}

}  // namespace
