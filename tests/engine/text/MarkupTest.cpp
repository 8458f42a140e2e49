/*
 * Turns the parser's result back into one readable string, so that tables can pair a markup source
 * with the spans expected from it, and repairs malformed bytes to check the UTF-8 reader. Each
 * table shares one expectation of whether its sources count as broken. A random round then holds
 * the parser to two rules: spans reach exactly to the end of the text, and escaped text comes back
 * unchanged, both as content and as a link.
 */
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

/// Each span as "[attributes|text]", or bare when it has no attributes.
std::string describe(const RichText& rich) {
    std::string result;
    size_t begin = 0;
    // A span stores only its end, a byte offset into the text, so it begins where the one before
    // it ended.
    for (const auto& [end, attributes] : rich.spans) {
        std::string marks = attributes.color ? fmt::format("#{:06x}", *attributes.color) : "";
        if (attributes.bold) marks += "B";
        if (attributes.underline) marks += "U";
        // A span's link is an index into the links; at() throws on one out of range, which fails
        // the test.
        if (attributes.link != TextAttributes::kNoLink) marks += "@" + rich.links.at(attributes.link);
        const std::string text = rich.text.substr(begin, end - begin);
        result += marks.empty() ? text : fmt::format("[{}|{}]", marks, text);
        begin = end;
    }
    return result;
}

void expectParsed(std::initializer_list<std::pair<const char*, const char*>> cases, bool broken) {
    for (const auto& [source, expected] : cases) {
        const RichText parsed = parseMarkup(source);
        EXPECT_EQ(describe(parsed), expected);
        EXPECT_EQ(parsed.broken, broken) << source;
    }
}

TEST(Markup, ReadsWhatTheGameWrites) {
    expectParsed(
        {{"3 / <font color='#FF0000'>1</font>", "3 / [#ff0000|1]"},
         {"<font color='#ff8040'><![CDATA[[a<b]]]></font>: <![CDATA[&amp;</font>]]>", "[#ff8040|[a<b]]: &amp;</font>"},
         {"<FONT size=20 color = \"#00ff00\">a<b>b<u>c</u></b>d</FONT>",
          "[#00ff00|a][#00ff00B|b][#00ff00BU|c][#00ff00|d]"},
         {"<a href='http://h/?a=1&amp;b=>'>go</a>", "[U@http://h/?a=1&b=>|go]"},
         {"a<br>b<br/>c</br>d\ne", "a\nb\nc\nd\ne"},
         {"<p>a</p><p>b</p>c", "a\nb\nc"},
         {"&lt;&gt;&amp;lt;&quot;&apos;&#65;&#x416;", "<>&lt;\"'AЖ"},
         {"salt & stone &nbsp; &#; 2 > 1", "salt & stone &nbsp; &#; 2 > 1"},
         {"<font color='red?'>x</font>", "x"}},
        false);
}

TEST(Markup, ShowsWhatIsBrokenAsText) {
    // A closing tag has to match the innermost open one: in the sixth source the closing b meets
    // an open u, so it is shown as text, and both styles run on to the end.
    expectParsed({{"1 < 2", "1 < 2"},
                  {"<0> took <name>", "<0> took <name>"},
                  {"a</font>b", "a</font>b"},
                  {"<font color='#ff0000>x", "<font color='#ff0000>x"},
                  {"<![CDATA[<b>x", "<![CDATA[<b>x"},
                  {"<b>a<u>b</b>", "[B|a][BU|b</b>]"},
                  {"<u>open", "[U|open]"}},
                 true);
}

TEST(Markup, AnyTextSurvivesEscapingAndAnySourceParses) {
    constexpr std::string_view kPieces[] = {"<",         ">",   "</",  "font", " color=",  "'", "\"",   "&",  "&amp;",
                                            "<![CDATA[", "]]>", "<b>", "</b>", "<a href=", "#", "\xff", "/>", "&#"};
    // The fixed seed gives the same sources on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int count = random() % 12; count > 0; --count) text += kPieces[random() % std::size(kPieces)];

        const RichText raw = parseMarkup(text);
        ASSERT_EQ(raw.spans.empty() ? 0 : raw.spans.back().end, raw.text.size()) << text;
        // The same escaped text stands in a quoted attribute and between tags, so escaping has to
        // cover quotes as well as brackets and ampersands. A round may pick no pieces; even then
        // there is one link, the empty string.
        const RichText escaped = parseMarkup(fmt::format("<a href='{0}'>{0}</a>", escapeMarkup(text)));
        ASSERT_EQ(escaped.text, text);
        ASSERT_EQ(escaped.links, std::vector{text});
    }
}

TEST(Utf8, ReadsCharactersAndReplacesEachMalformedByte) {
    const auto repaired = [](std::string_view text) {
        std::string result;
        // The loop has no step of its own: next() moves the offset on past what it read.
        for (size_t offset = 0; offset < text.size();) utf8::append(result, utf8::next(text, offset));
        return result;
    };
    EXPECT_EQ(repaired("aЖ城😀"), "aЖ城😀");
    EXPECT_EQ(repaired("\xE5\x9F"), "��") << "cut short";
    EXPECT_EQ(repaired("\xC0\xBC"), "��") << "overlong";
    EXPECT_EQ(repaired("\xED\xA0\x80"), "���") << "surrogate";
    // Counted in characters, not bytes: these four take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(utf8::length("aЖ城😀"), 4u);
    EXPECT_EQ(utf8::prefix("aЖ城😀", 3), "aЖ城");
}

}  // namespace
