// Any text as markup; and any text, once escaped, reads back as itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);

    const engine::RichText parsed = engine::parseMarkup(source);
    std::size_t covered = 0;
    for (const engine::RichText::Span& span : parsed.spans) {
        // Spans are stored by their ends, which may not go backwards or past the text: over 7
        // bytes, ends of 3 and 7 pass, 7 and 3 abort.
        if (span.end < covered || span.end > parsed.text.size()) std::abort();
        covered = span.end;
    }
    // The last span must reach the end of the text; a text without spans is exempt.
    if (!parsed.spans.empty() && covered != parsed.text.size()) std::abort();

    const engine::RichText escaped = engine::parseMarkup(engine::escapeMarkup(source));
    if (escaped.broken || !escaped.links.empty() || escaped.text != source) std::abort();
    return 0;
}
