/*
 * Converts between UTF-8 bytes and code points. Decoding goes through one routine that consumes at
 * least one byte per call, so the loops that count or cut a text end even on malformed input.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

/// The lowest character that needs each number of continuation bytes.
constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

char32_t next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    // The count of leading one bits includes the lead itself: 0xE2 has three, so two bytes follow.
    // A stray continuation byte gives 0 and is refused here.
    const size_t trailing = std::countl_one(lead) - 1;
    if (trailing < 1 || trailing > 3 || trailing > text.size() - offset) return kReplacement;
    char32_t value = lead & (0x3F >> trailing);
    for (const unsigned char byte : text.substr(offset, trailing)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, and surrogates. Offset has passed only the
    // lead, so decoding resumes at the byte after it.
    if (value < kLowest[trailing] || !isCharacter(value)) return kReplacement;
    offset += trailing;
    return value;
}

void append(std::string& text, char32_t character) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!isCharacter(character)) character = kReplacement;
    int trailing = 3;
    while (character < kLowest[trailing]) --trailing;
    text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string_view prefix(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; offset < text.size() && characters > 0; --characters) next(text, offset);
    return text.substr(0, offset);
}

}  // namespace engine::utf8
