/*
 * Turns label markup into text with attribute spans, and escapes text the other way. The parser
 * walks a view of the source from front to back, taking pieces off its front; a tag is tried on a
 * copy of that view, so a failed one can still be copied to the text. Opening an element saves the
 * attributes in force and closing it restores them, while `RichText::append` records each written
 * stretch as spans. Entities are decoded in text and link targets, but not in character-data
 * sections.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kDataOpen = "<![CDATA[";
constexpr std::string_view kDataClose = "]]>";
// The semicolon is looked for in this many bytes only: `&#x10FFFF;` is exactly 10 long, and a lone
// ampersand does not cause a search through the whole text.
constexpr size_t kLongestEntity = 10;
constexpr std::pair<std::string_view, char> kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

enum class Element { Font, Bold, Underline, Link, Paragraph, Break };
constexpr std::pair<std::string_view, Element> kElements[] = {{"font", Element::Font},   {"b", Element::Bold},
                                                              {"u", Element::Underline}, {"a", Element::Link},
                                                              {"p", Element::Paragraph}, {"br", Element::Break}};

struct Tag {
    Element element = Element::Font;
    bool closing = false;
    bool empty = false;
    std::string_view color;
    std::string_view href;
};

bool consume(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

/// Takes everything before `end`, which may lie beyond the text.
std::string_view take(std::string_view& text, size_t end) {
    // `substr` clamps the length, so an `end` of `npos` from a failed search takes the whole text.
    // Callers rely on this instead of checking.
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

void skipSpaces(std::string_view& text) {
    take(text, text.find_first_not_of(kSpaces));
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string takeLowerCaseName(std::string_view& text) {
    std::string name(take(text, std::find_if_not(text.begin(), text.end(), isLetter) - text.begin()));
    for (char& letter : name) letter |= 0x20;
    return name;
}

// Succeeds only if the digits are used up: an empty view, a sign, a stray character or a value
// beyond 32 bits gives nothing.
std::optional<uint32_t> parseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> parseColor(std::string_view text) {
    consume(text, "#");
    return text.size() == 6 ? parseNumber(text, 16) : std::nullopt;
}

/// Takes the entity at the front of the text, or the bare ampersand if it starts none.
std::string takeEntity(std::string_view& text) {
    for (const auto& [entity, character] : kEntities) {
        if (consume(text, entity)) return std::string(1, character);
    }
    const size_t semicolon = text.substr(0, kLongestEntity).find(';');
    // For `&#65;` the semicolon is at 4, `digits` shrinks to `65` and 5 bytes are taken. `digits`
    // is a copy, so a malformed number leaves `text` untouched for the fallback at the end.
    std::string_view digits = text.substr(0, semicolon);
    if (semicolon != std::string_view::npos && consume(digits, "&#")) {
        const int base = consume(digits, "x") ? 16 : 10;
        if (const auto code = parseNumber(digits, base)) {
            take(text, semicolon + 1);
            std::string character;
            utf8::append(character, *code);
            return character;
        }
    }
    return std::string(take(text, 1));
}

// Decoded characters are not read again: `&amp;lt;` gives `&lt;`, not a bracket.
std::string decodeEntities(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        decoded += take(text, text.find('&'));
        if (!text.empty()) decoded += takeEntity(text);
    }
    return decoded;
}

std::optional<std::string_view> takeAttributeValue(std::string_view& text) {
    skipSpaces(text);
    if (!consume(text, "=")) return std::nullopt;
    skipSpaces(text);
    // An unquoted value runs to the next space or closing bracket, so a slash just before that
    // bracket belongs to the value.
    if (!text.starts_with('\'') && !text.starts_with('"')) return take(text, text.find_first_of(" \t\r\n>"));
    const std::string_view quote = take(text, 1);
    const std::string_view value = take(text, text.find(quote));
    return consume(text, quote) ? std::optional(value) : std::nullopt;
}

/// Takes the tag at the front of the text; takes nothing if there is no known, well-formed tag.
std::optional<Tag> takeTag(std::string_view& text) {
    // A tag never holds another "<", which also keeps a text of many unfinished tags cheap to read.
    const std::string_view candidate = text.substr(0, text.find('<', 1));
    // Reading goes on in a copy; `text` moves only once the whole tag has proved well-formed.
    std::string_view rest = candidate.substr(1);

    Tag tag;
    tag.closing = consume(rest, "/");
    const std::string name = takeLowerCaseName(rest);
    const auto* known = std::find_if(std::begin(kElements), std::end(kElements),
                                     [&](const auto& entry) { return entry.first == name; });
    if (known == std::end(kElements)) return std::nullopt;
    tag.element = known->second;

    while (true) {
        skipSpaces(rest);
        // Each round must find the tag's end or a complete attribute. Once `rest` is used up the
        // name is empty, so an unfinished tag leaves the loop too.
        tag.empty = consume(rest, "/>");
        if (tag.empty || consume(rest, ">")) break;
        const std::string attribute = takeLowerCaseName(rest);
        const auto value = takeAttributeValue(rest);
        if (attribute.empty() || !value) return std::nullopt;
        // Other attributes are ignored but must still be well-formed; of a repeated one the last
        // counts.
        if (attribute == "color") tag.color = *value;
        if (attribute == "href") tag.href = *value;
    }
    take(text, candidate.size() - rest.size());
    return tag;
}

class Parser {
public:
    explicit Parser(std::string_view source) : rest_(source) {}

    // Each round takes at least one byte, so the loop ends. Character data is tested first because
    // its opening also begins with a bracket.
    RichText parse() && {
        while (!rest_.empty()) {
            if (consume(rest_, kDataOpen)) {
                readCharacterData();
            } else if (rest_.front() == '<') {
                readTag();
            } else {
                write(decodeEntities(take(rest_, rest_.find('<'))));
            }
        }
        result_.broken |= !open_.empty();
        return std::move(result_);
    }

private:
    struct OpenElement {
        Element element;
        TextAttributes outside;
    };

    void write(std::string_view text) {
        if (text.empty()) return;
        // A paragraph's edge is only remembered until text follows: `a`, a paragraph `b` and then
        // `c` give `a\nb\nc`. Edges that meet share one line feed, and one before the first text
        // gives none; `exchange` stands first so that it is used up there too.
        if (std::exchange(paragraphEdge_, false) && !result_.text.empty()) result_.append("\n", current_);
        result_.append(text, current_);
    }

    void writeBroken(std::string_view text) {
        result_.broken = true;
        write(text);
    }

    void readCharacterData() {
        const std::string_view data = take(rest_, rest_.find(kDataClose));
        // Without a closing mark `data` is the whole rest; writing the opening mark first keeps
        // the source as it was.
        if (!consume(rest_, kDataClose)) writeBroken(kDataOpen);
        write(data);
    }

    void readTag() {
        const std::string_view start = rest_;
        const auto tag = takeTag(rest_);
        if (!tag) {
            writeBroken(take(rest_, 1));
        } else if (tag->element == Element::Break) {
            write("\n");
        } else if (tag->closing) {
            if (!close(tag->element)) writeBroken(start.substr(0, start.size() - rest_.size()));
        } else if (!tag->empty) {
            open(*tag);
        }
    }

    void open(const Tag& tag) {
        // Pushed even if the element changes nothing, such as a font without a usable color, so
        // that its closing tag finds a partner. `current_` must be saved before the switch alters
        // it.
        open_.push_back({tag.element, current_});
        switch (tag.element) {
            case Element::Font:
                if (const auto color = parseColor(tag.color)) current_.color = color;
                break;
            case Element::Link:
                current_.link = static_cast<int>(result_.links.size());
                // `TextLayout::linkAt` finds links through their underlines.
                current_.underline = true;
                result_.links.push_back(decodeEntities(tag.href));
                break;
            case Element::Bold: current_.bold = true; break;
            case Element::Underline: current_.underline = true; break;
            case Element::Paragraph: paragraphEdge_ = true; break;
            case Element::Break: break;
        }
    }

    // Only the innermost element can be closed. With `u` open inside `b`, a closing `b` is refused
    // and copied to the text, and both stay open.
    bool close(Element element) {
        if (open_.empty() || open_.back().element != element) return false;
        current_ = open_.back().outside;
        open_.pop_back();
        paragraphEdge_ |= element == Element::Paragraph;
        return true;
    }

    std::string_view rest_;
    RichText result_;
    TextAttributes current_;
    std::vector<OpenElement> open_;
    bool paragraphEdge_ = false;
};

}  // namespace

RichText RichText::plain(std::string_view text) {
    RichText result;
    result.append(text, {});
    return result;
}

// Neighbours with equal attributes share a span: plain `ab` and bold `c` give the ends 2 and 3,
// and a further bold `d` moves the 3 to 4.
void RichText::append(std::string_view more, const TextAttributes& attributes) {
    if (more.empty()) return;
    text += more;
    if (spans.empty() || spans.back().attributes != attributes) spans.push_back({0, attributes});
    spans.back().end = text.size();
}

RichText parseMarkup(std::string_view source) {
    return Parser(source).parse();
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                          [c](const auto& entry) { return entry.second == c; });
        escaped += entity != std::end(kEntities) ? entity->first : std::string_view(&c, 1);
    }
    return escaped;
}

}  // namespace engine
