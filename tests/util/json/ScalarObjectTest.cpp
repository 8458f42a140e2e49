/*
 * Checks json::ScalarObject against json::parse, which serves as the reference. The first test
 * runs a table of texts through read(), and for each accepted one compares the tree it builds with
 * the parser's result. The second covers lookup by key and the limit on the number of members.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "util/json/Parse.h"
#include "util/json/ScalarObject.h"

namespace {

TEST(JsonScalarObject, ReadsAFlatObjectAsTheParserDoesAndDeclinesAllElse) {
    // Each text is either read, and then makes the very tree that the parser makes, or declined.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {" \t\r\n{ } \n", true},
        {R"({"type":"Notify","action":"Notify","ret":0,"notifyType":2006,"cityId":120305})", true},
        {R"({"a":true,"b":false,"c":null,"d":"","e":"caf\u00e9 ü"})", false},
        {R"({"e":"café ü ~ /"})", true},
        {R"({"a" : 1 , "a":"twice" , "b":-0})", true},
        {R"({"small":-9223372036854775808,"big":9223372036854775807,"bigger":9223372036854775808})", true},
        {R"({"largest":18446744073709551615,"int":2147483648,"neg":-2147483649})", true},
        {R"({"r":1.5,"e":1e3,"E":-2.5E+2,"m":1e-2,"z":-0.0,"p":0.1})", true},
        {R"({"big":1e308,"tiny":2.2250738585072014e-308})", true},
        // What the parser reads otherwise or refuses, left to it.
        {R"({"over":18446744073709551616})", false},
        {R"({"under":-9223372036854775809})", false},
        {R"({"huge":1e400})", false},
        {R"({"tiny":1e-400})", false},
        {R"({"subnormal":4e-320})", false},
        {R"({"lead":01})", false},
        {R"({"dot":1.})", false},
        {R"({"plus":+1})", false},
        {R"({"exp":1e})", false},
        {R"({"escaped":"a\"b"})", false},
        {R"({"escaped\n":1})", false},
        {"{\"control\":\"a\tb\"}", false},
        {R"({"nested":{"a":1}})", false},
        {R"({"list":[1,2]})", false},
        {R"({"a":1,})", false},
        {R"({"a":1} trailing)", false},
        {R"({"a":1}{})", false},
        {R"({"a":1 /* note */})", false},
        {R"({'a':1})", false},
        {R"({"a":tru})", false},
        {R"({"a":nan})", false},
        {R"({"a":1)", false},
        {R"({"a")", false},
        {R"({"a":"open)", false},
        {"\xEF\xBB\xBF{}", false},
        {"[1]", false},
        {"7", false},
        {"", false},
    };
    // A failed ASSERT leaves the whole test, so cases after the first wrong verdict are not run,
    // while a failed EXPECT lets the loop go on.
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text);
        // A new object for each case keeps members of an earlier text from affecting the verdict.
        json::ScalarObject object;
        ASSERT_EQ(object.read(text), read);
        if (!read) continue;
        const std::optional<Json::Value> parsed = json::parse(text);
        ASSERT_TRUE(parsed.has_value());
        const Json::Value tree = object.tree();
        // Equality of JsonCpp's values includes their types: an int is not an unsigned one.
        EXPECT_EQ(tree, *parsed);
        // Going key by key names the member whose type differs. Since tree is const, looking up a
        // missing key yields a null value instead of adding it.
        for (const std::string& key : parsed->getMemberNames()) {
            EXPECT_EQ(tree[key].type(), (*parsed)[key].type()) << key;
        }
    }
}

TEST(JsonScalarObject, FindsTheLastOfTwoAlikeAndHoldsAsManyMembersAsItSays) {
    json::ScalarObject object;
    ASSERT_TRUE(object.read(R"({"a":1,"b":"x","a":"again"})"));
    ASSERT_NE(object.find("a"), nullptr);
    EXPECT_EQ(object.find("a")->text(), "again");
    EXPECT_EQ(object.find("c"), nullptr);
    // The whole string is one key: "a" and "b" both exist here, yet "a/b" is not taken as a path.
    EXPECT_EQ(object.find("a/b"), nullptr);

    std::string text = "{";
    for (std::size_t index = 0; index < json::ScalarObject::kMaxMembers; ++index) {
        // Index 0 adds "k0":0 and index 1 adds ,"k1":1, so only the first member goes without a
        // comma. The closing brace is left off so that both texts below can extend this one.
        text += fmt::format(R"({}"k{}":{})", index == 0 ? "" : ",", index, index);
    }
    // The object reads its members where they stand, so each text outlives the reading of it.
    const std::string full = text + "}";
    // One member over the limit, under a key that no generated one can equal, so count alone sets
    // it apart from the full text.
    const std::string tooMany = text + R"(,"one more":0})";
    EXPECT_TRUE(object.read(full));
    // The key k63 exists only while kMaxMembers is at least 64; a lower limit needs another key
    // here.
    EXPECT_EQ(json::ScalarObject::valueOf(*object.find("k63")), 63);
    EXPECT_FALSE(object.read(tooMany));
}

}  // namespace
