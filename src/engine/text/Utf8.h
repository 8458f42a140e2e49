#pragma once

/// Reading and writing UTF-8 one character at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at `offset`, which then moves past it. A malformed byte gives `kReplacement` and moves on by one.
char32_t next(std::string_view text, size_t& offset);

/// Appends a character; what is no character is written as `kReplacement`.
void append(std::string& text, char32_t character);

size_t length(std::string_view text);

/// The first `characters` characters, or all if there are fewer.
std::string_view prefix(std::string_view text, size_t characters);

}  // namespace engine::utf8
