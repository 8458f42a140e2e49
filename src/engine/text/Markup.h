#pragma once

/// The markup of labels: `<font color='#rrggbb'>`, `<b>`, `<u>`, `<a href='...'>`, `<br>`, `<p>`, character-data
/// sections and XML entities. Parsing needs nothing else of the engine and accepts any bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What markup says about a stretch of text.
struct TextAttributes {
    static constexpr int kNoLink = -1;

    std::optional<uint32_t> color;  ///< 0xRRGGBB; without one, the label's own
    bool bold = false;
    bool underline = false;
    int link = kNoLink;  ///< index into `RichText::links`

    bool operator==(const TextAttributes&) const = default;
};

struct RichText {
    struct Span {
        size_t end = 0;  ///< byte offset; a span begins where the one before it ends
        TextAttributes attributes;
    };

    std::string text;
    std::vector<Span> spans;  ///< cover the text without gaps
    std::vector<std::string> links;
    bool broken = false;  ///< the source held a tag that was not understood, not closed or not opened

    static RichText plain(std::string_view text);
    void append(std::string_view more, const TextAttributes& attributes);
};

/// What is not valid markup stays in the text as it was written; an element left open runs to the end.
RichText parseMarkup(std::string_view source);

/// Makes any text safe to put into markup, between tags or in a quoted attribute. (Not inside a character-data
/// section, which it replaces.)
std::string escapeMarkup(std::string_view text);

}  // namespace engine
